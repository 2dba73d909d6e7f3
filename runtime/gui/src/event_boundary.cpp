#include "runtime/event_boundary.h"

#include "runtime/message_box.h"
#include "runtime/runtime_error.h"

namespace runtime {

void run_event(const std::function<void()>& event) {
  try {
    event();
  } catch (const runtime_error& error) {
    messagebox("Error", error.what());
  }
}

}  // namespace runtime
