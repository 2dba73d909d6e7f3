// Read Blocks and Write through the page's buttons: the frames on the line,
// the write data check, and the lines logged for what the reader answered.
#include <QScrollBar>
#include <optional>

#include "page_fixture.h"

namespace {

using namespace std::chrono_literals;
using iso_test::iso_page;
using iso_test::message;
using lines = std::vector<std::string>;

// The closing empty string is the blank line that ends a log entry. The time is written as its
// form because log() replaces each time of day before lines are compared.
const lines no_data_received{"False    hh:mm:ss", "no data receive...", ""};
const lines no_card{"False    hh:mm:ss", "Card not exist, please put a card in front of the reader",
                    ""};

class blocks : public iso_page {
 protected:
  void SetUp() override {
    // The base class comes first: it attaches the card and builds the window whose button
    // open_port() clicks.
    iso_page::SetUp();
    for (int n = 1; n <= 5; ++n) {
      const auto b = static_cast<std::uint8_t>(n);
      // Block n holds n, A0, 0B and C0 + n, so block 3 reads 03A00BC3 and a wrong block or a wrong
      // order shows in the log.
      card.set_iso_data(n, {b, 0xA0, 0x0B, static_cast<std::uint8_t>(0xC0 + b)});
    }
    open_port();
  }

  // What is on the line once the frame given as spaced hex has arrived,
  // in the same spaced form.
  std::string sent_frame(const char* spaced) {
    // Only the number of bytes is waited for. The content is returned for the caller to compare,
    // so a wrong frame shows up as a difference in hex.
    const sim::frame expected = sim::hex(spaced);
    EXPECT_TRUE(line.wait_received(expected.size(), 2s));
    return sim::to_spaced_hex(line.received());
  }
  static std::string spaced(const char* text) { return sim::to_spaced_hex(sim::hex(text)); }

