// Every event and timer tick runs inside this boundary: the runtime's error
// ends the event and is shown in a box titled "Error".
#pragma once

#include <functional>

namespace runtime {

void run_event(const std::function<void()>& event);

}  // namespace runtime
