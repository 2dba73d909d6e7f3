// Read Blocks and Write through the page's buttons against the simulated
// reader: what goes on the line, what the log box gets, and the sound.
#include <QScrollBar>
#include <filesystem>

#include "reader_window_fixture.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using s50_test::choose;
using s50_test::click;
using s50_test::message;
using s50_test::reader_window;

// The command text inside a frame: between the start byte and the check
// byte (the link's framing is tested with the link).
std::string command_text_of(const std::string& frame_hex) {
  // Two digits go at the front and four at the back, for the check byte and the end byte.
  // "0200020F020F03" has 14 digits, so eight are taken from position 2: "00020F02". The frame
  // needs at least three bytes for this to hold.
  return frame_hex.substr(2, frame_hex.size() - 6);
}

// The first line of a block of result lines: its fixed start and the
// time of day, as log_lines() marks it.
const std::string success_heading = "Success..  hh:mm:ss";
const std::string failure_heading = "False    hh:mm:ss";

class blocks : public reader_window {
 protected:
  void SetUp() override {
    reader_window::SetUp();
    // The tests of this fixture start with the port already open, so a click on a command button
    // can reach the simulated reader.
    open_port();
  }

  // The mode buttons of one band: Key A or B, Idle or All.
  void choose_mode(bool key_a, bool idle, bool write_band) {
    // One button of each pair is clicked, first the key and then the request. The write band uses
    // rb_10 to rb_13, the read band rb_6 to rb_9.
    auto& p = page();
    click(write_band ? (key_a ? p.rb_12 : p.rb_13) : (key_a ? p.rb_8 : p.rb_9));
    click(write_band ? (idle ? p.rb_10 : p.rb_11) : (idle ? p.rb_6 : p.rb_7));
  }

  std::string uid_hex() const {
    const auto uid = card.s50_uid();
    return sim::to_hex(sim::frame(uid.begin(), uid.end()));
  }
  // Reads the simulated card's memory directly, so a test can check what a command did without
  // relying on the log.
  std::string block_hex(int n) const {
    const auto b = card.s50_block(n);
    return sim::to_hex(sim::frame(b.begin(), b.end()));
  }
};

struct mode_row {
  const char* name;
  bool key_a;
  bool idle;
  const char* mode;
};
const mode_row mode_rows[] = {
    {"Key A, Idle", true, true, "00"},
    {"Key A, All", true, false, "01"},
    {"Key B, Idle", false, true, "10"},
    {"Key B, All", false, false, "11"},
};

TEST_F(blocks, ReadBlocksSendsTheModeOfTheReadBandAndLogsCardNumberAndData) {
  for (const auto& r : mode_rows) {
    SCOPED_TRACE(r.name);
    line.clear_received();
    window->mle_1.set_text("");
    choose_mode(r.key_a, r.idle, false);
    // The other band's buttons say the opposite: they must not count.
    choose_mode(!r.key_a, !r.idle, true);
    click(page().cb_14);
    ASSERT_EQ(frames_sent().size(), 1u);
    EXPECT_EQ(command_text_of(frames_sent()[0]),
              std::string("000A20") + r.mode + "0100FFFFFFFFFFFF");
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], success_heading);
    EXPECT_EQ(lines[1], "Card Number:" + uid_hex());
    EXPECT_EQ(lines[2], "Card Data:" + block_hex(0));
    EXPECT_EQ(lines[3], "");
  }
}

TEST_F(blocks, WriteSendsTheModeOfTheWriteBandAndTheDataOnce) {
  const std::string data = "00112233445566778899AABBCCDDEEFF";
  for (const auto& r : mode_rows) {
    SCOPED_TRACE(r.name);
    line.clear_received();
    window->mle_1.set_text("");
    choose_mode(r.key_a, r.idle, true);
    choose_mode(!r.key_a, !r.idle, false);
    choose(page().ddlb_7, 5);  // block "04"
    page().sle_10.set_text(data);
    click(page().cb_15);
    ASSERT_EQ(frames_sent().size(), 1u);
    EXPECT_EQ(command_text_of(frames_sent()[0]),
              std::string("001A21") + r.mode + "0104FFFFFFFFFFFF" + data);
    EXPECT_EQ(block_hex(4), data);
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], success_heading);
    EXPECT_EQ(lines[1], "Card Number:" + uid_hex());
    EXPECT_EQ(lines[2], "");
  }
}

TEST_F(blocks, CountComesBeforeStartAndWriteKeepsOneBlockForAnyCount) {
  // Position 64 is the last block, 63, written 3F. Start and count differ here, so swapping them
  // would change the frame.
  choose(page().ddlb_4, 64);  // "3F"
  choose(page().ddlb_5, 4);   // "04"
  choose(page().ddlb_6, 1);   // "A0A1A2A3A4A5"
  click(page().cb_14);
  ASSERT_EQ(frames_sent().size(), 1u);
  EXPECT_EQ(command_text_of(frames_sent()[0]), "000A2000043FA0A1A2A3A4A5");

  for (int count = 2; count <= 4; ++count) {
    SCOPED_TRACE(count);
    line.clear_received();
    choose(page().ddlb_8, count);
    click(page().cb_15);
    ASSERT_EQ(frames_sent().size(), 1u);
    // For count 2 the text is 001A21, mode 00, count 02 and start 00, then the key and one block
    // of data. Only the count digit changes between the rounds.
    EXPECT_EQ(command_text_of(frames_sent()[0]),
              "001A21000" + std::to_string(count) + "00FFFFFFFFFFFF" + std::string(32, 'F'));
  }
}

