// The polling timer of both card pages: each tick polls the reader for one
// card of the kind il_lb names and logs or types what it reads.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/timing.h"

namespace hfdemo::app {

class w_main_jh;

class uo_timing : public runtime::timing {
 public:
  // The window whose log box and output mode the ticks use.
  explicit uo_timing(w_main_jh& window) : window_(window) {}

  // 1 S50/S70 cards, 2 ISO 15693 tags; a tick with any other value does nothing.
  std::int32_t il_lb = 0;

  // Sends the poll of il_lb's kind; a reply of 16 or more hex digits with
  // status 00 gives a scan_line (card number, separator, "hh:mm:ss
  // dd/mm/yyyy"), logged while the window is shown and typed, with Enter
  // after it, while it is hidden for wedge operation.  Anything else ends
  // the tick without a word.
  void timer() override;

  // One reply frame from the port as hex text, or "" when none was whole
  // within the budget of passes.
  std::string uf_getre(std::int16_t ai_com);

  // The separator for gi_index: comma, period, colon, semicolon, blank,
  // the tab (two TABs in the log; typed, "&", which the wedge types as the
  // Tab key), CR.
  std::string uf_getgg() const;

 private:
  w_main_jh& window_;
};

}  // namespace hfdemo::app
