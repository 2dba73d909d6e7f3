#include "tests/api232/thread_probe.h"

#include <fstream>
#include <string>
#include <thread>

namespace api232_test {

bool blocks_in(pid_t tid, long number, std::chrono::milliseconds deadline) {
  const std::string file = "/proc/self/task/" + std::to_string(tid) + "/syscall";
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (std::chrono::steady_clock::now() < end) {
    // "running", or the call's number followed by its arguments.
    std::ifstream in(file);
    if (!in) return false;  // the thread has ended
    long current = -1;
    if (in >> current && current == number) return true;
    std::this_thread::yield();
  }
  return false;
}

}  // namespace api232_test
