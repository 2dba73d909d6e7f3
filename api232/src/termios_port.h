// The serial device itself: every termios, ioctl, poll, read and write of
// the library is in termios_port.cpp, so the kernel's quirks stay there.
//
// Results are the SIO_* codes of api232.h (counts where a count is asked
// for).  A device that went away (EIO, ENXIO, a read of 0, POLLHUP or
// POLLERR) gives SIO_HANGUP and marks the port gone(); the owner then closes
// it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace api232 {

class termios_port {
 public:
  using duration = std::chrono::steady_clock::duration;

  termios_port() = default;
  ~termios_port();
  termios_port(const termios_port&) = delete;
  termios_port& operator=(const termios_port&) = delete;

  // Opens path exclusively, raw 8N1 at 9600 bit/s with no flow control and
  // the input flushed.  SIO_OK, SIO_NODEVICE, SIO_PERMISSION, SIO_BUSY or
  // SIO_OPENFAIL.
  long open(const std::string& path);
  void close();
  bool is_open() const { return fd_ >= 0; }
  bool gone() const { return gone_; }

  // Speeds are plain bits per second, the standard rates up to 115200;
  // modes are the SIO_BIT_*, SIO_STOP_* and SIO_P_* bits of api232.h.  A
  // value outside them is SIO_BADPARM and changes nothing.
  long set_speed(long bits_per_second);
  long set_mode(long mode);
  long set_speed_and_mode(long bits_per_second, long mode);
  long speed();
  long mode();
  // The SIO_FLOW_* bits of api232.h.
  long set_flow(long flow);
  long flow();

  // Bytes waiting to be read; checks for a hang-up first.
  long waiting();
  // Blocks until input waits (its count), `limit` passes (0) or the device
  // goes away (SIO_HANGUP).
  long wait_for_input(duration limit);

  // What waits, up to length bytes; never blocks.  SIO_NODATA when nothing
  // waits.
  long read_some(unsigned char* buf, long length);
  // Writes all of buf, waiting at most `limit` for room in the output
  // queue; the count written, or SIO_WRITETIMEOUT when none fitted.
  long write_all(const unsigned char* buf, long length, duration limit);

  long flush(bool input, bool output);
  long output_waiting();
  // The SIO_S_* bits of api232.h.
  long line_status();
  // SIO_C_DTR / SIO_C_RTS bits to raise; the others are dropped.
  long set_lines(long lines);
  long set_line(long line, bool raised);
  // 1 while output is held back by CTS under hardware flow control.
  long output_held();
  long send_break(long milliseconds);

 private:
  // The code for the errno of a failed call: SIO_HANGUP (and gone) when
  // the device has disappeared, SIO_WIN32FAIL otherwise.
  long failure();
  long hung_up();

  int fd_ = -1;
  bool gone_ = false;
  // The process whose open set the device's exclusive flag (0: none did),
  // the only one that clears it.
  pid_t exclusive_owner_ = 0;
};

}  // namespace api232
