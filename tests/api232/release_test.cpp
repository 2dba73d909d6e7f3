// The registry of open ports letting go of them when the library goes:
// every port closed and free for the next program, and calls that still
// come afterwards (a late exit handler) answered, not crashed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "api232/api232.h"
#include "port_state.h"
#include "tests/api232/device_probes.h"
#include "tests/api232/pty_pair.h"

namespace {

using api232_test::exclusive_flag;
using api232_test::pty_pair;

TEST(PortRelease, ClosesEveryPortAndRefusesNewOnes) {
  pty_pair first;
  pty_pair second;
  setenv("API232_PORTS", ("COM1=" + first.slave_path() + ";COM2=" + second.slave_path()).c_str(),
         1);
  api232::port_registry registry;
  ASSERT_EQ(registry.open(1), SIO_OK);
  ASSERT_EQ(registry.open(2), SIO_OK);
  ASSERT_TRUE(exclusive_flag(first.slave_path()));

  registry.release_all();
  EXPECT_FALSE(exclusive_flag(first.slave_path()));
  EXPECT_FALSE(exclusive_flag(second.slave_path()));
  EXPECT_EQ(registry.find(1), nullptr);
  EXPECT_EQ(registry.take(2), nullptr);
  EXPECT_EQ(registry.open(1), SIO_FAIL);
  EXPECT_FALSE(exclusive_flag(first.slave_path()));
  unsetenv("API232_PORTS");
}

}  // namespace