TEST_F(blocks, FailuresLogTheReasonInThreeLines) {
  enum class cause { silence, no_card, wrong_key, unknown_code };
  struct row {
    const char* name;
    cause what;
    const char* reason;
  } const rows[] = {
      {"nothing came back: -1", cause::silence, "no data receive..."},
      {"no card: error 83", cause::no_card,
       "Card not exist, please put a card in front of the reader"},
      {"a wrong key: error 8C", cause::wrong_key, "The authentication failure...."},
      {"an error code without a text", cause::unknown_code, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    window->mle_1.set_text("");
    replies = r.what == cause::silence ? reader_reply::none : reader_reply::from_the_card;
    card.set_s50_present(r.what != cause::no_card);
    choose(page().ddlb_6, r.what == cause::wrong_key ? 2 : 3);
    if (r.what == cause::unknown_code) line.answer_any({sim::hf_frame(0x01, {0x42}), 0ms});
    click(page().cb_14);
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], failure_heading);
    EXPECT_EQ(lines[1], r.reason);
    EXPECT_EQ(lines[2], "");
  }
}

TEST_F(blocks, ASuccessReplyOfTwentyCharactersGivesCardDataWithNothingAfter) {
  // Start byte, two length bytes, status, four data bytes, check and end make ten bytes, or twenty
  // hex characters. The four data bytes are used up by the card number, so the card data is empty.
  line.answer_any({sim::hf_frame(0x00, {0x11, 0x22, 0x33, 0x44}), 0ms});
  click(page().cb_14);
  const auto lines = log_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Card Number:11223344");
  EXPECT_EQ(lines[2], "Card Data:");
}

TEST_F(blocks, TheLogIsScrolledToItsEnd) {
  // Enough lines to overflow the view. With a scroll range of 0 the comparison at the end would
  // hold without any scrolling.
  for (int i = 0; i < 40; ++i) window->mle_1.append_line("earlier line");
  // Starts at the top, so the new lines have to move the bar to its end.
  window->mle_1.verticalScrollBar()->setValue(0);
  click(page().cb_14);
  auto* bar = window->mle_1.verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(blocks, RefusedWriteDataShowsTheBoxAndSendsNothing) {
  // With a blank after them these make 32 characters, yet the write is refused: a blank does not
  // stand in for the missing digit.
  const std::string f31(31, 'F');
  struct row {
    const char* name;
    std::string typed;
  } const rows[] = {
      {"31 digits and a blank after", f31 + " "},     {"a blank and 31 digits", " " + f31},
      {"below 32 zeros", std::string(31, '0') + "/"}, {"above 32 F", f31 + "G"},
      {"blanks only", std::string(32, ' ')},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    messages.clear();
    page().sle_10.set_text(r.typed);
    click(page().cb_15);
    EXPECT_EQ(messages, (std::vector<message>{{"Information", "Error Write Data ！"}}));
    EXPECT_TRUE(line.received().empty());
    EXPECT_EQ(window->mle_1.text(), "");
    EXPECT_EQ(page().sle_10.text(), r.typed) << "the text stays as typed";
  }
}

// The sound goes to an ALSA "default" device that writes what it plays to
// a file.
class sound : public blocks {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists("Beep.wav")) << "the tests run in the folder of the program's files";
    blocks::SetUp();
    played = use_sound_file_device();
  }
  bool sound_played() const { return fs::exists(played) && fs::file_size(played) > 0; }

  fs::path played;
};

TEST_F(sound, OnlyAGoodReadWithBeepOnPlaysTheSound) {
  struct row {
    const char* name;
    bool beep;
    bool write;
    bool card_present;
    bool played;
  } const rows[] = {
      {"good read, Beep on", true, false, true, true},
      {"good read, Beep off", false, false, true, false},
      {"failed read, Beep on", true, false, false, false},
      {"good write, Beep on", true, true, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // A file left by an earlier row would count as this row's sound.
    fs::remove(played);
    window->ib_beep = r.beep;
    card.set_s50_present(r.card_present);
    choose(page().ddlb_7, 5);
    window->mle_1.set_text("");
    click(r.write ? page().cb_15 : page().cb_14);
    EXPECT_EQ(sound_played(), r.played);
    // The condition is the whole "write or no card": a good write and a failed read both log three
    // lines, a good read four.
    EXPECT_EQ(log_lines().size(), r.write || !r.card_present ? 3u : 4u) << "logged all the same";
  }
}

TEST_F(sound, TheBeepBoxDecidesThroughIbBeep) {
  click(window->tp_1.cbx_1);  // the reader acknowledges: beep off
  ASSERT_FALSE(window->ib_beep);
  // The silent read comes first because no file is removed between the two; after a sound had
  // played, the file would still be there.
  click(page().cb_14);
  EXPECT_FALSE(sound_played());
  click(window->tp_1.cbx_1);
  ASSERT_TRUE(window->ib_beep);
  click(page().cb_14);
  EXPECT_TRUE(sound_played());
}

}  // namespace
