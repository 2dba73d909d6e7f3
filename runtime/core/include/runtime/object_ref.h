// A variable that holds an object the program creates itself (the serial
// object guo, the timers).  Using it before the object exists is the
// runtime's null-object error, not a crash.
#pragma once

#include <memory>
#include <utility>

#include "runtime/runtime_error.h"

namespace runtime {

template <class T>
class object_ref {
 public:
  template <class... Args>
  T& create(Args&&... args) {
    object_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *object_;
  }
  void reset(std::unique_ptr<T> object) { object_ = std::move(object); }
  void destroy() { object_.reset(); }

  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  T& get() const {
    if (!object_) throw runtime_error("Null object reference");
    return *object_;
  }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  std::unique_ptr<T> object_;
};

}  // namespace runtime
