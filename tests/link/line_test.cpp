// The link against the real serial library and a simulated reader on a
// pseudo-terminal: what goes on the line and what comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <string>

#include "link/guo.h"
#include "link/hf_line.h"
#include "link/sendcom.h"
#include "tests/support/serial_library.h"
#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"

namespace {

using namespace std::chrono_literals;
using reader_link::guo;

constexpr int port = 5;
const sim::frame ack = sim::hex("02 00 02 00 80 82 03");

class OnTheLine : public testing::Test {
 protected:
  void SetUp() override {
    test_support::use_serial_library(API232_PATH);
    test_support::use_ports("COM5=" + reader_.device());
    guo.create();
    reader_link::forget_hf_traffic();
    ASSERT_EQ(guo->u232_open(port), 0);
    guo->u232_baud(port, 9600);
  }
  void TearDown() override {
    guo->u232_close(port);
    guo.destroy();
    test_support::restore_serial_library();
  }

  // What the program put on the line, once count bytes are there.
  std::string received(std::size_t count) {
    EXPECT_TRUE(reader_.wait_received(count, 2s));
    return sim::to_hex(reader_.received());
  }

  sim::scripted_reader reader_{sim::family::hf};
};

TEST_F(OnTheLine, FramesOfBothSendersAreTheCommandsBytesWithCheckAndEnd) {
  // The reader answers only what its length byte makes a whole frame; the
  // others stay unanswered and show that "-1" does not depend on the command.
  struct {
    const char* name;
    const char* command;
    const char* line;
    bool answered;
  } const cases[] = {
      {"inventory poll", "000410060000", "020004100600001203", true},
      {"upper case", "000A20", "02000A202A03", false},
      {"lower case", "000a20", "02000A202A03", false},
      {"odd length sends whole pairs only", "0001067", "020001060703", true},
      {"empty command", "", "020003", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t bytes = std::string(c.line).size() / 2;

    reader_.clear_received();
    if (c.answered) reader_.answer_any({ack, 20ms});
    EXPECT_EQ(reader_link::gf_sendcom(port, c.command), c.answered ? "02000200808203" : "-1");
    EXPECT_EQ(received(bytes), c.line);

    reader_.clear_received();
    reader_link::gf_sendcom2(port, c.command);
    EXPECT_EQ(received(bytes), c.line);
  }
}

TEST_F(OnTheLine, ASilentReaderGivesMinusOne) {
  EXPECT_EQ(reader_link::gf_sendcom(port, "000410060000"), "-1");
  EXPECT_EQ(received(9), "020004100600001203");
}

TEST_F(OnTheLine, APacedReplyArrivesWhole) {
  sim::frame data(40);
  std::iota(data.begin(), data.end(), 0x40);
  const sim::frame reply = sim::hf_frame(0x00, data);
  reader_.set_line_speed(9600);  // about 1 ms a byte: the reply takes some 45 ms
  reader_.answer_any({reply, 20ms});
  EXPECT_EQ(reader_link::gf_sendcom(port, "000410060000"), sim::to_hex(reply));
}

TEST_F(OnTheLine, AReplyInUsbBurstsArrivesWhole) {
  sim::frame data(30);
  std::iota(data.begin(), data.end(), 1);
  const sim::frame reply = sim::hf_frame(0x00, data);
  reader_.set_bursts(8, 16ms);  // a USB adapter's latency timer
  reader_.answer_any({reply, 20ms});
  EXPECT_EQ(reader_link::gf_sendcom(port, "000410060000"), sim::to_hex(reply));
}

TEST_F(OnTheLine, TheLateHalfOfAReplyLeadsTheNextRead) {
  const sim::frame first = sim::hex("02 00 02 00");
  const sim::frame second = sim::hex("80 82 03");
  reader_.answer_any({first, 20ms});
  EXPECT_EQ(reader_link::gf_sendcom(port, "00020080"), "02000200");

  reader_.send(second);
  ASSERT_TRUE(reader_.wait_sent(2s));
  reader_.answer_any({ack, 20ms});
  EXPECT_EQ(reader_link::gf_sendcom(port, "00020080"), "80820302000200808203");
}

TEST_F(OnTheLine, EveryByteValuePassesUnchangedBothWays) {
  sim::frame all(256);
  std::iota(all.begin(), all.end(), 0);

  reader_link::gf_sendcom3(port, sim::to_hex(all));
  EXPECT_EQ(received(all.size()), sim::to_hex(all));

  // A reply frame that carries every byte value, CR, LF, XON, XOFF and DEL
  // among them.
  reader_.clear_received();
  const sim::frame reply = sim::hf_frame(0x00, all);
  reader_.answer_any({reply, 20ms});
  EXPECT_EQ(reader_link::gf_sendcom(port, "000410060000"), sim::to_hex(reply));
}

}  // namespace
