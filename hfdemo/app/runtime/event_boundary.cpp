#include "event_boundary.h"

#include "message_box.h"
#include "runtime_error.h"

namespace runtime {

void run_event(const std::function<void()>& event) {
  try {
    event();
  } catch (const runtime_error& error) {
    messagebox("Error", error.what());
  }
}

}  // namespace runtime
