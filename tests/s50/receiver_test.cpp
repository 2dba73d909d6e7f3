// The card-frame receiver against the simulated reader: reads cut into
// frames across ticks, the lines it logs, and the keys it types.
#include "hfdemo/app/globals.h"
#include "link/hex.h"
#include "reader_window_fixture.h"
#include "runtime/keybd_event.h"
#include "tests/support/log_lines.h"
#include "tests/support/time_stamps.h"

namespace {

using namespace std::chrono_literals;
using hfdemo::app::gi_index;
using s50_test::click;
using s50_test::reader_window;
using test_support::time_stamp_form;
using strings = std::vector<std::string>;

class receiver_ticks : public reader_window {
 protected:
  void SetUp() override {
    reader_window::SetUp();
    open_port();  // Passive: the receiver does not tick by itself
    ASSERT_FALSE(window->iuo_zd->running());
  }
  void TearDown() override {
    gi_index = 6;
    reader_window::TearDown();
  }

  // One tick after the bytes have arrived; none: a tick with nothing waiting.
  void tick(const char* spaced_bytes) {
    const sim::frame bytes = sim::hex(spaced_bytes);
    if (!bytes.empty()) arrive(bytes);
    receiver_tick();
  }

  // The card numbers of the logged lines, each line checked to be a scan
  // line: the number, the separator and the time stamp.
  strings logged(const std::string& separator) {
    const std::string tail = separator + time_stamp_form;
    strings numbers;
    for (const std::string& l : log_lines()) {
      if (!l.ends_with(tail)) {
        ADD_FAILURE() << "not a scan line: " << l;
        continue;
      }
      numbers.push_back(l.substr(0, l.size() - tail.size()));
    }
    return numbers;
  }
};

TEST_F(receiver_ticks, EachWholeFrameGivesOneLineAcrossTicks) {
  struct row {
    const char* name;
    std::vector<const char*> ticks;  // "" is a tick with nothing waiting
    strings numbers;
  } const rows[] = {
      {"byte order B4 B3 B2 B1", {"02 11 22 33 44 55 03"}, {"44332211"}},
      {"two frames in one read",
       {"02 11 22 33 44 55 03 02 4B 0F 2A 91 F5 03"},
       {"44332211", "912A0F4B"}},
      {"a frame split over two ticks", {"02 11 22", "33 44 55 03"}, {"44332211"}},
      {"a frame, then one split into the next tick",
       {"02 11 22 33 44 55 03 02 4B", "0F 2A 91 F5 03"},
       {"44332211", "912A0F4B"}},
      {"garbage before a frame", {"FF 00 03 02 11 22 33 44 55 03"}, {"44332211"}},
      {"a stray end byte gives no empty line", {"02 11 22 33 44 55 03 03"}, {"44332211"}},
      {"a kept frame start is dropped after an empty tick",
       {"02 11 22", "", "33 44 55 03", "02 4B 0F 2A 91 F5 03"},
       {"912A0F4B"}},
      {"a read neither starting nor ending a frame", {"11 22 33"}, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    window->mle_1.set_text("");
    for (const char* t : r.ticks) tick(t);
    tick("");  // nothing kept leaks into the next row
    EXPECT_EQ(logged("\t\t"), r.numbers);
  }
}

TEST_F(receiver_ticks, SeparatorsFollowTheSeparatorList) {
  struct row {
    std::int32_t index;
    const char* separator;
  } const rows[] = {{1, ","}, {2, "."}, {3, ":"}, {4, ";"}, {5, " "}, {6, "\t\t"}, {7, "\r"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    gi_index = r.index;
    EXPECT_EQ(receiver().uf_getgg(), r.separator);
    window->mle_1.set_text("");
    tick("02 11 22 33 44 55 03");
    EXPECT_EQ(logged(r.separator), strings{"44332211"});
    EXPECT_EQ(window->mle_1.text().substr(window->mle_1.text().size() - 2), "\r\n");
  }
}

// While the window is hidden for wedge operation the line is typed, then
// Enter; nothing is logged.
TEST_F(receiver_ticks, HiddenForTheWedgeTheLineIsTypedWithEnter) {
  // The keys going down, Shift left out.
  const auto downs_of = [](const std::vector<runtime::key_event>& events) {
    std::vector<std::int32_t> downs;
    for (const runtime::key_event& e : events)
      if (!e.up && e.vk != 16) downs.push_back(e.vk);
    return downs;
  };
  const std::int32_t tab = 9, enter = 13;
  struct row {
    const char* name;
    std::int32_t index;
    std::vector<std::int32_t> separator_keys;
  } const rows[] = {
      {"tab: two Tab keys", 6, {tab, tab}},
      {"enter: Enter between number and time", 7, {enter}},
  };
  window->hide_for_wedge();  // as Excel Wedge does: typed only while the window is out of the way
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    gi_index = r.index;
    keys.clear();
    tick("02 11 22 33 44 55 03 02 4B 0F 2A 91 F5 03");
    const std::vector<std::int32_t> downs = downs_of(keys);
    EXPECT_EQ(window->mle_1.text(), "");
    // Per line: the number's eight keys, the separator, the 19 keys of
    // "hh:mm:ss dd/mm/yyyy", Enter.
    const std::size_t per_line = 8 + r.separator_keys.size() + 19 + 1;
    ASSERT_EQ(downs.size(), 2 * per_line);
    for (const std::string number : {"44332211", "912A0F4B"}) {
      SCOPED_TRACE(number);
      const std::size_t from = number == "44332211" ? 0 : per_line;
      std::vector<std::int32_t> expected(number.begin(), number.end());
      expected.insert(expected.end(), r.separator_keys.begin(), r.separator_keys.end());
      EXPECT_EQ(
          std::vector<std::int32_t>(downs.begin() + static_cast<long>(from),
                                    downs.begin() + static_cast<long>(from + expected.size())),
          expected);
      EXPECT_EQ(downs[from + per_line - 1], enter);
    }
  }
}

TEST_F(receiver_ticks, TheReplyReaderAndHexDigitsAreTheWindowsOwn) {
  arrive(sim::hex("02 00 FF 03"));
  EXPECT_EQ(receiver().uf_getre(0), "");
  EXPECT_EQ(receiver().uf_getre(1), "002000255003");
  for (std::int16_t value : {0, 5, 0x7F, 0xFF, 0x100, -1}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(receiver().uf_inttohex(value), reader_link::gf_inttohex(value));
  }
  EXPECT_EQ(receiver().uf_inttohex(std::nullopt), "00");
  EXPECT_EQ(receiver().wf_hextobin(std::string("A5")), "10100101");
  EXPECT_EQ(receiver().wf_bintoint(std::string("10100101")), 0xA5u);
}

// In Initiative the receiver ticks by itself and logs the frames the reader
// sends; Passive stops it again.
TEST_F(reader_window, InitiativeLogsTheCardFramesTheReaderSends) {
  open_port();
  click(page().rb_2);
  ASSERT_TRUE(window->iuo_zd->running());
  line.send(card.card_frame());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log_lines().empty(); }, 5000));
  EXPECT_EQ(log_lines(), strings{test_support::scan_line("912A0F4B", "\t\t")});
  click(page().rb_1);
  EXPECT_FALSE(window->iuo_zd->running());
}

}  // namespace
