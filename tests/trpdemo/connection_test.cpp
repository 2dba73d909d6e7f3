// "Open port": the connection test that follows the opening.  Only the
// exact answer "000000" keeps the port open; anything else closes it again
// with "Connection Fail!".
#include "link/guo.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using Connection = trpdemo_window;

TEST_F(Connection, OnlyTheExactAnswerPasses) {
  struct {
    const char* name;
    std::optional<const char*> answer;  // nullopt: the reader keeps silent
    bool passes;
  } const cases[] = {
      {"the answer 000000", "00 00 00", true},
      {"eight zeros", "00 00 00 00", false},
      {"four zeros", "00 00", false},
      {"the byte 03, which reads as no reply", "03", false},
      {"the error reply", "01 00 01", false},
      {"silence", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open_window();
    line.clear_received();
    messages.clear();
    if (c.answer) {
      line.answer(sim::hex("000000"), {sim::hex(*c.answer), 0ms});
    } else {
      line.on_frame(nullptr);
    }

    click(window->cb_1);

    EXPECT_EQ(window->ib_open, c.passes);
    if (c.passes) {
      EXPECT_EQ(window->cb_1.text(), "Close Port");
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(frames_sent(), (std::vector<std::string>{"000000", "070007"}));
    } else {
      EXPECT_EQ(window->cb_1.text(), "Open port");
      EXPECT_EQ(messages, (std::vector<message>{{"Error", "Connection Fail!"}}));
      EXPECT_EQ(frames_sent(), (std::vector<std::string>{"000000"})) << "no read-back";
      // Closed again: it opens for anyone.
      EXPECT_EQ(reader_link::guo->u232_open(port), 0);
    }
    reader_link::guo->u232_close(port);
    reader.attach(line);
  }
}

TEST_F(Connection, ASecondTryRunsTheWholeSequenceAgain) {
  open_window();
  line.answer(sim::hex("000000"), {sim::hex("0000"), 0ms});
  click(window->cb_1);
  ASSERT_FALSE(window->ib_open);
  click(window->cb_1);
  EXPECT_TRUE(window->ib_open);
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"000000", "000000", "070007"}));
}

TEST_F(Connection, ClosePortStopsTheReceiverAndDisablesTheWedge) {
  // A1 is 80 + 20 + 01: beep, scanning with Button Scan, page 01. The receiver and the wedge are
  // therefore on before the close.
  trpdemo::w_main& w = open_port(0xA1);
  ASSERT_TRUE(w.iuo->running());
  ASSERT_TRUE(w.cb_3.enabled());
  click(w.cb_1);
  EXPECT_FALSE(w.ib_open);
  // The text after a close has a capital P, unlike the "Open port" of a new window.
  EXPECT_EQ(w.cb_1.text(), "Open Port");
  EXPECT_FALSE(w.iuo->running());
  EXPECT_FALSE(w.cb_3.enabled());
  // The scanning settings stay as the reader reported them.
  EXPECT_TRUE(w.rb_1.checked());
  EXPECT_EQ(w.il_mode, 2);
  EXPECT_FALSE(w.cb_5.enabled());
  EXPECT_EQ(reader_link::guo->u232_open(port), 0) << "the port is closed";
  EXPECT_TRUE(line.received().empty()) << "closing sends nothing";
}

}  // namespace
