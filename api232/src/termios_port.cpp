#include "termios_port.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "api232/api232.h"
#include "longest_wait.h"

namespace api232 {

namespace {

struct speed_entry {
  long bits_per_second;
  speed_t code;
};

// The standard rates up to the fastest that the programs offer.
constexpr speed_entry speeds[] = {
    {50, B50},       {75, B75},         {110, B110},   {134, B134},     {150, B150},
    {200, B200},     {300, B300},       {600, B600},   {1200, B1200},   {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600}, {19200, B19200}, {38400, B38400},
    {57600, B57600}, {115200, B115200},
};

const speed_entry* find_speed(long bits_per_second) {
  for (const speed_entry& s : speeds) {
    if (s.bits_per_second == bits_per_second) return &s;
  }
  return nullptr;
}

long speed_of(const termios& t) {
  const speed_t code = cfgetospeed(&t);
  for (const speed_entry& s : speeds) {
    if (s.code == code) return s.bits_per_second;
  }
  return 9600;  // a rate that another program set; ours never leave the table
}

long mode_of(const termios& t) {
  long mode = 0;
  switch (t.c_cflag & CSIZE) {
    case CS5: mode = SIO_BIT_5; break;
    case CS6: mode = SIO_BIT_6; break;
    case CS7: mode = SIO_BIT_7; break;
    default: mode = SIO_BIT_8; break;
  }
  if (t.c_cflag & CSTOPB) mode |= SIO_STOP_2;
  if (t.c_cflag & PARENB) {
    const bool odd = (t.c_cflag & PARODD) != 0;
    if (t.c_cflag & CMSPAR) {
      mode |= odd ? SIO_P_MRK : SIO_P_SPC;
    } else {
      mode |= odd ? SIO_P_ODD : SIO_P_EVEN;
    }
  }
  return mode;
}

bool device_went_away(int err) {
  // A tty that has been hung up answers EIO to almost everything; an
  // adapter whose USB device is gone may give ENXIO or ENODEV first.
  return err == EIO || err == ENXIO || err == ENODEV || err == EBADF;
}

long open_failure(int err) {
  switch (err) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR: return SIO_NODEVICE;
    case EACCES:
    case EPERM:
    case EROFS: return SIO_PERMISSION;
    case EBUSY: return SIO_BUSY;
    default: return SIO_OPENFAIL;
  }
}

timespec to_timespec(termios_port::duration d) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
  if (ns <= 0) return {0, 0};
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// The settings that sio_open promises: raw bytes both ways, 8N1, no flow
// control of any kind, the modem's carrier ignored, and a read that
// returns at once, with EAGAIN on an empty queue, so that a read of 0 can
// only mean a hang-up.
void make_raw(termios& t) {
  cfmakeraw(&t);
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
}

}  // namespace

termios_port::~termios_port() { close(); }

long termios_port::open(const std::string& path) {
  close();
  gone_ = false;
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return open_failure(errno);

  // The exclusive flag belongs to the device, not to a descriptor: whoever
  // clears it takes it away from the program that set it.  So it is cleared
  // only by the open that set it, on a failure further on or at close(),
  // never by an opener that is refused because someone holds the port.
  bool set_exclusive = false;
  const auto give_up = [&](long code) {
    if (set_exclusive) ioctl(fd, TIOCNXCL);
    ::close(fd);
    return code;
  };
  termios t{};
  if (tcgetattr(fd, &t) != 0) return give_up(SIO_OPENFAIL);  // not a terminal

  // Two programs that open the port at the same moment both get past
  // open(); the non-blocking flock lets exactly one of them on, and the
  // other backs out before it has touched the line settings or the input.
  // The lock belongs to this open file, so a second open of the device in
  // this process (under another port number, say) is refused the same way.
  // flock is advisory, so TIOCEXCL then has the kernel refuse every later
  // open (EBUSY) by programs that never lock, such as a modem prober or a
  // terminal started after us; only root gets past it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return give_up(SIO_BUSY);
  // Root also gets past a flag that another program set without locking;
  // that flag stays its own.  (TIOCGEXCL came with Linux 3.8; where it is
  // missing the flag counts as unset.)
  int held_by_another = 0;
  if (ioctl(fd, TIOCGEXCL, &held_by_another) != 0) held_by_another = 0;
  if (held_by_another == 0) set_exclusive = ioctl(fd, TIOCEXCL) == 0;

  make_raw(t);
  if (tcsetattr(fd, TCSANOW, &t) != 0) return give_up(SIO_OPENFAIL);

  // Without it an 8250 UART may hold received bytes for a few character
  // times before they reach the queue.  Ptys and most USB drivers refuse
  // the call; they need nothing.
  serial_struct serial{};
  if (ioctl(fd, TIOCGSERIAL, &serial) == 0) {
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
  }
  tcflush(fd, TCIFLUSH);

  fd_ = fd;
  exclusive_owner_ = set_exclusive ? getpid() : 0;
  return SIO_OK;
}

