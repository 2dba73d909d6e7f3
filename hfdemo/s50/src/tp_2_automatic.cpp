// The scan band's automatic reading: Start/Stop and Excel Wedge.
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/s50/tp_2.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::s50 {
namespace {

constexpr std::int32_t s50_poll = 1;

}  // namespace

void tp_2::cb_3_clicked() {
  // Without a port the click is ignored, "Stop" included: a timer left
  // running then goes on until the page changes or the window comes back
  // from the tray.
  if (!window_.ib_open) return;
  const double interval = runtime::to_real(ddlb_12.text());
  if (interval == 0) {
    runtime::messagebox("Information", "Error Interval Time ！");
    return;
  }
  if (cb_3.text() == "Start") {
    cb_3.set_text("Stop");
    window_.iuo_time->il_lb = s50_poll;
    window_.iuo_time->start(interval);
    cb_14.set_enabled(false);
    window_.ib_read = true;
  } else {
    window_.iuo_time->stop();
    cb_3.set_text("Start");
    cb_14.set_enabled(true);
    window_.ib_read = false;
  }
}

void tp_2::cb_6_clicked() {
  // Only the output changes: whatever polls (this page's timer, the
  // card-frame receiver) types from now on instead of logging.  No port
  // test, no timer started or stopped, the captions stay.
  window_.hide_for_wedge();
}

}  // namespace hfdemo::s50
