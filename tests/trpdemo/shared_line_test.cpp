// The reader sends its scans by itself (the scanning modes) while the
// program's commands run.  Every kind of reply, with a scan just before it,
// just after it, on both sides, or split between a receiver tick and the
// exchange, is judged as it is alone, and each scan is logged once and
// whole by the receiver's next tick.  In the Read/Write mode the receiver
// does not run, and a scan that came all the same is dropped.
#include <functional>
#include <optional>
#include <sstream>

#include "tests/support/around_a_reply.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using test_support::trpdemo_window;

const std::string scan = "CCCCCCCCCCCCCCCC\r\n";
const std::string logged_scan = "CCCCCCCCCCCCCCCC\thh:mm:ss dd/mm/yyyy";

using test_support::every_placement;
using test_support::name_of;
using test_support::placement;

class SharedLine : public trpdemo_window {
 protected:
  void SetUp() override {
    trpdemo_window::SetUp();
    // The reader's own answer, with what a row puts around the answer to
    // its command.
    line.on_frame([this](const sim::frame& command) -> std::optional<sim::reply> {
      std::optional<sim::reply> r = reader.respond(command);
      if (!r || command.empty() || command[0] != around) return r;
      r->bytes.insert(r->bytes.begin(), ahead.begin(), ahead.end());
      r->bytes.insert(r->bytes.end(), behind.begin(), behind.end());
      ahead.clear();
      behind.clear();
      return r;
    });
  }

  // A new window on a reader holding config; the one before goes with its
  // port closed.
  trpdemo::w_main& fresh(std::uint8_t config, bool open) {
    if (window && window->ib_open) click(window->cb_1);
    reader.set_page_data(1, {0x01, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7});
    trpdemo::w_main& w = open ? open_port(config) : open_window(config);
    window->mle_1.set_text("");
    messages.clear();
    return w;
  }

  // What a reply came to, scans left out: the log, the boxes, the mode and
  // the reader's configuration.
  std::string outcome() {
    std::ostringstream out;
    std::istringstream lines(log());
    for (std::string l; std::getline(lines, l);) {
      if (l.find("CCC") == std::string::npos) out << l << "|";
    }
    for (const auto& m : messages) out << "box " << m.title << ": " << m.text << "|";
    out << "mode " << window->il_mode << " receiver " << window->iuo->running() << " config "
        << int{reader.scan_config()};
    return out.str();
  }

  // Scans logged whole, and lines holding any of a scan's text.
  std::pair<int, int> scans_logged() {
    int whole = 0, any = 0;
    std::istringstream lines(log());
    for (std::string l; std::getline(lines, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      whole += l == logged_scan ? 1 : 0;
      any += l.find("CCC") != std::string::npos ? 1 : 0;
    }
    return {whole, any};
  }

  std::uint8_t around = 0;  // the command whose answer the row surrounds
  std::string ahead;
  std::string behind;
};

struct exchange {
  const char* name;
  std::uint8_t command;
  std::function<void()> prepare;
  std::function<void()> act;
};

TEST_F(SharedLine, AScanAroundAnyReplyIsLoggedOnceAndTheReplyJudgedWithoutIt) {
  constexpr std::uint8_t read_write_page_1 = 0x01;
  constexpr std::uint8_t button_scan_beep_page_1 = 0xA1;
  const exchange exchanges[] = {
      {"Read Data's page read", 0x04, [&] { fresh(read_write_page_1, true); },
       [&] { click(window->cb_5); }},
      {"the Beep box's scan configuration", 0x05, [&] { fresh(button_scan_beep_page_1, true); },
       [&] { click(window->cbx_3); }},
      {"the page list's scan configuration", 0x05, [&] { fresh(button_scan_beep_page_1, true); },
       [&] { choose(window->ddlb_4, 2); }},
      {"Open port's read-back", 0x07, [&] { fresh(button_scan_beep_page_1, false); },
       [&] { click(window->cb_1); }},
  };
  for (const exchange& e : exchanges) {
    e.prepare();
    e.act();
    const std::string alone = outcome();
    ASSERT_EQ(scans_logged(), (std::pair{0, 0}));

    for (const placement p : every_placement) {
      SCOPED_TRACE(std::string(e.name) + ", a scan " + name_of(p));
      e.prepare();
      around = e.command;
      const std::string head = scan.substr(0, 6);
      const std::string tail = scan.substr(6);
      int scans = 1;
      switch (p) {
        case placement::before: ahead = scan; break;
        case placement::after: behind = scan; break;
        case placement::both_sides:
          ahead = scan;
          behind = scan;
          scans = 2;
          break;
        case placement::split_by_a_tick:
          // The receiver ticks while the scan is on its way.
          if (window->iuo->running()) {
            arrive(head);
            tick();
          } else {
            ahead = head;
          }
          ahead += tail;
          break;
        case placement::split_by_the_reply: behind = head; break;
      }
      e.act();
      EXPECT_EQ(outcome(), alone) << "the reply is judged as alone";
      if (p == placement::split_by_the_reply) arrive(tail);
      if (!window->iuo->running()) {
        // Read/Write: no tick comes, and the scan was dropped.
        EXPECT_EQ(scans_logged(), (std::pair{0, 0})) << log();
        continue;
      }
      tick();
      EXPECT_EQ(scans_logged(), (std::pair{scans, scans})) << log();
      tick();
      EXPECT_EQ(scans_logged(), (std::pair{scans, scans})) << "logged once";
    }
  }
}

}  // namespace
