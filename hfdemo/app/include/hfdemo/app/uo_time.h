// The status bar's clock: once a second, part 2 shows four blanks and the
// date and time, "yyyy-mm-dd hh:mm:ss".
#pragma once

#include "runtime/timing.h"

namespace hfdemo::app {

class uo_comctl_statusbar;

class uo_time : public runtime::timing {
 public:
  explicit uo_time(uo_comctl_statusbar& bar) : bar_(bar) {}

  void timer() override;

 private:
  uo_comctl_statusbar& bar_;
};

}  // namespace hfdemo::app
