// The scan-mode buttons against the simulated reader: the frames of each
// switch, the state an acknowledgement records, and what a refusal leaves.
#include <mutex>

#include "reader_window_fixture.h"

namespace {

using namespace std::chrono_literals;
using s50_test::click;
using s50_test::command_failure;
using s50_test::message;
using s50_test::reader_window;
using strings = std::vector<std::string>;

// The strings must match what sim::to_hex prints, since frames_sent() is compared with them as
// text. In each, the byte before the closing 03 is the XOR of the bytes after the leading 02: here
// 00 ^ 02 ^ 0D ^ 01 = 0E, so changing a data byte means changing that one too.
const char* const keying_on = "0200020D010E03";
const char* const keying_off = "0200020D020D03";  // sent from the text "0200020d020D03"
const char* const initiative_on = "0200020F010C03";
const char* const initiative_off = "0200020F020F03";

// The values are compared directly with the window's il_mode, so they must keep these numbers.
enum mode { passive = 1, initiative = 2, keying = 3 };

const char* name_of(mode m) {
  switch (m) {
    case passive: return "Passive";
    case initiative: return "Initiative";
    case keying: return "Keying";
  }
  return "?";
}

// What the window must show once a click has been handled; checked names the one button that
// carries the mark, and the other two must be clear.
struct after {
  std::int32_t il_mode;
  bool ib_key;
  bool receiver;
  mode checked;
};

// One switch: the button clicked, the mode it starts from, the frames expected in sending order,
// and the state left behind.
struct row {
  mode click;
  mode from;
  strings frames;
  after state;
};

class scan_modes : public reader_window {
 protected:
  // Needs an open window. The reference dies with that window, so fetch it again after enter(),
  // which builds a new one.
  runtime::radio_button& button(mode m) {
    auto& p = page();
    return m == passive ? p.rb_1 : m == initiative ? p.rb_2 : p.rb_3;
  }

  // Brings the window into mode m the way a user does, the reader agreeing.
  void enter(mode m) {
    // The reader forgets what an earlier row switched on.
    card.set_initiative(false);
    card.set_keying(false);
    messages.clear();
    // open_port() alone would reuse a window left by the previous row; this call closes that one
    // and its port first, so the mode starts afresh.
    open_window();
    open_port();
    if (m != passive) click(button(m));
    ASSERT_EQ(window->il_mode, m);
    ASSERT_TRUE(messages.empty());
    // Drops the frames that entering the mode sent, so frames_sent() later shows the tested click
    // alone.
    line.clear_received();
  }

  void expect_state(const after& a) {
    EXPECT_EQ(window->il_mode, a.il_mode);
    EXPECT_EQ(window->ib_key, a.ib_key);
    EXPECT_EQ(window->iuo_zd->running(), a.receiver);
    // The interval is checked only while the receiver runs; a stopped one may hold any value.
    if (a.receiver) {
      EXPECT_EQ(window->iuo_zd->interval(), 0.5);
    }
    for (mode m : {passive, initiative, keying}) {
      EXPECT_EQ(button(m).checked(), m == a.checked) << name_of(m) << " button";
    }
  }

