// Whether another thread of this process is blocked in a given system
// call: the condition that a test waits for before it acts on a call that
// should be waiting (and would have returned at once, were its wait cut
// short).
#pragma once

#include <sys/types.h>

#include <chrono>

namespace api232_test {

// True once thread `tid` is inside system call `number` (as
// /proc/self/task/<tid>/syscall tells), false if the thread ends first or
// that has not happened by the deadline.
bool blocks_in(pid_t tid, long number, std::chrono::milliseconds deadline);

}  // namespace api232_test
