// The polling timer's tick against the real serial library and a simulated
// reader on a pseudo-terminal: replies that arrive in parts, a byte 03
// inside the card number, and a reader that never answers.
#include <array>
#include <chrono>
#include <string>

#include "hfdemo/app/globals.h"
#include "tests/support/hfdemo_window.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using test_support::scan_line;
using strings = std::vector<std::string>;

class PollOnTheLine : public test_support::hfdemo_window {
 protected:
  void SetUp() override {
    hfdemo_window::SetUp();
    open_port();
    hfdemo::app::gi_index = 1;
  }
};

TEST_F(PollOnTheLine, RepliesThatArriveInPartsAreGatheredWhole) {
  struct row {
    const char* name;
    std::array<std::uint8_t, 4> uid;
    int burst_bytes;  // the reply reaches the port this many bytes at a time
    const char* card;
  } const rows[] = {
      {"in two reads", {0x4B, 0x0F, 0x2A, 0x91}, 6, "4B0F2A91"},
      {"byte by byte", {0x4B, 0x0F, 0x2A, 0x91}, 1, "4B0F2A91"},
      // The first part ends in the card number's 03: the end of a frame,
      // to a reader that looks no further than the last byte.
      {"a card number holding 03, cut right after it", {0x4B, 0x0F, 0x03, 0x91}, 8, "4B0F0391"},
      {"a card number ending in 03, cut right after it", {0x4B, 0x0F, 0x2A, 0x03}, 9, "4B0F2A03"},
  };
  window->iuo_time->il_lb = 1;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    window->mle_1.set_text("");
    card.set_s50_uid(r.uid);
    line.set_bursts(r.burst_bytes, 30ms);
    // Two ticks: the second shows that the first left nothing behind.
    tick();
    tick();
    EXPECT_EQ(log_lines(), (strings{scan_line(r.card, ","), scan_line(r.card, ",")}))
        << window->mle_1.text();
    EXPECT_EQ(waiting(), 0);
  }
}

TEST_F(PollOnTheLine, TheInventoryPollLogsTheTagsUid) {
  card.set_iso_uid({0xE0, 0x04, 0x01, 0x03, 0x3C, 0x8D, 0x12, 0x6A});
  line.set_bursts(9, 30ms);
  window->iuo_time->il_lb = 2;
  tick();
  EXPECT_EQ(log_lines(), strings{scan_line("E00401033C8D126A", ",")}) << window->mle_1.text();
  EXPECT_EQ(sim::to_hex(line.frames().at(0)), "020004100600001203");
}

TEST_F(PollOnTheLine, AReaderThatNeverAnswersGivesAnEmptyReplyAndNoLine) {
  card.detach();
  window->iuo_time->il_lb = 1;
  EXPECT_EQ(window->iuo_time->uf_getre(5), "");
  tick();
  EXPECT_EQ(window->mle_1.text(), "");
  EXPECT_TRUE(line.wait_frames(1, 2s)) << "the poll went out";
  EXPECT_TRUE(messages.empty());
}

}  // namespace
