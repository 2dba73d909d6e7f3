#include "tests/support/recorded_message.h"

#include <ostream>

#include "runtime/message_box.h"

namespace test_support {

std::ostream& operator<<(std::ostream& out, const message& m) {
  return out << '"' << m.title << "\" / \"" << m.text << '"';
}

void record_messages(std::vector<message>& into) {
  runtime::install_message_box_recorder([&into](const std::string& title, const std::string& text) {
    into.push_back({title, text});
  });
}

}  // namespace test_support
