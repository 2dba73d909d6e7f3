// Automatic inventory reading from this page: "Start"/"Stop" polls with the
// window shown and logs each card number, "Excel Wedge" polls with the
// window in the tray and types them.  Both set the polling timer to poll
// kind 2: each tick sends the inventory command "000410060000" and shows
// the UID of the reply's first inventory record (reply characters 15-30,
// the tag's eight UID bytes in the order received).
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/iso15693/tp_3.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::iso15693 {
namespace {

constexpr std::int32_t inventory_poll = 2;

}  // namespace

void tp_3::cb_2_clicked() {
  // Without a port there is nothing to poll; the button stays as it is,
  // "Stop" included.
  if (!window_.ib_open) return;
  const double interval = runtime::to_real(ddlb_13.text());
  if (interval == 0) {
    runtime::messagebox("Information", "Error Interval Time ！");
    return;
  }
  if (cb_2.text() == "Start") {
    window_.iuo_time->il_lb = inventory_poll;
    window_.ib_read = true;
    window_.iuo_time->start(interval);
    cb_22.set_enabled(false);
    cb_2.set_text("Stop");
  } else {
    window_.iuo_time->stop();
    cb_2.set_text("Start");
    cb_22.set_enabled(true);
    window_.ib_read = false;
  }
}

void tp_3::cb_7_clicked() {
  // Wedge operation tests neither the port nor the interval: on a closed
  // port every tick finds no reply and types nothing.
  cb_2.set_text("Start");
  cb_22.set_enabled(true);
  window_.ib_read = false;
  window_.iuo_time->stop();
  window_.iuo_time->il_lb = inventory_poll;
  window_.iuo_time->start(runtime::to_real(ddlb_13.text()));
  window_.hide_for_wedge();
}

}  // namespace hfdemo::iso15693
