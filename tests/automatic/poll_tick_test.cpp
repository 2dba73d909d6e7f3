// The polling timer's tick against the recording serial library: what it
// sends, which replies it takes, how far it reads, and its budget of passes.
#include <optional>
#include <string>
#include <vector>

#include "hfdemo/app/globals.h"
#include "link/guo.h"
#include "recording_fixture.h"
#include "tools/sim/bytes.h"

namespace {

using automatic_test::queue_reply_to_next_frame;
using automatic_test::recorded_calls;
using automatic_test::recording_window;
using automatic_test::s50_card;
using automatic_test::written_bytes;
using reader_link::guo;

// The reader's replies as the simulated reader builds them: 02, address 00,
// length, status and data, check byte, 03.
const sim::frame one_tag = sim::hf_frame(0x00, sim::hex("01 00 00 11 22 33 44 55 66 77 88"));
// Bytes 8-10 are the last data byte, the check byte and the end byte.
const sim::frame short_tag = sim::hf_frame(0x00, sim::hex("01 00 00 11"));
// This also starts with 02 and ends with 03, so code that searched for the last 03 in the port
// would take it as part of the reply in front of it.
const sim::frame a_card_frame = sim::hex("02 4B 0F 2A 91 FF 03");

// The first frame is taken by value, so appending to it leaves the shared constants as they were.
sim::frame join(sim::frame a, const sim::frame& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using PollTick = recording_window;

TEST_F(PollTick, RepliesAreJudgedByLengthAndStatusAndReadNoFurtherThanTheirFrame) {
  struct row {
    const char* name;
    std::int32_t il_lb;
    sim::frame reply;
    std::optional<std::string> card;  // none: nothing is logged
    sim::frame left_in_port;
  } const rows[] = {
      {"S50/S70 card: reply bytes 6-9", 1, s50_card, "4B0F2A91", {}},
      {"inventory: the first record's UID", 2, one_tag, "1122334455667788", {}},
      {"inventory with two records shows the first",
       2,
       sim::hf_frame(0x00, sim::hex("02 00 00 11 22 33 44 55 66 77 88 00 00 "
                                    "A1 A2 A3 A4 A5 A6 A7 A8")),
       "1122334455667788",
       {}},
      {"a card number holding the byte 03",
       1,
       sim::hf_frame(0x00, sim::hex("04 4B 03 2A 91")),
       "4B032A91",
       {}},
      {"an inventory reply shorter than a record: what there is of characters 15-30",
       2,
       short_tag,
       sim::to_hex(short_tag).substr(14),
       {}},
      {"failed poll, 16 digits", 1, sim::hf_frame(0x01, sim::hex("83 00")), std::nullopt, {}},
      {"failed poll, 14 digits", 1, sim::hf_frame(0x01, sim::hex("83")), std::nullopt, {}},
      {"status 00 but 14 digits: no tag found",
       2,
       sim::hf_frame(0x00, sim::hex("00")),
       std::nullopt,
       {}},
      {"a card frame after the reply stays in the port", 1, join(s50_card, a_card_frame),
       "4B0F2A91", a_card_frame},
      {"bytes in front of the reply are not part of it",
       1,
       join(sim::hex("91 FF 03"), s50_card),
       "4B0F2A91",
       {}},
      {"a frame whose end byte is not where its length says is dropped",
       1,
       sim::hex("02 00 06 00 04 4B 0F 2A 91 FF 55"),
       std::nullopt,
       {}},
  };
  auto& w = open();
  guo->u232_open(hfdemo::app::gi_com);
  hfdemo::app::gi_index = 1;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    recording_api232_reset();
    w.mle_1.set_text("");
    w.iuo_time->il_lb = r.il_lb;
    queue_reply_to_next_frame(r.reply);
    w.iuo_time->timer();

    if (!r.card) {
      EXPECT_EQ(w.mle_1.text(), "");
    } else {
      EXPECT_EQ(log_lines(), std::vector<std::string>{automatic_test::scan_line(*r.card, ",")})
          << w.mle_1.text();
    }
    sim::frame left;
    for (std::int32_t b = guo->u232_getch(hfdemo::app::gi_com); b >= 0;
         b = guo->u232_getch(hfdemo::app::gi_com))
      left.push_back(static_cast<std::uint8_t>(b));
    EXPECT_EQ(sim::to_hex(left), sim::to_hex(r.left_in_port));
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(keys.empty());
}

TEST_F(PollTick, EachKindSendsItsPollAndOtherKindsSendNothing) {
  struct row {
    const char* name;
    std::int32_t il_lb;
    const char* on_the_wire;
  } const rows[] = {
      {"S50/S70 card poll", 1, "0200032526000003"},
      {"inventory", 2, "020004100600001203"},
      {"kind 0", 0, ""},
      {"kind 3", 3, ""},
      {"kind 4", 4, ""},
  };
  auto& w = open();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    recording_api232_reset();
    w.iuo_time->il_lb = r.il_lb;
    w.iuo_time->timer();
    EXPECT_EQ(sim::to_hex(written_bytes()), r.on_the_wire);
    // Stronger than having no bytes written: the recorder's log must be empty, so an unknown kind
    // does not even ask how much input is waiting.
    if (std::string(r.on_the_wire).empty()) {
      EXPECT_EQ(recording_api232_log(), std::string()) << "no serial call at all";
    }
    // rfind with position 0 tests for a prefix. The 7 comes from the fixture's COM7 setting.
    for (const auto& line : recorded_calls("sio_putch"))
      EXPECT_EQ(line.rfind("sio_putch(7,", 0), 0u) << "the chosen port";
  }
  // Checked once after the loop, since no reply was queued for any kind: a poll without an answer
  // must log nothing.
  EXPECT_EQ(w.mle_1.text(), "");
}

TEST_F(PollTick, ASilentPortEndsAfterItsBudgetOfPassesWithAnEmptyReply) {
  auto& w = open();
  EXPECT_EQ(w.iuo_time->uf_getre(7), "");
  // The 10000th pass ends the loop before it asks.
  EXPECT_EQ(recorded_calls("sio_iqueue").size(), 9999u);
  // Bytes are fetched only after the queue reports some, so a silent port sees no read at all.
  EXPECT_TRUE(recorded_calls("sio_getch").empty());
}

TEST_F(PollTick, AReplyStillIncompleteWhenTheBudgetRunsOutIsDroppedWhole) {
  auto& w = open();
  // The length byte 06 promises 11 bytes in total, but only these 6 arrive.
  const sim::frame half = sim::hex("02 00 06 00 04 4B");
  recording_api232_queue_input(half.data(), static_cast<long>(half.size()));
  EXPECT_EQ(w.iuo_time->uf_getre(7), "");
  // The same count as for a silent port: a partial reply neither shortens nor extends the budget.
  EXPECT_EQ(recorded_calls("sio_iqueue").size(), 9999u);
}

}  // namespace
