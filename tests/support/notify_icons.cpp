/*
 * Installs a recorder that appends each tray call to the caller's vector, held by reference, so it
 * must outlive the recording.
 */
#include "tests/support/notify_icons.h"

namespace test_support {

void record_icons(std::vector<icon_call>& into, bool tray_available) {
  runtime::install_notify_icon_recorder(
      [&into](std::int32_t message, const runtime::notifyicondata& record) {
        into.push_back({message, record});
      },
      tray_available);
}

}  // namespace test_support
