#include "tools/sim/pty_link.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sim {

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

pty_link::pty_link() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) fail("posix_openpt");
  char name[128];
  if (grantpt(master_) != 0 || unlockpt(master_) != 0 ||
      ptsname_r(master_, name, sizeof name) != 0) {
    const int saved = errno;
    ::close(master_);
    errno = saved;
    fail("grantpt/unlockpt/ptsname");
  }
  device_ = name;

  // Termios requests on the master act on the slave: raw mode here means no
  // echo of what the program writes and no CR/LF translation of what we send,
  // even before the program sets the line up itself.
  termios t{};
  if (tcgetattr(master_, &t) == 0) {
    cfmakeraw(&t);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(master_, TCSANOW, &t);
  }

  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (slave_ >= 0) {
    // Raw once more through the slave itself, for kernels that keep the two
    // sides' settings apart.
    termios s{};
    if (tcgetattr(slave_, &s) == 0) {
      cfmakeraw(&s);
      tcsetattr(slave_, TCSANOW, &s);
    }
  }

  const int flags = fcntl(master_, F_GETFL);
  fcntl(master_, F_SETFL, flags | O_NONBLOCK);
}

pty_link::~pty_link() { hang_up(); }

void pty_link::hang_up() {
  if (slave_ >= 0) {
    ::close(slave_);
    slave_ = -1;
  }
  if (master_ >= 0) {
    ::close(master_);
    master_ = -1;
  }
}

}  // namespace sim
