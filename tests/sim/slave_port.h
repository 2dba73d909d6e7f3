// The program's end of the line, for tests of the simulator itself: opened
// as the serial library opens it, but without touching the line settings, so
// that the tests also show that the simulator's own setup is raw.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tools/sim/bytes.h"

namespace sim_test {

class slave_port {
 public:
  explicit slave_port(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
  ~slave_port() { close(); }
  slave_port(const slave_port&) = delete;
  slave_port& operator=(const slave_port&) = delete;

  bool is_open() const { return fd_ >= 0; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  bool write(const sim::frame& bytes) {
    return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }

  // Reads until `count` bytes have come or the deadline has passed; `reads`
  // counts the reads that returned data.
  sim::frame read(std::size_t count, std::chrono::milliseconds deadline, int* reads = nullptr,
                  std::vector<std::size_t>* sizes = nullptr) {
    sim::frame got;
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (got.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      if (!(p.revents & POLLIN)) break;
      std::uint8_t buf[512];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      got.insert(got.end(), buf, buf + n);
      if (reads) ++*reads;
      if (sizes) sizes->push_back(static_cast<std::size_t>(n));
    }
    return got;
  }

  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace sim_test
