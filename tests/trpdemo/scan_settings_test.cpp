// Read Only and Read/Write, the scan kind list, the page list and the Beep
// box: the configuration byte each sends and the controls and receiver
// after it.
#include "tests/support/dropdown_choice.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using ScanSettings = trpdemo_window;

TEST_F(ScanSettings, EachSettingSendsTheWholeConfigurationByte) {
  trpdemo::w_main& w = open_port();

  click(w.rb_1);
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"0501A1A5"}));
  EXPECT_EQ(reader.scan_config(), 0xA1);
  EXPECT_EQ(w.il_mode, 2);
  EXPECT_TRUE(w.iuo->running());
  EXPECT_EQ(w.iuo->interval(), 1.0);
  EXPECT_TRUE(w.ddlb_3.isEnabled());
  EXPECT_FALSE(w.cb_5.enabled());
  EXPECT_TRUE(w.cb_3.enabled());

  struct {
    const char* name;
    std::function<void()> act;
    const char* frame;
    std::int32_t il_mode;
  } const steps[] = {
      {"Beep unticked", [&] { click(w.cbx_3); }, "05012125", 2},
      {"Continuous Scan", [&] { choose(w.ddlb_3, 2); }, "05016165", 3},
      // With the keys every page on the way would send its own byte.
      {"page 17", [&] { test_support::choose_with_mouse(w.ddlb_4, 17); }, "05017175", 3},
      {"Read Only again", [&] { click(w.rb_1); }, "05017175", 3},
      {"Beep ticked", [&] { click(w.cbx_3); }, "0501F1F5", 3},
      {"Button Scan", [&] { choose(w.ddlb_3, 1); }, "0501B1B5", 2},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    line.clear_received();
    s.act();
    EXPECT_EQ(frames_sent(), (std::vector<std::string>{s.frame}));
    EXPECT_EQ(w.il_mode, s.il_mode);
    EXPECT_TRUE(w.iuo->running());
  }
  EXPECT_EQ(reader.scan_config(), 0xB1);

  line.clear_received();
  click(w.rb_2);
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"05010004"}));
  EXPECT_EQ(reader.scan_config(), 0x00);
  EXPECT_EQ(w.il_mode, 1);
  EXPECT_FALSE(w.iuo->running());
  EXPECT_FALSE(w.ddlb_3.isEnabled());
  EXPECT_TRUE(w.cb_5.enabled());
  EXPECT_FALSE(w.cb_3.enabled());

  line.clear_received();
  click(w.rb_2);
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"05010004"})) << "sent again";

  line.clear_received();
  choose(w.ddlb_4, 3);
  click(w.cbx_3);
  EXPECT_TRUE(line.received().empty()) << "page and beep in Read/Write send nothing";
  EXPECT_EQ(w.is_page, "03");
  EXPECT_FALSE(w.ib_beep);
  EXPECT_TRUE(messages.empty());
}

// A setting that got no answer, from a silent reader or through a port
// that is not open, was not made: "Connection Fail!", as for the reader's
// failure answer, and the controls stay as they were.
class NoAnswer : public trpdemo_window, public testing::WithParamInterface<bool> {};

TEST_P(NoAnswer, ASettingThatGotNoAnswerIsNotDone) {
  const bool closed = GetParam();
  const std::vector<message> connection_fail{{"Error", "Connection Fail!"}};
  trpdemo::w_main& w = open_port();
  if (closed) click(w.cb_1);
  line.on_frame(nullptr);

  click(w.rb_1);
  EXPECT_EQ(messages, connection_fail) << "Read Only";
  EXPECT_FALSE(w.iuo->running());
  EXPECT_TRUE(w.cb_5.enabled());
  EXPECT_FALSE(w.cb_3.enabled()) << "no EXCEL Wedge to type from a port that is not scanning";

  // Scanning, as the reader agreed before it fell silent.
  reader.attach(line);
  if (closed) click(w.cb_1);
  click(w.rb_1);
  if (closed) click(w.cb_1);
  line.on_frame(nullptr);
  const bool receiving = w.iuo->running();
  for (const auto& [name, act] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"Read/Write", [&] { click(w.rb_2); }},
           {"the scan kind list", [&] { choose(w.ddlb_3, 2); }},
           {"the Beep box", [&] { click(w.cbx_3); }},
       }) {
    SCOPED_TRACE(name);
    messages.clear();
    act();
    EXPECT_EQ(messages, connection_fail);
    EXPECT_EQ(w.iuo->running(), receiving);
    EXPECT_FALSE(w.cb_5.enabled()) << "still scanning";
    EXPECT_TRUE(w.ddlb_3.isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(SilentOrClosed, NoAnswer, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "ThePortClosed" : "ASilentReader");
                         });

}  // namespace
