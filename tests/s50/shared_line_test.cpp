// The reader sends card frames by itself (the Initiative mode) while the
// program's commands run.  Every kind of reply, with a card frame just
// before it, just after it, on both sides, or split between a receiver
// tick and the exchange, is judged as it is alone, and each card frame is
// logged once and whole by the receiver's next tick.
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "link/hf_traffic.h"
#include "reader_window_fixture.h"
#include "tests/support/around_a_reply.h"
#include "tests/support/log_lines.h"

namespace {

using s50_test::click;
using s50_test::reader_window;

// The cards the reader presents in these rows; the polled card is another
// (4B0F2A91).  A card whose first byte is 00 sends a frame that begins as
// a reply does (02 00), so only what follows it tells the two apart.
struct presented_card {
  sim::frame frame;
  std::string number;
};
const presented_card cards_presented[] = {
    {sim::hex("02 11 22 33 44 55 03"), "44332211"},
    {sim::hex("02 00 22 33 44 55 03"), "44332200"},
};

using test_support::every_placement;
using test_support::name_of;
using test_support::placement;

class shared_line : public reader_window {
 protected:
  void SetUp() override {
    reader_window::SetUp();
    card.set_initiative(true);
    // The card's own answer, with what the rows put around it.
    line.on_frame([this](const sim::frame& command) -> std::optional<sim::reply> {
      std::optional<sim::reply> r = card.respond(command);
      if (!r) return r;
      sim::frame bytes = ahead;
      bytes.insert(bytes.end(), r->bytes.begin(), r->bytes.end());
      bytes.insert(bytes.end(), behind.begin(), behind.end());
      r->bytes = bytes;
      ahead.clear();
      behind.clear();
      return r;
    });
  }

  // What a reply came to, card lines left out: the log, the boxes, the
  // window's flags.
  std::string outcome() {
    std::ostringstream out;
    for (const std::string& l : log_lines()) {
      if (l.rfind(presented.number, 0) != 0) out << l << "|";
    }
    for (const auto& m : messages) out << "box " << m.title << ": " << m.text << "|";
    out << "mode " << window->il_mode << " key " << window->ib_key << " beep " << window->ib_beep
        << " receiver " << window->iuo_zd->running();
    return out.str();
  }

  int presented_lines() {
    int n = 0;
    for (const std::string& l : log_lines()) {
      n += l == test_support::scan_line(presented.number, "\t\t") ? 1 : 0;
    }
    return n;
  }

  presented_card presented = cards_presented[0];
  sim::frame ahead;
  sim::frame behind;
};

struct exchange {
  const char* name;
  // Brings a new window to where the exchange is made.
  std::function<void()> prepare;
  std::function<void()> act;
};

TEST_F(shared_line, ACardFrameAroundAnyReplyIsLoggedOnceAndTheReplyJudgedWithoutIt) {
  const exchange exchanges[] = {
      {"Read Blocks' block read",
       [&] {
         open_window();
         open_port();
       },
       [&] { click(s50().cb_14); }},
      {"the Beep box's acknowledgement",
       [&] {
         open_window();
         open_port();
       },
       [&] { click(window->tp_1.cbx_1); }},
      {"Open's configuration read-back", [&] { open_window(); }, [&] { click(window->tp_1.cb_1); }},
      {"a polling tick's reply",
       [&] {
         open_window();
         open_port();
         click(s50().cb_3);
       },
       [&] { tick(); }},
  };
  // Every row starts from the same reader: Initiative on, its beep on.
  const auto fresh = [&](const exchange& e) {
    card.set_initiative(true);
    card.set_keying(false);
    card.set_beep(true);
    e.prepare();
    window->mle_1.set_text("");
    messages.clear();
  };
  for (const exchange& e : exchanges) {
    // The reply alone.
    fresh(e);
    e.act();
    const std::string alone = outcome();
    ASSERT_EQ(presented_lines(), 0);

    // A split frame is cut after its start byte, or after three.
    struct row {
      presented_card card;
      placement where;
      std::size_t split;
    };
    std::vector<row> rows;
    for (const presented_card& c : cards_presented) {
      for (const placement p : every_placement) {
        const bool split = p == placement::split_by_a_tick || p == placement::split_by_the_reply;
        rows.push_back({c, p, split ? 3u : 0u});
        if (split) rows.push_back({c, p, 1});
      }
    }
    for (const row& r : rows) {
      const placement p = r.where;
      presented = r.card;
      SCOPED_TRACE(std::string(e.name) + ", card " + presented.number + " " + name_of(p) +
                   (r.split > 0 ? ", cut after byte " + std::to_string(r.split) : ""));
      fresh(e);
      const sim::frame& f = presented.frame;
      const auto cut = static_cast<std::ptrdiff_t>(r.split);
      const sim::frame head(f.begin(), f.begin() + cut);
      const sim::frame tail(f.begin() + cut, f.end());
      int frames = 1;
      switch (p) {
        case placement::before: ahead = f; break;
        case placement::after: behind = f; break;
        case placement::both_sides:
          ahead = f;
          behind = f;
          frames = 2;
          break;
        case placement::split_by_a_tick:
          // The receiver ticks while the frame is on its way.
          if (window->iuo_zd->running()) {
            arrive(head);
            receiver_tick();
          } else {
            ahead = head;
          }
          ahead.insert(ahead.end(), tail.begin(), tail.end());
          break;
        case placement::split_by_the_reply: behind = head; break;
      }
      e.act();
      EXPECT_EQ(outcome(), alone) << "the reply is judged as alone";
      if (p == placement::split_by_the_reply) arrive(tail);
      receiver_tick();
      EXPECT_EQ(presented_lines(), frames) << window->mle_1.text();
      receiver_tick();
      EXPECT_EQ(presented_lines(), frames) << "logged once";
    }
  }
}

// Keying from Initiative reads two replies; the card that comes with the
// first shows, and the switch is made.
TEST_F(shared_line, ACardFrameAheadOfTheFirstReplyOfAModeSwitchShows) {
  open_port();
  ASSERT_EQ(window->il_mode, 2);
  window->mle_1.set_text("");
  ahead = presented.frame;
  click(s50().rb_3);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->il_mode, 3);
  receiver_tick();
  EXPECT_EQ(presented_lines(), 1);
}

