// Hiding to the tray (on minimising, and for wedge operation) and coming
// back from it.
#include "hfdemo/app/w_main_jh.h"
#include "runtime/tray_service.h"

namespace hfdemo::app {

void w_main_jh::resize(unsigned long sizetype, int /*newwidth*/, int /*newheight*/) {
  if (sizetype == 1) {
    // Where the icon cannot show (no icon file, no notification area) the
    // window stays minimised on the taskbar instead of vanishing.
    tray_.hide_to_tray();
  } else if (sizetype == 0 && tray_.restored_from_taskbar()) {
    // Restored from the taskbar after such a fallback: that is this
    // window's way back, so it ends what the tray's click would end.
    return_from_tray();
  }
}

void w_main_jh::mousemove(unsigned long /*flags*/, int xpos, int ypos) {
  if (common::tray_functions::is_return_from_tray(visible(), xpos, ypos)) return_from_tray();
}

void w_main_jh::hide_for_wedge() {
  ib_hide = true;
  tray_.hide_to_tray();
}

bool w_main_jh::addtotray() { return tray_.addtotray(); }

void w_main_jh::removefromtray() { tray_.removefromtray(); }

void w_main_jh::return_from_tray() {
  set_visible(true);
  runtime::OpenIcon(handle());
  runtime::SetForegroundWindow(handle());
  removefromtray();
  // The pages' captions, Read Blocks and ib_read stay: a page that was
  // polling still reads "Stop".  The receiver goes on.
  iuo_time->stop();
  ib_hide = false;
}

}  // namespace hfdemo::app
