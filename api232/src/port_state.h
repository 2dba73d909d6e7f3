// The ports that this process has open, by number, and what the library
// keeps for each of them.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "iqueue_run.h"
#include "termios_port.h"

namespace api232 {

// Until the caller sets a write time-out, a full output queue is waited on
// for a second (at 9600 bit/s the kernel's queue empties in about four).
constexpr long default_write_timeout_ms = 1000;

struct open_port {
  explicit open_port(long n) : number(n) {}

  const long number;
  // Held for the whole of a call on the port, a run's wait included, so
  // that a close from another thread cannot pull the descriptor away
  // under a read or a poll.
  std::mutex lock;
  termios_port line;
  iqueue_run run;
  // Stored and reported in milliseconds, as the caller gave them.  Reads
  // never wait, so the read time-outs change nothing; the write time-out
  // bounds a wait for room, cut at longest_wait_ms (longest_wait.h).
  long read_total_ms = 0;
  long read_interval_ms = 0;
  long write_total_ms = default_write_timeout_ms;
};

class port_registry {
 public:
  static port_registry& instance();

  // Opens COMn by the port table and keeps it: SIO_OK, SIO_BADPORT (not
  // in the table), SIO_NODEVICE (its device went away during the run),
  // SIO_BUSY (open already), or the device's open failure.
  long open(long number);
  // The open port n, or null.
  std::shared_ptr<open_port> find(long number);
  // Removes port n from the table and hands it over for closing, or null.
  std::shared_ptr<open_port> take(long number);
  // Removes a port whose device went away; the caller holds its lock.
  void forget(const open_port& port);
  // Closes every port still open, for good: the library is going away.
  // Calls after it find no port, and an open is refused (SIO_FAIL), since
  // nothing would close that port again.
  void release_all();

 private:
  std::mutex lock_;  // held only briefly, never while waiting on a device
  std::map<long, std::shared_ptr<open_port>> ports_;
  bool released_ = false;
};

}  // namespace api232
