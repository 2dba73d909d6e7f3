// Automatic inventory reading from this page: "Start"/"Stop" polls with the
// window shown and logs each card number, "Excel Wedge" polls with the
// window in the tray and types them.  Both set the polling timer to the
// inventory poll: each tick sends the inventory command "000410060000" and
// shows the UID of the reply's first inventory record (reply characters
// 15-30, the tag's eight UID bytes in the order received).
#include "hfdemo/app/automatic_reading.h"
#include "hfdemo/app/window_state.h"
#include "hfdemo/iso15693/tp_3.h"
#include "runtime/text.h"

namespace hfdemo::iso15693 {

void tp_3::cb_2_clicked() {
  app::start_stop_polling(state_, app::inventory_poll, ddlb_13, cb_2, cb_22);
}

void tp_3::cb_7_clicked() {
  // Wedge operation tests neither the port nor the interval: on a closed
  // port every tick finds no reply and types nothing.
  app::show_polling_idle(cb_2, cb_22);
  state_.ib_read = false;
  state_.iuo_time->stop();
  state_.iuo_time->il_lb = app::inventory_poll;
  state_.iuo_time->start(runtime::to_real(ddlb_13.text()));
  services_.hide_for_wedge();
}

}  // namespace hfdemo::iso15693
