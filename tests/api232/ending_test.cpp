// A program that ends without closing its port, normally or by unloading
// the library, leaves the port free: closed, its exclusive flag cleared,
// open again for the next program.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "api232/api232.h"
#include "tests/api232/child_process.h"
#include "tests/api232/device_probes.h"
#include "tests/api232/port_fixture.h"

namespace api232_test {
namespace {

struct ending_case {
  const char* name;
  std::vector<std::string> how;  // the opener's words after the port number
  const char* last_word;         // what it says once it has let go, if anything
};

const ending_case ending_cases[] = {
    {"returning from main", {}, nullptr},
    {"unloading the library", {"unload"}, "unloaded"},
};

TEST_F(pty_port_test, AProgramThatEndsWithoutClosingLeavesThePortFree) {
  for (const ending_case& c : ending_cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv{PORT_OPENER_PATH, API232_PATH, std::to_string(pty_com)};
    argv.insert(argv.end(), c.how.begin(), c.how.end());
    child_process opener(argv);
    ASSERT_EQ(opener.line(), "0");
    if (c.last_word != nullptr) {
      EXPECT_EQ(opener.line(), c.last_word);
    } else {
      const std::optional<int> status = opener.wait();
      ASSERT_TRUE(status && WIFEXITED(*status)) << "it did not end";
      EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    EXPECT_FALSE(exclusive_flag(pty.slave_path()));
    EXPECT_EQ(unprivileged_open_error(pty.slave_path()), 0);
    EXPECT_EQ(sio_open(pty_com), SIO_OK);
    EXPECT_EQ(sio_close(pty_com), SIO_OK);
    opener.close_input();
  }
}

}  // namespace
}  // namespace api232_test