  void run(const row& r, bool refused) {
    SCOPED_TRACE(std::string(name_of(r.click)) + " from " + name_of(r.from));
    enter(r.from);
    replies = refused ? reader_reply::failure : reader_reply::from_the_card;
    click(button(r.click));
    replies = reader_reply::from_the_card;
    EXPECT_EQ(frames_sent(), r.frames);
    EXPECT_EQ(messages, refused ? std::vector<message>{command_failure} : std::vector<message>{});
    expect_state(r.state);
    if (r.state.receiver) {
      // The mode in force shows the cards the reader sends by itself.
      window->mle_1.set_text("");
      arrive(card.card_frame());
      receiver().timer();
      ASSERT_EQ(log_lines().size(), 1u);
      EXPECT_EQ(log_lines()[0].substr(0, 8), "912A0F4B");
    }
  }
};

TEST_F(scan_modes, AnAcknowledgedSwitchRecordsTheNewMode) {
  // The new mode's on frame goes out before the old mode's off frame, and clicking the current
  // mode sends its frame again.
  const row rows[] = {
      {keying, passive, {keying_on}, {3, true, true, keying}},
      {keying, initiative, {keying_on, initiative_off}, {3, true, true, keying}},
      {keying, keying, {keying_on}, {3, true, true, keying}},
      {initiative, passive, {initiative_on}, {2, false, true, initiative}},
      {initiative, keying, {initiative_on, keying_off}, {2, false, true, initiative}},
      {initiative, initiative, {initiative_on}, {2, false, true, initiative}},
      {passive, passive, {initiative_off}, {1, false, false, passive}},
      {passive, initiative, {initiative_off}, {1, false, false, passive}},
      {passive, keying, {initiative_off, keying_off}, {1, false, false, passive}},
  };
  for (const auto& r : rows) run(r, false);
}

// After a refusal the check mark returns to the mode still in force, also
// when the clicked button was that mode's own, and that mode's receiver and
// ib_key with it; the frames the switch sent before the refusal stay sent.
TEST_F(scan_modes, ARefusedSwitchKeepsTheModeInForceChecked) {
  const row rows[] = {
      {keying, passive, {keying_on}, {1, false, false, passive}},
      {keying, initiative, {keying_on, initiative_off}, {2, false, true, initiative}},
      {keying, keying, {keying_on}, {3, true, true, keying}},
      {initiative, passive, {initiative_on}, {1, false, false, passive}},
      {initiative, keying, {initiative_on, keying_off}, {3, true, true, keying}},
      {initiative, initiative, {initiative_on}, {2, false, true, initiative}},
      {passive, passive, {initiative_off}, {1, false, false, passive}},
      {passive, initiative, {initiative_off}, {2, false, true, initiative}},
      {passive, keying, {initiative_off, keying_off}, {3, true, true, keying}},
  };
  for (const auto& r : rows) run(r, true);
}

TEST_F(scan_modes, OnlyTheReplyToTheLastFrameIsJudged) {
  const sim::frame ack = sim::hex("02 00 02 00 80 82 03");
  const sim::frame refusal = sim::hf_frame(0x01, {0x81});
  struct judged {
    const char* name;
    sim::frame first_reply;
    sim::frame second_reply;
    bool acknowledged;
  } const rows[] = {
      {"a refused first frame does not count", refusal, ack, true},
      {"an acknowledged first frame does not count", ack, refusal, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    enter(initiative);
    messages.clear();
    line.answer(sim::hex(keying_on), {r.first_reply, 0ms});
    line.answer(sim::hex(initiative_off), {r.second_reply, 0ms});
    click(button(keying));
    EXPECT_EQ(frames_sent(), (strings{keying_on, initiative_off}));
    EXPECT_EQ(window->il_mode, r.acknowledged ? 3 : 2);
    // Refused, Initiative stays in force with its receiver.
    EXPECT_TRUE(window->iuo_zd->running());
    EXPECT_EQ(messages.empty(), r.acknowledged);
  }
}

TEST_F(scan_modes, KeyingFromInitiativeSendsTheOffFrameOnlyAfterTheFirstReply) {
  enter(initiative);
  // What crossed the line, in order: "> " the program wrote, "< " the
  // reader answered.
  std::mutex trace_mutex;
  strings trace;
  line.set_monitor([&](sim::scripted_reader::direction d, const sim::frame& bytes) {
    const std::string mark = d == sim::scripted_reader::direction::received ? "> " : "< ";
    std::lock_guard lock(trace_mutex);
    // Successive pieces in one direction are joined into one entry. An off frame sent before the
    // first reply would therefore be appended to the on frame's entry and fail the comparison.
    if (trace.empty() || trace.back().rfind(mark, 0) != 0) trace.push_back(mark);
    trace.back() += sim::to_hex(bytes);
  });
  // A slow reader: the off frame must still wait for its first reply.
  card.set_reply_delay(100ms);
  click(button(keying));
  // Removed before trace is read without the lock, and before the locals the callback refers to go
  // away.
  line.set_monitor(nullptr);
  const std::string ack = "02000200808203";
  EXPECT_EQ(trace, (strings{std::string("> ") + keying_on, "< " + ack,
                            std::string("> ") + initiative_off, "< " + ack}));
  EXPECT_EQ(window->il_mode, 3);
  EXPECT_TRUE(messages.empty());
}

TEST_F(scan_modes, NoByteWaitingGivesTheBoxWithoutARead) {
  enter(passive);
  replies = reader_reply::none;
  click(button(initiative));
  EXPECT_EQ(messages, std::vector<message>{command_failure});
  expect_state({1, false, false, passive});
}

// The reader sends a card frame by itself just behind its answer: the
// answer is judged without it.
TEST_F(scan_modes, AnAcknowledgementWithACardFrameBehindItIsOne) {
  enter(passive);
  line.answer(sim::hex(initiative_on),
              {sim::hex("02 00 02 00 80 82 03 02 4B 0F 2A 91 F5 03"), 0ms});
  click(button(initiative));
  EXPECT_TRUE(messages.empty());
  expect_state({2, false, true, initiative});
}

}  // namespace
