// Opening and closing ports, and the line settings that an open leaves.
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <functional>

#include "api232/api232.h"
#include "tests/api232/port_fixture.h"

namespace api232_test {
namespace {

struct open_failure_case {
  const char* name;
  long port;
  long expected;
};

const open_failure_case open_failure_cases[] = {
    {"number not in the table", unlisted_com, SIO_BADPORT},
    {"number zero", 0, SIO_BADPORT},
    {"negative number", -7, SIO_BADPORT},
    {"device absent", absent_com, SIO_NODEVICE},
    {"file that is no terminal", not_a_tty_com, SIO_OPENFAIL},
};

TEST_F(pty_port_test, OpenOfAPortThatCannotBeOpenedFailsWithItsCode) {
  for (const open_failure_case& c : open_failure_cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sio_open(c.port), c.expected);
    // Nothing half-open is left behind.
    EXPECT_EQ(sio_iqueue(c.port), SIO_BADPORT);
  }
}

// Every entry on a number that is listed but not open, and on one that is
// not listed at all, answers at once with SIO_BADPORT.
TEST_F(pty_port_test, CallsOnAPortThatIsNotOpenGiveBadPort) {
  char buf[4] = {};
  long total = 0;
  long interval = 0;
  const std::pair<const char*, std::function<long(long)>> calls[] = {
      {"sio_iqueue", [](long p) { return sio_iqueue(p); }},
      {"sio_getch", [](long p) { return sio_getch(p); }},
      {"sio_read", [&](long p) { return sio_read(p, buf, 4); }},
      {"sio_putch", [](long p) { return sio_putch(p, 0x41); }},
      {"sio_write", [&](long p) { return sio_write(p, buf, 4); }},
      {"sio_baud", [](long p) { return sio_baud(p, 9600); }},
      {"sio_SetReadTimeouts", [](long p) { return sio_SetReadTimeouts(p, 100, 0); }},
      {"sio_SetWriteTimeouts", [](long p) { return sio_SetWriteTimeouts(p, 100); }},
      {"sio_GetReadTimeouts", [&](long p) { return sio_GetReadTimeouts(p, &total, &interval); }},
      {"sio_lstatus", [](long p) { return sio_lstatus(p); }},
      {"sio_close", [](long p) { return sio_close(p); }},
  };
  for (const long port : {pty_com, unlisted_com}) {
    for (const auto& [name, call] : calls) {
      SCOPED_TRACE(std::string(name) + " on COM" + std::to_string(port));
      EXPECT_EQ(call(port), SIO_BADPORT);
    }
  }
}

TEST_F(pty_port_test, ASecondOpenOfTheSameDeviceFailsAndLeavesTheFirstAlone) {
  ASSERT_EQ(sio_open(pty_com), SIO_OK);
  pty.send("A");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (sio_iqueue(pty_com) < 1 && std::chrono::steady_clock::now() < deadline) {
  }
  ASSERT_EQ(sio_iqueue(pty_com), 1);

  EXPECT_EQ(sio_open(pty_com), SIO_BUSY) << "same number";
  EXPECT_EQ(sio_open(pty_com_again), SIO_BUSY) << "same device under another number";

  // The refused opens neither flushed the input nor changed the line.
  EXPECT_EQ(sio_getch(pty_com), 'A');
  EXPECT_EQ(sio_getbaud(pty_com), 9600);

  // Closing releases the device for the other number.
  EXPECT_EQ(sio_close(pty_com), SIO_OK);
  EXPECT_EQ(sio_close(pty_com), SIO_BADPORT);
  EXPECT_EQ(sio_open(pty_com_again), SIO_OK);
}

TEST_F(open_pty_port_test, OpenLeavesTheLineRaw8N1At9600WithoutFlowControl) {
  termios t{};
  ASSERT_EQ(tcgetattr(pty.master(), &t), 0);  // a pty's master reports its slave's settings
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(t.c_cflag & (CSTOPB | PARENB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
  EXPECT_EQ(t.c_cc[VMIN], 1);
  EXPECT_EQ(t.c_cc[VTIME], 0);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

  EXPECT_EQ(sio_getbaud(pty_com), 9600);
  EXPECT_EQ(sio_getmode(pty_com), SIO_BIT_8 | SIO_STOP_1 | SIO_P_NONE);
  EXPECT_EQ(sio_getflow(pty_com), 0);
}

struct speed_case {
  long speed;
  bool accepted;
};

const speed_case speed_cases[] = {
    {9600, true}, {19200, true}, {38400, true},  {57600, true},   {115200, true}, {1200, true},
    {300, true},  {0, false},    {12345, false}, {230400, false}, {-9600, false}, {9601, false},
};

TEST_F(open_pty_port_test, BaudTakesTheStandardRatesUpTo115200AsPlainNumbers) {
  for (const speed_case& c : speed_cases) {
    SCOPED_TRACE(c.speed);
    ASSERT_EQ(sio_baud(pty_com, 4800), SIO_OK);
    EXPECT_EQ(sio_baud(pty_com, c.speed), c.accepted ? SIO_OK : SIO_BADPARM);
    EXPECT_EQ(sio_getbaud(pty_com), c.accepted ? c.speed : 4800);
  }
}

TEST_F(open_pty_port_test, TimeOutsAreStoredInMillisecondsAndReported) {
  long total = -1;
  long interval = -1;
  EXPECT_EQ(sio_SetReadTimeouts(pty_com, 100, 0), SIO_OK);
  EXPECT_EQ(sio_GetReadTimeouts(pty_com, &total, &interval), SIO_OK);
  EXPECT_EQ(total, 100);
  EXPECT_EQ(interval, 0);
  EXPECT_EQ(sio_SetReadTimeouts(pty_com, -1, 0), SIO_BADPARM);

  EXPECT_EQ(sio_SetWriteTimeouts(pty_com, 100), SIO_OK);
  EXPECT_EQ(sio_GetWriteTimeouts(pty_com, &total), SIO_OK);
  EXPECT_EQ(total, 100);
  EXPECT_EQ(sio_SetWriteTimeouts(pty_com, -5), SIO_BADPARM);
  EXPECT_EQ(sio_GetWriteTimeouts(pty_com, nullptr), SIO_BADPARM);
}

}  // namespace
}  // namespace api232_test
