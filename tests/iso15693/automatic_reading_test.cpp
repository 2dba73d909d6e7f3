// "Start"/"Stop" and "Excel Wedge": the polling timer they set, and what a
// tick of inventory polling logs or types.
#include <regex>

#include "page_fixture.h"

namespace {

using namespace std::chrono_literals;
using iso_test::iso_page;
using iso_test::message;
using iso_test::typed_text;
using lines = std::vector<std::string>;

// A frame is 02, a zero byte, a length, the content, a check byte and 03. The length 04 counts 10
// 06 00 00, and the check byte is the exclusive or of everything between the leading 02 and
// itself: 00 ^ 04 ^ 10 ^ 06 ^ 00 ^ 00 = 12.
const char* const inventory_frame = "02 00 04 10 06 00 00 12 03";
// In this success reply the length 0C covers the status 00, the record count 01, two zero bytes
// and the eight UID bytes, twelve in all. A different UID needs a new check byte.
const sim::frame one_card = sim::hex("02 00 0C 00 01 00 00 11 22 33 44 55 66 77 88 85 03");

// The closed port is passed over in silence: no message appears, and the label, the Read button
// and the timer stay as they were.
TEST_F(iso_page, StartWithThePortClosedDoesNothing) {
  click(page->cb_2);
  EXPECT_EQ(page->cb_2.text(), "Start");
  EXPECT_TRUE(page->cb_22.isEnabled());
  EXPECT_FALSE(window->iuo_time->running());
  EXPECT_FALSE(window->ib_read);
  EXPECT_TRUE(messages.empty());
}

// Polling locks the Read button cb_22 but leaves Write, cb_23, usable. The value 2 in il_lb marks
// the timer for this page's inventory, and stopping undoes the label, the lock, ib_read and the
// timer together.
TEST_F(iso_page, StartThenStop) {
  open_port();
  choose(page->ddlb_13, 1);  // "0.25"
  click(page->cb_2);
  EXPECT_EQ(page->cb_2.text(), "Stop");
  EXPECT_FALSE(page->cb_22.isEnabled());
  EXPECT_TRUE(page->cb_23.isEnabled());
  EXPECT_TRUE(window->ib_read);
  EXPECT_TRUE(window->iuo_time->running());
  EXPECT_EQ(window->iuo_time->interval(), 0.25);
  EXPECT_EQ(window->iuo_time->il_lb, 2);

  // A running timer keeps its interval until the next Start.
  choose(page->ddlb_13, 5);
  EXPECT_EQ(window->iuo_time->interval(), 0.25);

  click(page->cb_2);
  EXPECT_EQ(page->cb_2.text(), "Start");
  EXPECT_TRUE(page->cb_22.isEnabled());
  EXPECT_TRUE(page->cb_23.isEnabled());
  EXPECT_FALSE(window->ib_read);
  EXPECT_FALSE(window->iuo_time->running());
  EXPECT_TRUE(messages.empty());
}

TEST_F(iso_page, AnIntervalOfNothingIsRefused) {
  open_port();
  // No item of the list converts to 0; a list with nothing chosen does.
  page->ddlb_13.select_item(0);
  click(page->cb_2);
  EXPECT_EQ(messages, (std::vector<message>{{"Information", "Error Interval Time ！"}}));
  EXPECT_EQ(page->cb_2.text(), "Start");
  EXPECT_FALSE(window->iuo_time->running());
  EXPECT_FALSE(window->ib_read);
}

TEST_F(iso_page, InventoryPollingLogsTheFirstUid) {
  struct row {
    const char* name;
    std::optional<sim::frame> reply;  // none: the simulated tag answers
    bool tag_present;
    lines logged;
  };
  // Two records: the first tag's UID 11..88, the second's A1..A8.
  sim::frame two_records{0x02, 0x00, 0x00};
  for (std::uint8_t b : {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}) two_records.push_back(b);
  two_records.insert(two_records.end(), {0x00, 0x00});
  for (std::uint8_t b : {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8}) two_records.push_back(b);
  const row cases[] = {
      {"one card, UID in the order received",
       one_card,
       true,
       {"1122334455667788\t\thh:mm:ss dd/mm/yyyy"}},
      {"two records give the first",
       sim::hf_frame(0x00, two_records),
       true,
       {"1122334455667788\t\thh:mm:ss dd/mm/yyyy"}},
      {"the simulated tag", std::nullopt, true, {"E00401503C8D126A\t\thh:mm:ss dd/mm/yyyy"}},
      {"no card: N = 0 is 14 characters, dropped", std::nullopt, false, {}},
      {"a failed inventory is dropped",
       sim::hf_frame(0x01, {0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
       true,
       {}},
  };
  open_port();
  click(page->cb_2);
  ASSERT_EQ(page->cb_2.text(), "Stop");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window->mle_1.set_text("");
    line.clear_received();
    card.set_iso_present(c.tag_present);
    if (c.reply) line.answer_any({*c.reply, 10ms});
    tick();
    EXPECT_EQ(sim::to_spaced_hex(line.received()), inventory_frame);
    EXPECT_EQ(log_lines(), c.logged);
    EXPECT_TRUE(keys.empty());
  }
}

TEST_F(iso_page, ExcelWedgeWithThePortClosedHidesAndPollsInVain) {
  click(page->cb_7);
  EXPECT_FALSE(window->visible());
  EXPECT_TRUE(window->ib_hide);
  EXPECT_EQ(icon_messages(), (std::vector<std::int32_t>{runtime::nim_add}));
  EXPECT_TRUE(window->iuo_time->running());
  EXPECT_EQ(window->iuo_time->il_lb, 2);
  EXPECT_EQ(window->iuo_time->interval(), 1.0);
  EXPECT_TRUE(messages.empty()) << "neither the port nor the interval is tested";
  tick();
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(window->mle_1.text(), "");
}

// ib_read follows the Start button and not the timer: after the wedge click it is false while the
// timer runs. The restart also takes up the interval chosen during polling, 2 seconds, which the
// running timer would have ignored.
TEST_F(iso_page, ExcelWedgeWhilePollingRestartsAndTypes) {
  open_port();
  click(page->cb_2);
  ASSERT_EQ(page->cb_2.text(), "Stop");
  choose(page->ddlb_13, 4);  // "2"
  click(page->cb_7);
  EXPECT_EQ(page->cb_2.text(), "Start");
  EXPECT_TRUE(page->cb_22.isEnabled());
  EXPECT_FALSE(window->ib_read);
  EXPECT_TRUE(window->ib_hide);
  EXPECT_FALSE(window->visible());
  EXPECT_TRUE(window->iuo_time->running());
  EXPECT_EQ(window->iuo_time->interval(), 2.0);
  EXPECT_EQ(window->iuo_time->il_lb, 2);

  line.answer_any({one_card, 10ms});
  tick();
  // The Tab separator is the Tab key when typed; Enter ends the line.
  static const std::regex typed(R"(1122334455667788\t\d\d:\d\d:\d\d \d\d/\d\d/\d{4}\r)");
  EXPECT_TRUE(std::regex_match(typed_text(keys), typed)) << typed_text(keys);
  EXPECT_EQ(window->mle_1.text(), "") << "typed, not logged";
}

}  // namespace
