// The scan band's automatic reading: Start/Stop and Excel Wedge.
#include "hfdemo/app/automatic_reading.h"
#include "hfdemo/app/uo_timing.h"
#include "hfdemo/s50/tp_2.h"

namespace hfdemo::s50 {

void tp_2::cb_3_clicked() { app::start_stop_polling(state_, app::s50_poll, ddlb_12, cb_3, cb_14); }

void tp_2::cb_6_clicked() {
  // Only the output changes: whatever polls (this page's timer, the
  // card-frame receiver) types from now on instead of logging.  No port
  // test, no timer started or stopped, the captions stay.
  services_.hide_for_wedge();
}

}  // namespace hfdemo::s50
