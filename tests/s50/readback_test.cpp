// The configuration read-back that Open ends with, the Beep box, and the
// reply reader they share, against the simulated reader.
#include "link/guo.h"
#include "reader_window_fixture.h"

namespace {

using namespace std::chrono_literals;
using s50_test::click;
using s50_test::command_failure;
using s50_test::message;
using s50_test::reader_window;
using strings = std::vector<std::string>;

// Start byte 02, length 0001, command 83, check 82 and end byte 03. The check is the XOR of the
// bytes between start and check: 00, 01 and 83 give 82.
const char* const request = "020001838203";
const char* const initiative_off = "0200020F020F03";

// The reader's answer to the request: status 00, four bytes of its own,
// then the Initiative, Keying and beep settings as bytes 9, 10 and 11.
sim::frame configuration(std::uint8_t initiative, std::uint8_t keying, std::uint8_t beep) {
  // Start byte, two length bytes and the status fill bytes 1 to 4 and the four fixed ones 5 to 8,
  // which puts the settings at 9 to 11.
  return sim::hf_frame(0x00, {0x56, 0x31, 0x2E, 0x30, initiative, keying, beep});
}

// The states that a read-back can change, gathered so that a row can give the expected result in
// one line.
struct shown {
  bool beep_box;
  int mode_button;  // 1 Passive, 2 Initiative, 3 Keying
  std::int32_t il_mode;
  bool ib_key;
  bool receiver;
};

class readback : public reader_window {
 protected:
  shown what_is_shown() {
    auto& p = page();
    // Gives 0 when no button is checked, which matches none of the expected modes.
    const int button = p.rb_1.checked() ? 1 : p.rb_2.checked() ? 2 : p.rb_3.checked() ? 3 : 0;
    return {window->tp_1.cbx_1.checked(), button, window->il_mode, window->ib_key,
            window->iuo_zd->running()};
  }
  void expect_shown(const shown& s) {
    const shown now = what_is_shown();
    EXPECT_EQ(now.beep_box, s.beep_box);
    EXPECT_EQ(window->ib_beep, s.beep_box) << "ib_beep follows the box";
    EXPECT_EQ(now.mode_button, s.mode_button);
    EXPECT_EQ(now.il_mode, s.il_mode);
    EXPECT_EQ(now.ib_key, s.ib_key);
    EXPECT_EQ(now.receiver, s.receiver);
    // The interval counts only while the receiver runs; a stopped one is not asked for it.
    if (s.receiver) {
      EXPECT_EQ(window->iuo_zd->interval(), 0.5);
    }
  }
};

TEST_F(readback, ConfigurationPairsSetBeepModeAndReceiver) {
  // A setting is on only when its byte is exactly 01, and a byte that did not arrive counts as
  // off. Keying wins over Initiative: with both on, the mode becomes 3 and a second frame switches
  // Initiative off. Either of the two starts the receiver, but only Keying sets ib_key.
  struct row {
    const char* name;
    sim::frame reply;
    strings frames;
    shown after;
  } const rows[] = {
      {"beep on, Passive", configuration(0, 0, 1), {request}, {true, 1, 1, false, false}},
      {"Initiative alone", configuration(1, 0, 0), {request}, {false, 2, 2, false, true}},
      {"Keying and beep", configuration(0, 1, 1), {request}, {true, 3, 3, true, true}},
      {"both modes: Initiative is switched off",
       configuration(1, 1, 1),
       {request, initiative_off},
       {true, 3, 3, true, true}},
      {"a pair other than 01 is off",
       configuration(2, 0xFF, 0x10),
       {request},
       {false, 1, 1, false, false}},
      {"the acknowledgement alone: 7 bytes",
       sim::hex("02 00 02 00 80 82 03"),
       {request},
       {false, 1, 1, false, false}},
      {"8 bytes", sim::hex("02 00 05 00 56 31 2E 30"), {request}, {false, 1, 1, false, false}},
      {"9 bytes: no beep pair, Initiative set",
       sim::hex("02 00 05 00 56 31 2E 30 01"),
       {request},
       {false, 2, 2, false, true}},
      {"10 bytes: Keying set",
       sim::hex("02 00 05 00 56 31 2E 30 00 01"),
       {request},
       {false, 3, 3, true, true}},
      {"only the settings count, not status or check",
       sim::hex("FF FF FF 01 00 00 00 00 00 00 01 77"),
       {request},
       {true, 1, 1, false, false}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    open_window();
    // Drops what opening the window may have left, so the frames compared below come from this
    // click.
    line.clear_received();
    // The answer is tied to the request's bytes and must be registered before the click, which
    // sends the request and reads the reply.
    line.answer(sim::hex(request), {r.reply, 0ms});
    click(window->tp_1.cb_1);
    EXPECT_EQ(frames_sent(), r.frames);
    expect_shown(r.after);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(readback, NoReplyKeepsWhatWasShown) {
  open_window();
  replies = reader_reply::none;
  // A state the read-back would change if it had an answer.
  window->tp_1.cbx_1.set_checked(false);
  window->ib_beep = false;
  page().check_scan_mode(3);
  window->il_mode = 3;
  window->ib_key = true;
  line.clear_received();
  click(window->tp_1.cb_1);
  EXPECT_TRUE(window->ib_open);
  EXPECT_EQ(frames_sent(), strings{request});
  expect_shown({false, 3, 3, true, false});
  EXPECT_TRUE(messages.empty());
}

TEST_F(readback, PassiveReportedLeavesAReceiverRunningAndKeyingFlagAsTheyWere) {
  open_window();
  window->ib_key = true;
  // Flag and receiver are switched on beforehand, because a Passive answer sets the mode to 1 but
  // neither clears the flag nor stops the receiver.
  window->iuo_zd->start(0.5);
  line.answer(sim::hex(request), {configuration(0, 0, 1), 0ms});
  click(window->tp_1.cb_1);
  expect_shown({true, 1, 1, true, true});
}

TEST_F(readback, BeepBoxSwitchesTheReadersBeepOnItsAcknowledgement) {
  open_port();
  ASSERT_TRUE(window->tp_1.cbx_1.checked());
  click(window->tp_1.cbx_1);
  // The setting after 0E is 02 for off; the click below sends 01 for on, and the check byte
  // changes with it from 0E to 0D.
  EXPECT_EQ(frames_sent(), strings{"0200020E020E03"});
  EXPECT_FALSE(window->tp_1.cbx_1.checked());
  EXPECT_FALSE(window->ib_beep);
  // This is the simulated reader's own state, so the command took effect there and not just in the
  // window.
  EXPECT_FALSE(card.beep());

  line.clear_received();
  click(window->tp_1.cbx_1);
  EXPECT_EQ(frames_sent(), strings{"0200020E010D03"});
  EXPECT_TRUE(window->tp_1.cbx_1.checked());
  EXPECT_TRUE(window->ib_beep);
  EXPECT_TRUE(card.beep());
  EXPECT_TRUE(messages.empty());
}

TEST_F(readback, AnythingButTheAcknowledgementFlipsTheBeepBoxBack) {
  struct row {
    const char* name;
    std::optional<sim::frame> reply;  // none: silence
  } const rows[] = {
      {"no reply", std::nullopt},
      {"the acknowledgement and one byte more", sim::hex("02 00 02 00 80 82 03 00")},
      {"the acknowledgement cut short", sim::hex("02 00 02 00 80 82")},
      {"the reader's failure", sim::hf_frame(0x01, {0x81})},
  };
  open_port();
  for (const bool was_checked : {true, false}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.name) + (was_checked ? ", box checked" : ", box clear"));
      window->tp_1.cbx_1.set_checked(was_checked);
      window->ib_beep = was_checked;
      messages.clear();
      line.clear_received();
      replies = r.reply ? reader_reply::from_the_card : reader_reply::none;
      if (r.reply) line.answer_any({*r.reply, 0ms});
      click(window->tp_1.cbx_1);
      EXPECT_EQ(frames_sent(), strings{was_checked ? "0200020E020E03" : "0200020E010D03"});
      EXPECT_EQ(messages, std::vector<message>{command_failure});
      EXPECT_EQ(window->tp_1.cbx_1.checked(), was_checked);
      EXPECT_EQ(window->ib_beep, was_checked);
      // Whatever the reply left unread is not for the next command.
      reader_link::guo->u232_read(port, std::string(64, ' '), 64);
    }
  }
}

TEST_F(readback, BeepBoxWithThePortClosedFails) {
  open_window();
  click(window->tp_1.cbx_1);
  EXPECT_EQ(messages, std::vector<message>{command_failure});
  EXPECT_TRUE(window->tp_1.cbx_1.checked());
  EXPECT_TRUE(window->ib_beep);
  // With the port closed the command fails before anything reaches the line, and the box flips
  // back as it does after a bad reply.
  EXPECT_TRUE(line.received().empty());
}

TEST_F(readback, ReplyReaderTakesEveryWaitingByteWhateverTheCount) {
  open_port();
  arrive(sim::hex("02 00 02 00 80 82 03"));
  EXPECT_EQ(window->wf_getre(0), "");
  EXPECT_EQ(window->wf_getre(-1), "");
  EXPECT_EQ(waiting(), 7) << "nothing was read";
  EXPECT_EQ(window->wf_getre(3), "002000002000128130003");
  EXPECT_EQ(waiting(), 0);
}

}  // namespace
