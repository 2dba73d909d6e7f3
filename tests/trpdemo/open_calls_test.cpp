// The serial calls of Open port, Close Port and Exit, in order, through the
// recording serial library.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/guo.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/recording_library.h"
#include "tests/support/serial_library.h"
#include "tools/sim/bytes.h"
#include "trpdemo/w_main.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;

// The calls other than the queue and byte polls, which vary with timing.
// (What follows a reply is taken byte by byte too, so that a scan among it
// reaches the receiver.)
std::vector<std::string> recorded_calls() {
  // Hides the function of the same name in test_support; tests that count the polls call that one
  // by its full name.
  std::vector<std::string> lines;
  for (const std::string& line : test_support::recorded_calls()) {
    if (line.rfind("sio_iqueue(", 0) == 0 || line.rfind("sio_getch(", 0) == 0) continue;
    lines.push_back(line);
  }
  return lines;
}

// The reply is queued when the link sends last_byte, so a test names the final byte of the command
// to be answered: 0 for 000000, 7 for 070007.
void reply_after(long last_byte, const sim::frame& reply) {
  recording_api232_reply_on_putch(last_byte, 0, reply.data(), static_cast<long>(reply.size()));
}

// The calls up to the end of the link test, the same whether it passes or fails. A 20-byte read
// runs under the short timeouts before the longer ones are set, and the command 000000 then goes
// out one byte per call.
const std::vector<std::string> kOpening{
    "sio_open(5)",
    "sio_baud(5,9600)",
    "sio_SetReadTimeouts(5,1,0)",
    "sio_SetWriteTimeouts(5,1)",
    "sio_read(5,buf[20],20)",
    "sio_SetReadTimeouts(5,100,0)",
    "sio_SetWriteTimeouts(5,100)",
    "sio_putch(5,0)",
    "sio_putch(5,0)",
    "sio_putch(5,0)",
};

// The first list comes by value, so kOpening itself is not changed.
std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class OpenCalls : public testing::Test {
 protected:
  // The library path is overridden before any window exists, since the link binds the library at
  // its first call.
  void SetUp() override {
    test_support::use_recording_library(RECORDING_API232_PATH);
    test_support::record_messages(messages);
  }
  void TearDown() override {
    // The window goes before the link it talks through. Destroying the link lets the next test
    // bind its library anew, and the message recorder is taken out before the messages vector it
    // fills is gone.
    window.reset();
    reader_link::guo.destroy();
    test_support::stop_recording();
    test_support::restore_serial_library();
  }

  trpdemo::w_main& open(const char* ports = "COM5=/dev/null;COM9=/dev/zero") {
    // The table has to be set before open_window, which fills the port list from it. COM5 comes
    // first and is the port chosen at the start; COM9 is item 2.
    test_support::use_ports(ports);
    window = std::make_unique<trpdemo::w_main>();
    window->open_window();
    return *window;
  }

  static void click(QAbstractButton& b) { test_support::click(b); }

  std::unique_ptr<trpdemo::w_main> window;
  std::vector<message> messages;
};

TEST_F(OpenCalls, OpenPortSetsTheLineUpThenTestsAndReadsBack) {
  trpdemo::w_main& w = open();
  reply_after(0, sim::hex("000000"));
  reply_after(7, sim::hex("07 01 01 07"));
  click(w.cb_1);
  EXPECT_EQ(recorded_calls(),
            then(kOpening, {"sio_putch(5,7)", "sio_putch(5,0)", "sio_putch(5,7)"}));
  EXPECT_TRUE(w.ib_open);
  EXPECT_TRUE(messages.empty());

  recording_api232_reset();
  click(w.cb_1);
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_close(5)"}));
  EXPECT_EQ(w.cb_1.text(), "Open Port");
}

