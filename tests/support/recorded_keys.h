// The key events the program sends, collected in place of the X server's
// keyboard, and the text they stand for.
#pragma once

#include <string>
#include <vector>

#include "runtime/keybd_event.h"

namespace test_support {

// Every key event from now on goes to into, and none to X, until
// stop_recording() (recorders.h).
void record_keys(std::vector<runtime::key_event>& into);

// What the receiving window makes of the events, as a user with the US
// layout sees it: the character of each key-down, "\t" for Tab, "\r" for
// Enter and '?' for a key with no character.  Shift is only remembered by
// the runtime, so its events give nothing.
std::string typed_text(const std::vector<runtime::key_event>& keys);

}  // namespace test_support
