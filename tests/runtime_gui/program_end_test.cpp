// A program on the runtime that is asked from outside to end (SIGTERM,
// SIGINT, SIGHUP) ends the normal way: its window's close event runs once,
// the process exits, and the port that it opened is left free, closed by
// the window (as hfdemo's does) or by the serial library at the end (as
// for trpdemo's, which leaves it open).
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>

#include "api232/api232.h"
#include "tests/api232/child_process.h"
#include "tests/api232/device_probes.h"
#include "tests/api232/pty_pair.h"

namespace {

using api232_test::child_process;
using api232_test::exclusive_flag;
using api232_test::pty_pair;

constexpr long port = 5;

struct ending_case {
  int signal;
  const char* window;  // "closes" or "leaves" its port in its close event
};

const ending_case ending_cases[] = {
    {SIGTERM, "closes"}, {SIGTERM, "leaves"}, {SIGINT, "closes"},
    {SIGINT, "leaves"},  {SIGHUP, "closes"},  {SIGHUP, "leaves"},
};

TEST(ProgramEnd, ASignalToEndClosesTheWindowAndLeavesThePortFree) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (const ending_case& c : ending_cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + ", a window that " + c.window + " its port");
    pty_pair adapter;
    setenv("API232_PORTS", ("COM5=" + adapter.slave_path()).c_str(), 1);
    child_process program({PORT_WINDOW_PATH, std::to_string(port), c.window});
    ASSERT_EQ(program.line(), "opened 0");
    ASSERT_TRUE(exclusive_flag(adapter.slave_path()));

    program.send_signal(c.signal);
    const std::optional<int> status = program.wait();
    ASSERT_TRUE(status) << "it did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.signal);
    EXPECT_EQ(program.line(), "close event");
    EXPECT_EQ(program.line(), std::nullopt) << "more than one close event";

    EXPECT_FALSE(exclusive_flag(adapter.slave_path()));
    EXPECT_EQ(api232_test::unprivileged_open_error(adapter.slave_path()), 0);
    EXPECT_EQ(sio_open(port), SIO_OK);
    EXPECT_EQ(sio_close(port), SIO_OK);
  }
  unsetenv("API232_PORTS");
}

}  // namespace