TEST_F(OpenCalls, TheLinkSendsByPairsAndGivesUpAfterTenThousandAndOnePolls) {
  trpdemo::w_main& w = open();
  recording_api232_reset();
  EXPECT_EQ(w.wf_sencom(""), "");
  EXPECT_TRUE(test_support::recorded_calls().empty()) << "an empty command touches nothing";

  EXPECT_EQ(w.wf_getre(), "03");
  const std::vector<std::string> polls = test_support::recorded_calls();
  EXPECT_EQ(polls.size(), 10001u);
  EXPECT_EQ(std::count(polls.begin(), polls.end(), "sio_iqueue(5)"), 10001);

  recording_api232_reset();
  recording_api232_set_result("sio_iqueue", 5);
  EXPECT_EQ(w.wf_getre(), "") << "bytes counted, none readable";
  EXPECT_EQ(test_support::recorded_calls("sio_iqueue").size(), 1u);

  recording_api232_reset();
  const sim::frame reply = sim::hex("07 01 A1 A7");
  reply_after(7, reply);
  EXPECT_EQ(w.wf_sencom("0102037"), "0701A1A7");
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_putch(5,1)", "sio_putch(5,2)",
                                                        "sio_putch(5,3)", "sio_putch(5,7)"}))
      << "a lone last digit is a byte of its own";
}

TEST_F(OpenCalls, APortThatWillNotOpenIsLeftAlone) {
  trpdemo::w_main& w = open();
  recording_api232_set_result("sio_open", -5);
  click(w.cb_1);
  // After the failed open no timeout is set, nothing is sent and no close follows.
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_open(5)"}));
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Can't Open Port!"}}));
  EXPECT_FALSE(w.ib_open);
  EXPECT_EQ(w.cb_1.text(), "Open port");
}

TEST_F(OpenCalls, AnEmptyPortListTriesPortZero) {
  // Only an entry that is no serial port: the list stays empty.
  trpdemo::w_main& w = open("LPT1=/dev/null");
  // LPT1 is not listed, so there is no chosen entry to take a port number from and the open goes
  // to 0.
  ASSERT_EQ(w.ddlb_1.total_items(), 0);
  recording_api232_set_result("sio_open", -1);
  click(w.cb_1);
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_open(0)"}));
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Can't Open Port!"}}));
}

TEST_F(OpenCalls, AFailedConnectionTestClosesThePortAgain) {
  trpdemo::w_main& w = open();
  // No reply is scripted, so the link test polls to its limit and reads 03, which is not 000000.
  click(w.cb_1);  // nothing answers
  EXPECT_EQ(recorded_calls(), then(kOpening, {"sio_close(5)"}));
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Connection Fail!"}}));
  EXPECT_FALSE(w.ib_open);
}

// Another port chosen while one is open takes the commands from then on,
// but Close Port and Exit still close the port that was opened, which then
// opens again.
TEST_F(OpenCalls, ClosePortAndExitGoToThePortThatWasOpened) {
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "Exit" : "Close Port");
    trpdemo::w_main& w = open();
    reply_after(0, sim::hex("000000"));
    reply_after(7, sim::hex("07 01 01 07"));
    click(w.cb_1);
    ASSERT_TRUE(w.ib_open);

    test_support::choose(w.ddlb_1, 2);
    recording_api232_reset();
    click(w.cb_5);  // Read Data
    EXPECT_EQ(test_support::recorded_calls("sio_putch").front(), "sio_putch(9,4)")
        << "commands go to COM9";

    recording_api232_reset();
    click(exit ? w.cb_2 : w.cb_1);
    EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_close(5)"}));
    if (exit) {
      EXPECT_FALSE(w.isVisible()) << "Exit closes the window";
      continue;
    }
    test_support::choose(w.ddlb_1, 1);
    recording_api232_reset();
    click(w.cb_1);
    EXPECT_EQ(recorded_calls().front(), "sio_open(5)");
  }
}

TEST_F(OpenCalls, ExitWithThePortClosedClosesOnlyTheWindow) {
  trpdemo::w_main& w = open();
  click(w.cb_2);
  // The port was never opened, so Exit makes no serial call at all.
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{}));
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