// Passive to Initiative: the reader acknowledges and sends its first card
// frame at once; the piece of it that comes with the acknowledgement is no
// part of the reply, and the receiver that the switch starts logs it.
TEST_F(shared_line, ACardFrameBegunRightAfterTheSwitchToInitiativeShows) {
  for (const presented_card& c : cards_presented) {
    for (const std::ptrdiff_t cut : {1, 2, 3}) {
      SCOPED_TRACE("card " + c.number + " cut after byte " + std::to_string(cut));
      presented = c;
      card.set_initiative(false);
      open_window();
      open_port();
      ASSERT_EQ(window->il_mode, 1);
      window->mle_1.set_text("");
      messages.clear();
      const sim::frame& f = presented.frame;
      behind.assign(f.begin(), f.begin() + cut);
      click(s50().rb_2);
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(window->il_mode, 2);
      arrive(sim::frame(f.begin() + cut, f.end()));
      receiver_tick();
      EXPECT_EQ(presented_lines(), 1) << window->mle_1.text();
    }
  }
}

// A long run: polling at 0.25 s in the Initiative mode, the receiver ticking
// every 0.5 s, while the reader sends card frames by itself at random
// moments, many of them while a poll's exchange runs.  The ticks come back
// to back (the code they run is the same); every card frame is logged once,
// and every poll's reply is logged.
TEST_F(shared_line, ALongRunLosesNoCardFrameAndNoPollReply) {
  constexpr int poll_ticks = 400;
  constexpr int frames = 150;
  open_port();
  ASSERT_EQ(window->il_mode, 2);
  s50().ddlb_12.select_item(1);
  click(s50().cb_3);
  ASSERT_EQ(window->iuo_time->interval(), 0.25);
  window->mle_1.set_text("");

  // Card numbers of their own, one a frame; every fifth begins with the
  // byte 00, so that its frame also reads as the start of a reply.  The
  // reader sends them at random moments, as cards come, from its own
  // thread.
  std::vector<sim::frame> cards;
  std::vector<std::string> numbers;
  for (int i = 0; i < frames; ++i) {
    const auto b = [&](int shift) { return static_cast<std::uint8_t>((i >> shift) & 0xFF); };
    if (i % 5 == 0) {
      cards.push_back({0x02, 0x00, b(4), b(0), 0xA5, 0x55, 0x03});
    } else {
      cards.push_back(
          {0x02, static_cast<std::uint8_t>(0xC0 | (i & 0x0F)), b(4), b(12), 0xA5, 0x55, 0x03});
    }
    const sim::frame& f = cards.back();
    numbers.push_back(sim::to_hex({f[4], f[3], f[2], f[1]}));
  }
  std::thread reader_side([&] {
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> gap_us(0, 16000);
    for (const sim::frame& f : cards) {
      std::this_thread::sleep_for(std::chrono::microseconds(gap_us(random)));
      line.send(f);
    }
  });

  const auto start = std::chrono::steady_clock::now();
  std::size_t met_by_polls = 0;
  for (int t = 1; t <= poll_ticks; ++t) {
    tick();
    if (t % 2 == 0) {
      met_by_polls += reader_link::hf_line().card_frames_waiting();
      receiver_tick();
    }
  }
  reader_side.join();
  ASSERT_TRUE(line.wait_sent(std::chrono::seconds(10)));
  receiver_tick();
  receiver_tick();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::map<std::string, int> logged;
  int polls = 0;
  for (const std::string& l : log_lines()) {
    if (l == test_support::scan_line("4B0F2A91", "\t\t")) {
      ++polls;
    } else {
      ++logged[l.substr(0, 8)];
    }
  }
  int once = 0;
  for (const std::string& n : numbers) {
    EXPECT_EQ(logged[n], 1) << n;
    once += logged[n] == 1 ? 1 : 0;
  }
  EXPECT_EQ(logged.size(), numbers.size()) << "no line from a piece of a frame";
  EXPECT_EQ(polls, poll_ticks);
  std::printf(
      "long run: %d poll ticks and %d receiver ticks in %.2f s; %d of %d card frames "
      "logged once (%zu of them met by a poll's exchange), %d of %d poll replies "
      "logged\n",
      poll_ticks, poll_ticks / 2 + 2, seconds, once, frames, met_by_polls, polls, poll_ticks);
}

}  // namespace
