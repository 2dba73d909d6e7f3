// How many bytes wait at a program's port, asked the way a test may ask.
// Header-only on top of the link: the tests that include it link the
// program's libraries, which bring reader_link.
//
// The serial library takes a queue query that comes within 1 ms of an
// empty answer on the same port, with no other call in between, for the
// next pass of a caller's polling loop, and blocks it until input arrives
// or half a second has passed (api232/src/iqueue_run.h).  A test's first
// query often comes right after the program's last empty answer, and a
// test's own loop of queries is such a run: either way every wait would
// cost half a second.  So each query here comes at least 2 ms after
// whatever call went before it; the tests and the program share the GUI
// thread, so nothing of the program can come in between.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "link/guo.h"

namespace test_support {

// Lets the 2 ms pass.  Also before a tick that a test raises itself: the
// runtime never raises two within a millisecond, and a tick's first query
// right after the one before would be taken for a loop's next pass.
inline void leave_a_gap() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

// The count that sio_iqueue gives for port: negative for an error, as the
// library answers it.
inline std::int32_t bytes_waiting(std::int32_t port) {
  leave_a_gap();
  return reader_link::guo->u232_iqueue(port);
}

// Whether at least count bytes wait at port before the deadline.
inline bool wait_for_waiting(std::int32_t port, std::int32_t count,
                             std::chrono::milliseconds deadline = std::chrono::seconds(2)) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (bytes_waiting(port) < count) {
    if (std::chrono::steady_clock::now() > until) return false;
  }
  return true;
}

}  // namespace test_support
