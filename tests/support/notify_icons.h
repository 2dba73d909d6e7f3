// What a window handed to the shell's notification area, and the recorder
// that collects it in place of the real tray.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/tray_service.h"

namespace test_support {

struct icon_call {
  std::int32_t message;  // nim_add, nim_delete
  runtime::notifyicondata record;
};

// Every call from now on goes to into, until stop_recording()
// (recorders.h).  tray_available false: a desktop without a notification
// area.
void record_icons(std::vector<icon_call>& into, bool tray_available = true);

}  // namespace test_support
