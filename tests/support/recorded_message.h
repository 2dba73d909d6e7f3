// A message box as the recorder saw it, and the recorder that collects them
// in place of the real box.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace test_support {

struct message {
  std::string title;
  std::string text;
  bool operator==(const message&) const = default;
};

// So that a failed comparison shows the boxes, not their bytes.
std::ostream& operator<<(std::ostream& out, const message& m);

// Every box the program shows from now on goes to into, and none to the
// screen, until stop_recording() (recorders.h).
void record_messages(std::vector<message>& into);

}  // namespace test_support
