#include "uo_timing.h"

namespace hfdemo::app {

// Not built yet: the poll, the reply gathering and the output of a card
// number.  Until then a tick does nothing, whatever il_lb holds.
void uo_timing::timer() { (void)window_; }

}  // namespace hfdemo::app
