#include "tests/api232/device_probes.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace api232_test {

namespace {

// 0 or the errno of a plain open of path by this process.
int open_error(const char* path) {
  const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

constexpr uid_t nobody = 65534;

}  // namespace

bool exclusive_flag(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == EBUSY;
  int set = 0;
  const bool known = ioctl(fd, TIOCGEXCL, &set) == 0;
  ::close(fd);
  return known && set != 0;
}

int unprivileged_open_error(const std::string& path) {
  if (geteuid() != 0) return open_error(path.c_str());
  // A pty's slave is the opener's alone; nobody must be let in by its mode
  // so that only the exclusive flag can keep it out.
  if (chmod(path.c_str(), 0666) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Only async-signal-safe calls between fork and _exit.
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(255);
    _exit(open_error(path.c_str()));
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace api232_test
