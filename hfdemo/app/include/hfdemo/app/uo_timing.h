// The polling timer of both card pages: each tick polls the reader for one
// card of the kind il_lb names and hands what it reads to the output.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/timing.h"

namespace common {
class scan_output;
}

namespace hfdemo::app {

// The poll kinds, as the card pages set il_lb.
inline constexpr std::int32_t s50_poll = 1;
inline constexpr std::int32_t inventory_poll = 2;

class uo_timing : public runtime::timing {
 public:
  explicit uo_timing(common::scan_output& output) : output_(output) {}

  // s50_poll, inventory_poll; a tick with any other value does nothing.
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
  common::scan_output& output_;
};

}  // namespace hfdemo::app
