// The runtime's error: raised where the runtime itself cannot go on (a
// library entry that cannot be bound, a call through an object that does not
// exist).  It ends the event in which it happens; run_event shows it.
#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

class runtime_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace runtime
