// Which serial library the link binds and which ports it sees.  Header-only
// on top of runtime_core, so that the link's own tests need nothing more.
#pragma once

#include <cstdlib>
#include <string>

#include "runtime/external_library.h"

namespace test_support {

// libapi232.so is bound to the library at path at the link's next first
// call: the recording stand-in or this build's own library, never one that
// happens to be installed.
inline void use_serial_library(const std::string& path) {
  runtime::external_library::override_path("libapi232.so", path);
}

// The port table the serial library reads, as in API232_PORTS:
// "COM5=/dev/pts/3;COM7=/dev/null".
inline void use_ports(const std::string& table) { setenv("API232_PORTS", table.c_str(), 1); }

// The library found by name and the default port table again.
inline void restore_serial_library() {
  runtime::external_library::override_path("libapi232.so", "");
  unsetenv("API232_PORTS");
}

}  // namespace test_support
