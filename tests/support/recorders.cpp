/*
 * Installs an empty recorder in each of the three hooks, which gives the real keyboard, tray and
 * message box back.
 */
#include "tests/support/recorders.h"

#include "hfdemo/app/runtime/keybd_event.h"
#include "hfdemo/app/runtime/message_box.h"
#include "hfdemo/app/runtime/tray_service.h"

namespace test_support {

void stop_recording() {
  runtime::install_keystroke_recorder({});
  runtime::install_notify_icon_recorder({});
  runtime::install_message_box_recorder({});
}

}  // namespace test_support
