// The real message box, tray and keyboard again, after a test that put
// recorders in their place (recorded_message.h, notify_icons.h,
// recorded_keys.h).  Harmless for a recorder that was never installed.
#pragma once

namespace test_support {

void stop_recording();

}  // namespace test_support
