// The main window's state that its pages and timers read and set.  The
// window holds it (w_main_jh is a window_state, so the flags keep their
// names there); a card page is handed it, the timers need none of it.
#pragma once

#include <cstdint>

#include "hfdemo/app/uo_timing.h"
#include "runtime/object_ref.h"
#include "runtime/timing.h"

namespace hfdemo::app {

struct window_state {
  bool ib_open = false;      // the serial port is open
  bool ib_beep = false;      // play the sound after a successful block read
  bool ib_read = false;      // automatic reading runs
  bool ib_key = false;       // the reader is in the Keying scan mode
  bool ib_hide = false;      // hidden for wedge operation: results are typed, not logged
  std::int32_t il_mode = 0;  // 1 Passive, 2 Initiative, 3 Keying
  runtime::object_ref<uo_timing> iuo_time;      // polling timer of both card pages
  runtime::object_ref<runtime::timing> iuo_zd;  // card-frame receiver
};

}  // namespace hfdemo::app
