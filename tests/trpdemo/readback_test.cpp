// The read-back of the reader's scan configuration after the connection
// test: page, mode, scan kind and beep taken over into the controls, the
// receiver started in the scan modes; and the replies that are refused.
#include "link/guo.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using ReadBack = trpdemo_window;

// What the read-back may change, in the order in which the table rows list it. The mode il_mode is
// 1 for Read/Write, 2 for Button Scan and 3 for Continuous Scan.
struct controls_state {
  bool read_only;  // rb_1 checked (else rb_2)
  std::int32_t il_mode;
  bool kind_list_enabled;
  int kind_item;
  bool read_data_enabled;
  bool beep_ticked;
  bool ib_beep;
  bool receiver_running;
  bool wedge_enabled;
  int page_item;
  const char* is_page;
};

// Compares both the controls and the variables behind them, since a read-back that sets only one
// of the two would show the user something else than what the next command sends.
void expect_state(const trpdemo::w_main& w, const controls_state& s) {
  EXPECT_EQ(w.rb_1.checked(), s.read_only);
  EXPECT_EQ(w.rb_2.checked(), !s.read_only);
  EXPECT_EQ(w.il_mode, s.il_mode);
  EXPECT_EQ(w.ddlb_3.isEnabled(), s.kind_list_enabled);
  EXPECT_EQ(w.ddlb_3.selected_index(), s.kind_item);
  EXPECT_EQ(w.cb_5.enabled(), s.read_data_enabled);
  EXPECT_EQ(w.cbx_3.checked(), s.beep_ticked);
  EXPECT_EQ(w.ib_beep, s.ib_beep);
  EXPECT_EQ(w.iuo->running(), s.receiver_running);
  // The interval counts only while the receiver runs.
  if (s.receiver_running) {
    EXPECT_EQ(w.iuo->interval(), 1.0);
  }
  EXPECT_EQ(w.cb_3.enabled(), s.wedge_enabled);
  EXPECT_EQ(w.ddlb_4.selected_index(), s.page_item);
  EXPECT_EQ(w.is_page, s.is_page);
}

// As the window opens: Read/Write, Button Scan, beep on, page 01.
constexpr controls_state kAtStart{false, 1, false, 1, true, true, true, false, false, 1, "01"};

TEST_F(ReadBack, TheConfigurationByteSetsTheControls) {
  struct {
    const char* name;
    std::uint8_t config;
    controls_state after;
  } const cases[] = {
      {"00: Read/Write, page 0 taken as 01, beep left alone", 0x00, kAtStart},
      {"A1: button scan, beep on, page 01",
       0xA1,
       {true, 2, true, 1, false, true, true, true, true, 1, "01"}},
      {"71: continuous scan, beep off, page 17",
       0x71,
       {true, 3, true, 2, false, false, false, true, true, 17, "17"}},
      {"40: the scan kind bit alone is Read/Write", 0x40, kAtStart},
      {"0B: Read/Write with page 11",
       0x0B,
       {false, 1, false, 1, true, true, true, false, false, 11, "11"}},
      {"32: page field 18 changes nothing", 0x32, kAtStart},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open_window(c.config);
    line.clear_received();
    click(window->cb_1);
    EXPECT_TRUE(window->ib_open) << "a failed read-back leaves the port open";
    EXPECT_EQ(window->cb_1.text(), "Close Port");
    expect_state(*window, c.after);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(frames_sent(), (std::vector<std::string>{"000000", "070007"}))
        << "controls set by the read-back send nothing";
    reader_link::guo->u232_close(port);
  }
}

TEST_F(ReadBack, RefusedRepliesChangeNoControl) {
  // The error text ends with the reply as read, which is 03 for silence. A reply of two bytes is
  // refused without a message.
  struct {
    const char* name;
    std::optional<const char*> reply;  // nullopt: silence
    std::vector<message> messages;
  } const cases[] = {
      {"the error reply", "01 00 01", {{"Error", "Connection Fail!010001"}}},
      {"no reply", std::nullopt, {{"Error", "Connection Fail!03"}}},
      {"a reply of two bytes", "07 01", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A1 would switch to scanning if it were taken over, so the unchanged start state shows that
    // the reply was refused.
    open_window(0xA1);
    messages.clear();
    if (c.reply) {
      line.answer(sim::hex("070007"), {sim::hex(*c.reply), 0ms});
    } else {
      line.on_frame([this](const sim::frame& command) -> std::optional<sim::reply> {
        // Only the read-back goes unanswered. The link test still reaches the reader, without
        // which the port would be closed again.
        if (command[0] == 0x07) return std::nullopt;
        return reader.respond(command);
      });
    }
    click(window->cb_1);
    EXPECT_TRUE(window->ib_open);
    EXPECT_EQ(window->cb_1.text(), "Close Port");
    EXPECT_EQ(messages, c.messages);
    expect_state(*window, kAtStart);
    // Asked once more, the read-back reports the refusal.
    if (c.reply) line.answer(sim::hex("070007"), {sim::hex(*c.reply), 0ms});
    // The result is -1 for the two-byte reply as well, so a caller can tell a refusal that showed
    // no message.
    EXPECT_EQ(window->wf_init(), -1);
    reader_link::guo->u232_close(port);
    // Puts the reader's own answers back in place of the silent handler before the next case.
    reader.attach(line);
  }
}

}  // namespace
