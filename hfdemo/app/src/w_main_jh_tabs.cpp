// Turning to another tab page.
#include "hfdemo/app/w_main_jh.h"

namespace hfdemo::app {

// Whichever page is left or entered, automatic reading ends on both card
// pages.  The card-frame receiver and the output mode stay as they are.
long w_main_jh::tab_1_selectionchanging(int /*oldindex*/, int /*newindex*/) {
  tp_2->end_automatic_reading();
  tp_3->end_automatic_reading();
  ib_read = false;
  iuo_time->stop();
  return 0;
}

}  // namespace hfdemo::app
