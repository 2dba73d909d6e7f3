// The reader's error reply to each command the window sends, and what the
// user then sees and what stays as it was.
#include <QTest>
#include <functional>

#include "link/guo.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using ErrorReply = trpdemo_window;

TEST_F(ErrorReply, EachCommandShowsItsMessageAndChangesNoControl) {
  struct {
    const char* name;
    std::uint8_t config;  // the reader's configuration at Open port
    std::function<void(trpdemo::w_main&)> act;
    const char* text;
    std::function<void(const trpdemo::w_main&)> check;
  } const cases[] = {
      {"Read Data", 0x01, [&](trpdemo::w_main& w) { click(w.cb_5); }, "Read Data Fail!",
       [&](const trpdemo::w_main& w) {
         EXPECT_EQ(frames_sent(), (std::vector<std::string>{"04010104"})) << "no beep pair";
         EXPECT_EQ(w.mle_1.text(), "");
       }},
      {"Write Data", 0x01,
       [&](trpdemo::w_main& w) {
         QTest::keyClicks(&w.sle_2, "0011223344556677");
         click(w.cb_4);
       },
       "Write Data Fail!", [](const trpdemo::w_main&) {}},
      {"Read Only", 0x01, [&](trpdemo::w_main& w) { click(w.rb_1); }, "Connection Fail!",
       [](const trpdemo::w_main& w) {
         EXPECT_EQ(w.il_mode, 2) << "set before sending";
         EXPECT_FALSE(w.iuo->running());
         EXPECT_TRUE(w.cb_5.enabled());
         EXPECT_FALSE(w.cb_3.enabled());
         EXPECT_FALSE(w.ddlb_3.isEnabled());
       }},
      {"Read/Write", 0xA1, [&](trpdemo::w_main& w) { click(w.rb_2); }, "Connection Fail!",
       [](const trpdemo::w_main& w) {
         EXPECT_EQ(w.il_mode, 2);
         EXPECT_TRUE(w.iuo->running());
         EXPECT_FALSE(w.cb_5.enabled());
         EXPECT_TRUE(w.cb_3.enabled());
       }},
      {"scan kind", 0xA1, [&](trpdemo::w_main& w) { choose(w.ddlb_3, 2); }, "Connection Fail!",
       [](const trpdemo::w_main& w) {
         EXPECT_EQ(w.il_mode, 3) << "set before sending";
         EXPECT_TRUE(w.iuo->running());
       }},
      {"page", 0xA1, [&](trpdemo::w_main& w) { choose(w.ddlb_4, 2); }, "Connection Fail!",
       [](const trpdemo::w_main& w) {
         EXPECT_EQ(w.is_page, "02");
         EXPECT_EQ(w.il_mode, 2);
       }},
      {"Beep", 0xA1, [&](trpdemo::w_main& w) { click(w.cbx_3); }, "Connection Fail!",
       [](const trpdemo::w_main& w) {
         EXPECT_FALSE(w.ib_beep);
         EXPECT_FALSE(w.cbx_3.checked()) << "the box stays as the user left it";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trpdemo::w_main& w = open_port(c.config);
    line.answer_any({sim::hex("010001"), 0ms});
    c.act(w);
    EXPECT_EQ(messages, (std::vector<message>{{"Error", c.text}}));
    c.check(w);
    reader_link::guo->u232_close(port);
  }
}

}  // namespace
