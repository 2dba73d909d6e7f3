// The master side of a pseudo-terminal: the simulated reader's end of the
// serial line. The program under test opens the slave path as its port.
#pragma once

#include <string>

namespace sim {

class pty_link {
 public:
  pty_link();  // throws std::system_error when no pty can be had
  ~pty_link();
  pty_link(const pty_link&) = delete;
  pty_link& operator=(const pty_link&) = delete;

  // The slave path, e.g. /dev/pts/5.
  std::string device() const { return device_; }

  // Non-blocking descriptor of the master side; -1 after hang_up().
  int master_fd() const { return master_; }

  // Closes the master (and the slave we hold): to the program this is an
  // adapter pulled from its socket. Idempotent.
  void hang_up();

  bool hung_up() const { return master_ < 0; }

 private:
  int master_ = -1;
  // Held for the life of the link: while no slave descriptor is open, the
  // master reads EIO and polls as hung up, which would turn every gap
  // between two opens by the program into a busy loop or a lost reply.
  int slave_ = -1;
  std::string device_;
};

}  // namespace sim
