// Hiding to the tray, coming back from it, and the EXCEL Wedge button.
#include "runtime/tray_service.h"
#include "trpdemo/w_main.h"

namespace trpdemo {

bool w_main::addtotray() { return tray_.addtotray(); }

void w_main::removefromtray() { tray_.removefromtray(); }

void w_main::resize(unsigned long sizetype, int /*newwidth*/, int /*newheight*/) {
  if (sizetype == 1) {
    tray_.hide_to_tray();
  } else if (tray_.restored_from_taskbar()) {
    // Left on the taskbar for want of a tray: coming back from there is the
    // return from the tray.
    return_from_tray();
  }
}

void w_main::mousemove(unsigned long /*flags*/, int xpos, int ypos) {
  if (common::tray_functions::is_return_from_tray(visible(), xpos, ypos)) return_from_tray();
}

// The receiver keeps running: with ib_read false it logs from now on.
void w_main::return_from_tray() {
  set_visible(true);
  runtime::OpenIcon(handle());
  runtime::SetForegroundWindow(handle());
  removefromtray();
  cb_3.set_text("EXCEL Wedge");
  ib_read = false;
}

void w_main::cb_3_clicked() {
  if (!ib_read) {
    tray_.hide_to_tray();
    cb_3.set_text("Stop");
    ib_read = true;
  } else {
    cb_3.set_text("EXCEL Wedge");
    ib_read = false;
  }
}

}  // namespace trpdemo
