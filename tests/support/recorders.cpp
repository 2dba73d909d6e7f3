#include "tests/support/recorders.h"

#include "runtime/keybd_event.h"
#include "runtime/message_box.h"
#include "runtime/tray_service.h"

namespace test_support {

void stop_recording() {
  runtime::install_keystroke_recorder({});
  runtime::install_notify_icon_recorder({});
  runtime::install_message_box_recorder({});
}

}  // namespace test_support
