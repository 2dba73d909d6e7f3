/*
 * Plays the far end of a serial line on the master side of a pseudo-terminal. The constructor
 * opens the master and unlocks the slave before its path is handed out; after that, send and
 * receive work on the master until unplug closes it. Failures in setup or sending throw, while
 * receive returns what it has.
 */
#include "tests/api232/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>

namespace api232_test {

pty_pair::pty_pair() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("no pty slave name");
  slave_path_ = name;
}

pty_pair::~pty_pair() { unplug(); }

void pty_pair::send(std::string_view bytes) {
  // write may take only part of the bytes, so the rest is offered again.
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) throw std::runtime_error("pty master write failed");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string pty_pair::receive(std::size_t count, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  std::string got;
  while (got.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{master_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    // A timeout goes back to the checks at the top, where the remaining time ends the loop.
    if (ready == 0) continue;
    if (ready < 0 || !(p.revents & POLLIN)) break;  // the library's side is closed
    char buf[512];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

void pty_pair::unplug() {
  if (master_ >= 0) close(master_);
  // The -1 makes a second call harmless, as when the destructor runs after a test has already
  // unplugged.
  master_ = -1;
}

double process_cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace api232_test
