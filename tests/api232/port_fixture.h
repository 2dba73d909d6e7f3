// Ports for the library tests, all through API232_PORTS: COM7 and COM10 are
// the same pty slave under two numbers, COM8 names a device that does not
// exist and COM9 a file that is no terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "api232/api232.h"
#include "tests/api232/pty_pair.h"

namespace api232_test {

constexpr long pty_com = 7;
constexpr long pty_com_again = 10;
constexpr long absent_com = 8;
constexpr long not_a_tty_com = 9;
constexpr long unlisted_com = 99;

class pty_port_test : public testing::Test {
 protected:
  void SetUp() override {
    const std::string ports =
        "COM7=" + pty.slave_path() +
        ";COM8=/dev/api232-test-absent;COM9=/dev/null;COM10=" + pty.slave_path();
    setenv("API232_PORTS", ports.c_str(), 1);
  }
  void TearDown() override {
    sio_close(pty_com);
    sio_close(pty_com_again);
    unsetenv("API232_PORTS");
  }

  pty_pair pty;
};

class open_pty_port_test : public pty_port_test {
 protected:
  void SetUp() override {
    pty_port_test::SetUp();
    ASSERT_EQ(sio_open(pty_com), SIO_OK);
  }
};

}  // namespace api232_test
