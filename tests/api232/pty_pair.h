// A pseudo-terminal standing in for a serial adapter: the library opens the
// slave side as its port, the test plays the far end on the master side.
// The master's own line settings are raw from birth, so what the test
// reads there is exactly what the library wrote; the slave is left as the
// kernel makes it (cooked, echoing) so that sio_open must make it raw.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace api232_test {

class pty_pair {
 public:
  pty_pair();
  ~pty_pair();
  pty_pair(const pty_pair&) = delete;
  pty_pair& operator=(const pty_pair&) = delete;

  const std::string& slave_path() const { return slave_path_; }
  int master() const { return master_; }

  // Writes every byte to the far end's side of the line.
  void send(std::string_view bytes);
  // What arrives from the library, until count bytes came or the deadline
  // passed.
  std::string receive(std::size_t count, std::chrono::milliseconds deadline);
  // Closes the master side, as pulling out a USB adapter hangs up its tty.
  void unplug();

 private:
  int master_ = -1;
  std::string slave_path_;
};

// The process's CPU time so far, all threads, in seconds.
double process_cpu_seconds();

}  // namespace api232_test
