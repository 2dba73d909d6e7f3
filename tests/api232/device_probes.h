// The port as other programs see it while the library holds it or after it
// let go: the device's exclusive flag, and whether a plain open() by an
// ordinary user gets in.
#pragma once

#include <string>

namespace api232_test {

// The exclusive flag (TIOCEXCL) of the terminal at path, read with
// TIOCGEXCL.  The tests run as root, whom the flag does not stop, so the
// flag itself is the evidence; an open refused with EBUSY counts as set.
bool exclusive_flag(const std::string& path);

// The errno of a plain open() of path by a user who is not root (0 when
// it opens).  Run as root, the open is made by a child process that has
// become "nobody", with path opened up to every user first.
int unprivileged_open_error(const std::string& path);

}  // namespace api232_test