void termios_port::close() {
  if (fd_ < 0) return;
  // A forked copy of this process has the descriptor too, but the port is
  // still the parent's: the copy's close, or its exit, leaves the flag be.
  if (exclusive_owner_ != 0 && exclusive_owner_ == getpid()) ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
  exclusive_owner_ = 0;
}

long termios_port::failure() {
  if (device_went_away(errno)) return hung_up();
  return SIO_WIN32FAIL;
}

long termios_port::hung_up() {
  gone_ = true;
  return SIO_HANGUP;
}

long termios_port::set_speed(long bits_per_second) {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  return set_speed_and_mode(bits_per_second, mode_of(t));
}

long termios_port::set_mode(long mode) {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  return set_speed_and_mode(speed_of(t), mode);
}

long termios_port::set_speed_and_mode(long bits_per_second, long mode) {
  const speed_entry* rate = find_speed(bits_per_second);
  const long parity = mode & 0x38;
  const bool known_parity = parity == SIO_P_NONE || parity == SIO_P_ODD || parity == SIO_P_EVEN ||
                            parity == SIO_P_MRK || parity == SIO_P_SPC;
  if (rate == nullptr || (mode & ~0x3FL) != 0 || !known_parity) return SIO_BADPARM;

  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  cfsetispeed(&t, rate->code);
  cfsetospeed(&t, rate->code);
  static constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
  t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR);
  t.c_cflag |= sizes[mode & 0x03];
  if (mode & SIO_STOP_2) t.c_cflag |= CSTOPB;
  if (parity != SIO_P_NONE) t.c_cflag |= PARENB;
  if (parity == SIO_P_ODD || parity == SIO_P_MRK) t.c_cflag |= PARODD;
  if (parity == SIO_P_MRK || parity == SIO_P_SPC) t.c_cflag |= CMSPAR;
  if (tcsetattr(fd_, TCSANOW, &t) != 0) return device_went_away(errno) ? hung_up() : SIO_OUTCONTROL;
  return SIO_OK;
}

long termios_port::speed() {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  return speed_of(t);
}

long termios_port::mode() {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  return mode_of(t);
}

long termios_port::set_flow(long flow) {
  if ((flow & ~0x0FL) != 0) return SIO_BADPARM;
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  t.c_cflag &= ~CRTSCTS;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (flow & (SIO_FLOW_CTS | SIO_FLOW_RTS)) t.c_cflag |= CRTSCTS;
  if (flow & SIO_FLOW_TXXON) t.c_iflag |= IXON;
  if (flow & SIO_FLOW_RXXON) t.c_iflag |= IXOFF;
  if (tcsetattr(fd_, TCSANOW, &t) != 0) return device_went_away(errno) ? hung_up() : SIO_OUTCONTROL;
  return SIO_OK;
}

long termios_port::flow() {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return failure();
  long flow = 0;
  if (t.c_cflag & CRTSCTS) flow |= SIO_FLOW_CTS | SIO_FLOW_RTS;
  if (t.c_iflag & IXON) flow |= SIO_FLOW_TXXON;
  if (t.c_iflag & IXOFF) flow |= SIO_FLOW_RXXON;
  return flow;
}

long termios_port::waiting() {
  // FIONREAD alone answers 0 on a pty whose master has closed, so ask
  // poll() first: it reports the hang-up of every kind of tty.
  pollfd p{fd_, POLLIN, 0};
  int ready;
  do {
    ready = poll(&p, 1, 0);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) return failure();
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return hung_up();
  if (!(p.revents & POLLIN)) return 0;
  int count = 0;
  if (ioctl(fd_, FIONREAD, &count) != 0) return failure();
  return count;
}

