// The exclusive open stays with the port's holder: an opener that is
// refused, in this process or another, or a forked copy of the holder that
// ends, leaves the device's exclusive flag set, so that programs which do
// not lock are still kept out; the holder's close clears it.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>

#include "api232/api232.h"
#include "tests/api232/child_process.h"
#include "tests/api232/device_probes.h"
#include "tests/api232/port_fixture.h"

namespace api232_test {
namespace {

using namespace std::chrono_literals;

// sio_open of `port` by a second program, as that program reports it.
long open_in_another_process(long port) {
  child_process opener({PORT_OPENER_PATH, API232_PATH, std::to_string(port)});
  const std::optional<std::string> result = opener.line();
  const std::optional<int> status = opener.wait();
  if (!result || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return SIO_FAIL;
  return std::atol(result->c_str());
}

// A copy of this process, holder of the port as the parent is, that closes
// the port and ends normally (its exit handlers run).
long close_in_a_forked_copy(long port) {
  const pid_t child = fork();
  if (child == 0) std::exit(sio_close(port) == SIO_OK ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return SIO_FAIL;
  return WEXITSTATUS(status) == 0 ? SIO_OK : SIO_FAIL;
}

TEST_F(pty_port_test, TheOpenSetsTheExclusiveFlagAndTheCloseClearsIt) {
  ASSERT_EQ(sio_open(pty_com), SIO_OK);
  EXPECT_TRUE(exclusive_flag(pty.slave_path()));
  EXPECT_EQ(unprivileged_open_error(pty.slave_path()), EBUSY);

  ASSERT_EQ(sio_close(pty_com), SIO_OK);
  EXPECT_FALSE(exclusive_flag(pty.slave_path()));
  EXPECT_EQ(unprivileged_open_error(pty.slave_path()), 0);
}

struct intruder_case {
  const char* name;
  std::function<long()> act;
  long expected;
};

// Each case on a port of its own, so that one intruder's harm is not
// blamed on the next.
TEST_F(pty_port_test, NoOtherOpenerTakesTheExclusiveFlagFromTheHolder) {
  const intruder_case cases[] = {
      {"the same number opened again", [] { return sio_open(pty_com); }, SIO_BUSY},
      {"the device opened under another number", [] { return sio_open(pty_com_again); }, SIO_BUSY},
      {"another program opening the port", [] { return open_in_another_process(pty_com); },
       SIO_BUSY},
      {"a forked copy of the holder closing it and ending",
       [] { return close_in_a_forked_copy(pty_com); }, SIO_OK},
  };
  for (const intruder_case& c : cases) {
    SCOPED_TRACE(c.name);
    pty_pair adapter;
    const std::string device = adapter.slave_path();
    setenv("API232_PORTS", ("COM7=" + device + ";COM10=" + device).c_str(), 1);
    ASSERT_EQ(sio_open(pty_com), SIO_OK);

    EXPECT_EQ(c.act(), c.expected);
    EXPECT_TRUE(exclusive_flag(device));
    EXPECT_EQ(unprivileged_open_error(device), EBUSY);
    // And the holder's port still works.
    EXPECT_EQ(sio_putch(pty_com, 'K'), SIO_OK);
    EXPECT_EQ(adapter.receive(1, 5s), "K");
    EXPECT_EQ(sio_close(pty_com), SIO_OK);
  }
}

}  // namespace
}  // namespace api232_test
