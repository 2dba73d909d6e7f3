// The window's state that its handlers and its scan receiver read and set.
// w_main is a window_state, so the flags keep their names there; the
// receiver is handed it.
#pragma once

#include <cstdint>
#include <string>

namespace trpdemo {

struct window_state {
  bool ib_open = false;   // the port is open
  bool ib_read = false;   // the keyboard wedge is on: scans are typed, not logged
  bool ib_time = false;   // add separator and time to each item
  bool ib_enter = false;  // end each item with a line end (log) or Enter (wedge)
  bool ib_125 = false;
  bool ib_beep = false;  // the reader's beep is wanted
  std::int32_t il_index = 0;
  std::int32_t il_mode = 0;  // 1 Read/Write, 2 Button Scan, 3 Continuous Scan
  bool canclose = false;
  std::string is_page;  // the selected page, "01" to "17"
};

}  // namespace trpdemo
