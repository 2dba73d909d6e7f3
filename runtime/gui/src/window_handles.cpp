#include "runtime/window_handles.h"

#include <map>

namespace runtime {
namespace {

struct handle_registry {
  long next = 1;
  std::map<long, handle_target*> targets;
};

handle_registry& registry() {
  static handle_registry r;
  return r;
}

}  // namespace

long register_handle(handle_target& target) {
  auto& r = registry();
  const long handle = r.next++;
  r.targets[handle] = &target;
  return handle;
}

void unregister_handle(long handle) { registry().targets.erase(handle); }

handle_target* find_handle(long handle) {
  auto& targets = registry().targets;
  const auto it = targets.find(handle);
  return it == targets.end() ? nullptr : it->second;
}

}  // namespace runtime
