// Bytes through an open port, both ways.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "api232/api232.h"
#include "tests/api232/port_fixture.h"

namespace api232_test {
namespace {

using std::chrono::steady_clock;
// A limit for failing runs only: the loops end as soon as their bytes are there.
constexpr auto line_deadline = std::chrono::seconds(5);

// Every value 0 to 255, led by the ones that a cooked tty would eat or
// change: CR, LF, ^C, XON, XOFF and 0xFF (the parity-mark escape).
std::string every_byte_value() {
  // The literal holds no zero byte, which would end it early; zero comes from the loop. The result
  // is 6 + 256 = 262 bytes.
  std::string bytes = "\x0D\x0A\x03\x11\x13\xFF";
  for (int v = 0; v < 256; ++v) bytes += static_cast<char>(v);
  return bytes;
}

// Collects what the port receives, as the programs do: query, then take
// bytes one by one until none waits.
std::string collect_by_getch(long port, std::size_t count) {
  std::string got;
  const auto deadline = steady_clock::now() + line_deadline;
  while (got.size() < count && steady_clock::now() < deadline) {
    // Zero and error codes are treated alike: the query is repeated until the deadline, and a
    // short result then fails the caller's comparison.
    if (sio_iqueue(port) < 1) continue;
    // The inner loop empties the queue without looking at count, so surplus bytes also end up in
    // the result and are noticed. Byte 0xFF must come back as 255, because a negative value ends
    // the loop.
    for (long b = sio_getch(port); b >= 0; b = sio_getch(port)) got += static_cast<char>(b);
  }
  return got;
}

std::string collect_by_read(long port, std::size_t count) {
  std::string got;
  const auto deadline = steady_clock::now() + line_deadline;
  while (got.size() < count && steady_clock::now() < deadline) {
    // Smaller than the 262 bytes sent, so at least five reads are needed and the joins between
    // them are tested too.
    char buf[64];
    const long n = sio_read(port, buf, sizeof buf);
    if (n > 0) got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

TEST_F(open_pty_port_test, GetchOnAnEmptyQueueIsNegative) {
  EXPECT_EQ(sio_getch(pty_com), SIO_NODATA);
  EXPECT_EQ(sio_iqueue(pty_com), 0);
  char buf[8];
  EXPECT_EQ(sio_read(pty_com, buf, sizeof buf), 0);
}

TEST_F(open_pty_port_test, IqueueCountsAPacedReplyAndReadDrainsIt) {
  // The length is given because the reply contains zero bytes, at which a plain literal would
  // stop.
  const std::string expected("\x02\x00\x06\x00\x11\x22\x33\x03", 8);
  std::thread reader([&] {
    for (const char c : expected) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // about 9600 baud
      pty.send(std::string(1, c));
    }
  });

  std::vector<long> counts;
  const auto deadline = steady_clock::now() + line_deadline;
  long count = 0;
  while (count < 8 && steady_clock::now() < deadline) {
    count = sio_iqueue(pty_com);
    // Only changes are kept, so the list stays short however often the loop runs.
    if (counts.empty() || counts.back() != count) counts.push_back(count);
  }
  reader.join();
  EXPECT_EQ(count, 8);
  // Counts that never fall show that a query takes nothing out of the queue while bytes are still
  // arriving.
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << testing::PrintToString(counts);

  // A short read takes the front, the next takes what is left, and then
  // nothing waits.
  char buf[64];
  ASSERT_EQ(sio_read(pty_com, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), expected.substr(0, 3));
  ASSERT_EQ(sio_read(pty_com, buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), expected.substr(3));
  EXPECT_EQ(sio_read(pty_com, buf, sizeof buf), 0);
  EXPECT_EQ(sio_iqueue(pty_com), 0);
  EXPECT_EQ(sio_getch(pty_com), SIO_NODATA);
}

TEST_F(open_pty_port_test, EveryByteValuePassesUnchangedBothWays) {
  const std::string bytes = every_byte_value();

  const std::pair<const char*, std::function<void()>> senders[] = {
      {"sio_putch",
       [&] {
         // Without the cast a signed char would turn 0xFF into -1, which sio_putch refuses. A
         // failed ASSERT leaves only this lambda; the comparison of what arrived still follows.
         for (const char c : bytes)
           ASSERT_EQ(sio_putch(pty_com, static_cast<unsigned char>(c)), SIO_OK);
       }},
      {"sio_write",
       [&] {
         std::string copy = bytes;
         ASSERT_EQ(sio_write(pty_com, copy.data(), static_cast<long>(copy.size())),
                   static_cast<long>(bytes.size()));
       }},
  };
  for (const auto& [name, send] : senders) {
    SCOPED_TRACE(std::string("out through ") + name);
    send();
    // This also empties the line, so the next sender starts with nothing left over.
    EXPECT_EQ(pty.receive(bytes.size(), line_deadline), bytes);
  }

  const std::pair<const char*, std::function<std::string()>> receivers[] = {
      {"sio_iqueue and sio_getch", [&] { return collect_by_getch(pty_com, bytes.size()); }},
      {"sio_read", [&] { return collect_by_read(pty_com, bytes.size()); }},
  };
  for (const auto& [name, collect] : receivers) {
    SCOPED_TRACE(std::string("in through ") + name);
    pty.send(bytes);
    EXPECT_EQ(collect(), bytes);
  }
}

TEST_F(open_pty_port_test, PutchRefusesAValueThatIsNoByte) {
  EXPECT_EQ(sio_putch(pty_com, 256), SIO_BADPARM);
  EXPECT_EQ(sio_putch(pty_com, -1), SIO_BADPARM);
  // Z must be the first byte to arrive, which shows that the two refused values put nothing on the
  // line.
  EXPECT_EQ(sio_putch(pty_com, 'Z'), SIO_OK);
  EXPECT_EQ(pty.receive(1, line_deadline), "Z");
}

}  // namespace
}  // namespace api232_test