long termios_port::wait_for_input(duration limit) {
  pollfd p{fd_, POLLIN, 0};
  const timespec ts = to_timespec(limit);
  const int ready = ppoll(&p, 1, &ts, nullptr);
  if (ready < 0) return errno == EINTR ? waiting() : failure();
  if (ready == 0) return 0;
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return hung_up();
  int count = 0;
  if (ioctl(fd_, FIONREAD, &count) != 0) return failure();
  return count;
}

long termios_port::read_some(unsigned char* buf, long length) {
  for (;;) {
    const ssize_t n = ::read(fd_, buf, static_cast<size_t>(length));
    if (n > 0) return static_cast<long>(n);
    if (n == 0) return hung_up();  // VMIN=1: an empty queue is EAGAIN, never 0
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return SIO_NODATA;
    return failure();
  }
}

long termios_port::write_all(const unsigned char* buf, long length, duration limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  long done = 0;
  while (done < length) {
    const ssize_t n = ::write(fd_, buf + done, static_cast<size_t>(length - done));
    if (n > 0) {
      done += static_cast<long>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      const long code = failure();
      return done > 0 ? done : code;
    }
    // The output queue is full: wait for room, but no longer than allowed.
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= duration::zero()) return done > 0 ? done : SIO_WRITETIMEOUT;
    pollfd p{fd_, POLLOUT, 0};
    const timespec ts = to_timespec(left);
    if (ppoll(&p, 1, &ts, nullptr) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
      const long code = hung_up();
      return done > 0 ? done : code;
    }
  }
  return done;
}

long termios_port::flush(bool input, bool output) {
  const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
  if (tcflush(fd_, which) != 0) return failure();
  return SIO_OK;
}

long termios_port::output_waiting() {
  int count = 0;
  if (ioctl(fd_, TIOCOUTQ, &count) != 0) return failure();
  return count;
}

long termios_port::line_status() {
  int bits = 0;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) return failure();
  long status = 0;
  if (bits & TIOCM_CTS) status |= SIO_S_CTS;
  if (bits & TIOCM_DSR) status |= SIO_S_DSR;
  if (bits & TIOCM_RNG) status |= SIO_S_RI;
  if (bits & TIOCM_CAR) status |= SIO_S_CD;
  return status;
}

long termios_port::set_lines(long lines) {
  if ((lines & ~static_cast<long>(SIO_C_DTR | SIO_C_RTS)) != 0) return SIO_BADPARM;
  const long rts = set_line(SIO_C_RTS, (lines & SIO_C_RTS) != 0);
  if (rts != SIO_OK) return rts;
  return set_line(SIO_C_DTR, (lines & SIO_C_DTR) != 0);
}

long termios_port::set_line(long line, bool raised) {
  if (line == SIO_C_RTS) {
    const long f = flow();
    if (f < 0) return f;
    if (f & SIO_FLOW_RTS) return SIO_RTS_BY_HW;  // the driver moves it as the input fills
  }
  const int bit = line == SIO_C_RTS ? TIOCM_RTS : TIOCM_DTR;
  if (ioctl(fd_, raised ? TIOCMBIS : TIOCMBIC, &bit) != 0) {
    return device_went_away(errno) ? hung_up() : SIO_OUTCONTROL;
  }
  return SIO_OK;
}

long termios_port::output_held() {
  const long f = flow();
  if (f < 0) return f;
  if (!(f & SIO_FLOW_CTS)) return 0;
  const long status = line_status();
  if (status < 0) return status;
  return (status & SIO_S_CTS) ? 0 : 1;
}

long termios_port::send_break(long milliseconds) {
  if (milliseconds == 0) {
    if (tcsendbreak(fd_, 0) != 0) return failure();
    return SIO_OK;
  }
  if (ioctl(fd_, TIOCSBRK) != 0) return failure();
  // The break is held for as long as asked, cut as every wait is, but no
  // longer than the device lasts: an adapter pulled out ends it at once.
  const auto end = std::chrono::steady_clock::now() + wait_of(milliseconds);
  for (;;) {
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= duration::zero()) break;
    pollfd p{fd_, 0, 0};  // only a hang-up or an error can wake it
    const timespec ts = to_timespec(left);
    const int ready = ppoll(&p, 1, &ts, nullptr);
    if (ready == 0) break;
    if (ready > 0) return hung_up();
    if (errno != EINTR) return failure();
  }
  if (ioctl(fd_, TIOCCBRK) != 0) return failure();
  return SIO_OK;
}

}  // namespace api232
