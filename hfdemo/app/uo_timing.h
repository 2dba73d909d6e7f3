// The polling timer of both card pages: each tick polls the reader for one
// card of the kind il_lb names and logs or types what it reads.
#pragma once

#include <cstdint>

#include "hfdemo/app/runtime/timing.h"

namespace hfdemo::app {

class w_main_jh;

class uo_timing : public runtime::timing {
 public:
  // The window whose port, log box and output mode the ticks use.
  explicit uo_timing(w_main_jh& window) : window_(window) {}

  // 1 S50/S70 cards, 2 ISO 15693 tags; a tick with any other value does nothing.
  std::int32_t il_lb = 0;

  void timer() override;

 private:
  w_main_jh& window_;
};

}  // namespace hfdemo::app
