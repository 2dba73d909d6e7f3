// The ports that a program leaves open are closed when the library goes:
// at the end of a process that exits normally, however it got there (a
// window with no close handler, exit() from anywhere, a signal that the
// program turns into a normal end), and when the library is unloaded.
// The descriptors would close with the process anyway, but a pty keeps its
// exclusive flag for as long as its master lives, and the next program,
// run by an ordinary user, could not open the port.
//
// A destructor function rather than a static object: it runs after every
// exit handler and static destructor of the program, so that those can
// still use their ports.
#include "port_state.h"

namespace {

[[gnu::destructor]] void release_ports() { api232::port_registry::instance().release_all(); }

}  // namespace