  // Logs what the next click adds.
  lines logged_by(QAbstractButton& button) {
    const std::size_t before = log_lines().size();
    click(button);
    lines all = log_lines();
    return lines(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
  }
};

// The start-up values are start 01 and count 05, sent after command 11 and flag 02. The reply's
// five blocks of four bytes are logged as one run of 40 hex digits.
TEST_F(blocks, ReadBlocksWithTheStartUpValues) {
  EXPECT_EQ(logged_by(page->cb_22),
            (lines{"Success..  hh:mm:ss", "Flag:00",
                   "Card Number:01A00BC102A00BC203A00BC304A00BC405A00BC5", ""}));
  EXPECT_EQ(sent(9), "020004110201051303");
  EXPECT_TRUE(messages.empty());
}

TEST_F(blocks, ReadBlocksSendsTheFlagOfTheChosenTagType) {
  struct row {
    const char* name;
    int item;
    const char* line;
  };
  // Only "Philips" gives 02; "Uid" sends no UID and no address bit.
  const row cases[] = {
      {"TI", 1, "020004114201055303"},
      {"Uid", 3, "020004114201055303"},
      {"Other", 4, "020004114201055303"},
      {"Philips again", 2, "020004110201051303"},
  };
  page->sle_22.setText("E004015000000001");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.clear_received();
    choose(page->ddlb_10, c.item);
    EXPECT_EQ(page->sle_22.isEnabled(), c.item == 3);
    click(page->cb_22);
    EXPECT_EQ(sent(9), c.line);
    EXPECT_EQ(log_lines().end()[-3], "Flag:00");
  }
}

TEST_F(blocks, WriteWithTheStartUpValues) {
  EXPECT_EQ(logged_by(page->cb_23), (lines{"Success..  hh:mm:ss", ""}));
  EXPECT_EQ(sent(13), "02000812020501FFFFFFFF1C03");
  // SetUp stored 05A00BC5 in block 5, so four FF bytes here can only come from the write.
  EXPECT_EQ(card.iso_data(5), (sim::hf_card_reader::iso_block{0xFF, 0xFF, 0xFF, 0xFF}));
}

// Item 1 of ddlb_10 would give a read the flag 42, yet the write keeps 02. Item 3 of the write's
// own list changes it to 42, and the check byte moves from 1C to 5C with it.
TEST_F(blocks, WriteTakesTheFlagFromItsOwnList) {
  choose(page->ddlb_10, 1);  // the read band's list plays no part
  click(page->cb_23);
  EXPECT_EQ(sent(13), "02000812020501FFFFFFFF1C03");
  line.clear_received();
  choose(page->ddlb_11, 3);
  EXPECT_TRUE(page->sle_26.isEnabled());
  page->sle_26.setText("E004015000000001");
  click(page->cb_23);
  EXPECT_EQ(sent(13), "02000812420501FFFFFFFF5C03");
}

TEST_F(blocks, RefusedWriteDataSendsAndLogsNothing) {
  struct row {
    const char* name;
    const char* data;
  };
  // The bounds are compared as text, character by character: G sorts just after F, and the slash
  // just before 0. Both are eight characters long, so the length alone would let them through.
  const row cases[] = {
      {"empty", ""},
      {"seven characters", "1234567"},
      {"above FFFFFFFF", "FFFFFFFG"},
      {"below 00000000", "0000000/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    line.clear_received();
    const std::string log_before = window->mle_1.text();
    page->sle_25.set_text(c.data);
    click(page->cb_23);
    EXPECT_EQ(messages, (std::vector<message>{{"Information", "Error Write Data ！"}}));
    EXPECT_EQ(window->mle_1.text(), log_before);
    EXPECT_EQ(page->sle_25.text(), c.data) << "the box keeps what was typed";
    // A command sent for the refused data would come first on the line.
    click(page->cb_22);
    EXPECT_EQ(sent(9), "020004110201051303");
  }
}

TEST_F(blocks, AcceptedWriteDataGoesOutAsTyped) {
  struct row {
    const char* name;
    const char* typed;
    const char* line;
    sim::hf_card_reader::iso_block written;
  };
  const row cases[] = {
      // Between the bounds as a text; the pair 5G becomes the byte 0x50.
      {"12345G78", "12345G78", "02 00 08 12 02 05 01 12 34 50 78 12 03", {0x12, 0x34, 0x50, 0x78}},
      {"typed in lower case",
       "deadbeef",
       "02 00 08 12 02 05 01 DE AD BE EF 3E 03",
       {0xDE, 0xAD, 0xBE, 0xEF}},
      {"the lower bound", "00000000", "02 00 08 12 02 05 01 00 00 00 00 1C 03", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    line.clear_received();
    page->sle_25.setFocus();
    // The old text is selected so that the typed characters replace it and are not added to it.
    page->sle_25.selectAll();
    QTest::keyClicks(&page->sle_25, c.typed);
    EXPECT_EQ(logged_by(page->cb_23), (lines{"Success..  hh:mm:ss", ""}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(sent_frame(c.line), spaced(c.line));
    EXPECT_EQ(card.iso_data(5), c.written);
  }
}

// The fields are joined as text and then cut into pairs. Start "1" gives 11 02 1 05, which is read
// as 11 02 10 with the last 5 left over. Three bytes go out under a length of 04. For the write,
// 12 02 5 01 FFFFFFFF becomes 12 02 50 1F FF FF FF.
TEST_F(blocks, OneDigitStartOrCountShiftsTheCommandText) {
  struct row {
    const char* name;
    runtime::single_line_edit& edit;
    const char* text;
    QAbstractButton& button;
    const char* line;  // whole pairs only: a last lone digit is not sent
  };
  // The frames are short of their length byte, so the reader stays silent.
  const row cases[] = {
      {"read start 1", page->sle_20, "1", page->cb_22, "02 00 04 11 02 10 07 03"},
      {"read count 5", page->sle_21, "5", page->cb_22, "02 00 04 11 02 01 16 03"},
      {"write start 5", page->sle_23, "5", page->cb_23, "02 00 08 12 02 50 1F FF FF FF A8 03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.clear_received();
    const std::string before = c.edit.text();
    c.edit.set_text(c.text);
    EXPECT_EQ(logged_by(c.button), no_data_received);
    EXPECT_EQ(sent_frame(c.line), spaced(c.line));
    // The two-digit value is put back, otherwise the next row would start with two shortened
    // fields and a different shift.
    c.edit.set_text(before);
  }
}

TEST_F(blocks, WhatTheReaderAnsweredIsLogged) {
  struct row {
    const char* name;
    std::optional<sim::frame> reply;  // none: the card simulator answers
    bool tag_present;
    QAbstractButton& button;
    lines expected;
  };
  // The first argument of hf_frame is the status. In a read reply the flag follows it and the rest
  // is card data, so the seven-byte frame, with status and flag alone, leaves the card number
  // empty.
  const row cases[] = {
      {"read: seven-byte success",
       sim::hex("02 00 02 00 00 02 03"),
       true,
       page->cb_22,
       {"Success..  hh:mm:ss", "Flag:00", "Card Number:", ""}},
      {"read: flag byte shown as received",
       sim::hf_frame(0x00, {0x01, 0x11, 0x22, 0x33, 0x44}),
       true,
       page->cb_22,
       {"Success..  hh:mm:ss", "Flag:01", "Card Number:11223344", ""}},
      {"read: error 83", std::nullopt, false, page->cb_22, no_card},
      {"read: an error code the reader has no text for",
       sim::hf_frame(0x01, {0x77}),
       true,
       page->cb_22,
       {"False    hh:mm:ss", "", ""}},
      {"write: error 83", std::nullopt, false, page->cb_23, no_card},
      {"write: success with data shows none",
       sim::hf_frame(0x00, {0x00, 0x55}),
       true,
       page->cb_23,
       {"Success..  hh:mm:ss", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    card.set_iso_present(c.tag_present);
    if (c.reply) line.answer_any({*c.reply, 10ms});
    EXPECT_EQ(logged_by(c.button), c.expected);
    // An unused scripted reply would answer a later row's command, so none may be left over.
    EXPECT_EQ(line.pending_answers(), 0u);
  }
}

TEST_F(blocks, NothingWaitingGivesNoDataReceived) {
  card.detach();
  EXPECT_EQ(logged_by(page->cb_22), no_data_received);
  EXPECT_EQ(logged_by(page->cb_23), no_data_received);
  // The first entry starts at the very first character of the log, with no line break in front of
  // it.
  EXPECT_EQ(window->mle_1.text().substr(0, 5), "False");
}

TEST_F(blocks, ALongLogShowsItsLastLine) {
  for (int i = 0; i < 30; ++i) click(page->cb_22);
  auto* bar = window->mle_1.verticalScrollBar();
  // Without this check the test could pass on a log that fits the box, where value and maximum are
  // both 0.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
}

// The sound needs a successful read and ib_beep together; a successful write stays silent even
// with ib_beep set.
TEST_F(blocks, OnlyAGoodReadWithBeepOnPlaysTheSound) {
  const std::filesystem::path played = use_sound_file_device();
  struct row {
    const char* name;
    QAbstractButton& button;
    bool beep;
    bool tag_present;
    bool sound;
  };
  const row cases[] = {
      {"good read, Beep on", page->cb_22, true, true, true},
      {"good read, Beep off", page->cb_22, false, true, false},
      {"failed read", page->cb_22, true, false, false},
      {"good write", page->cb_23, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file left by an earlier row would count as sound in this one.
    std::filesystem::remove(played);
    window->ib_beep = c.beep;
    card.set_iso_present(c.tag_present);
    click(c.button);
    // Existence is tested first because file_size throws for a missing file. An empty file counts
    // as silence.
    const bool sounded = std::filesystem::exists(played) && std::filesystem::file_size(played) > 0;
    EXPECT_EQ(sounded, c.sound);
  }
}

}  // namespace
