// The Port, speed and Separator(s) lists, Open/Close, the close event and
// Exit, against the recording serial library.
#include "common/port_list.h"
#include "hfdemo/app/globals.h"
#include "main_window_fixture.h"
#include "runtime/registry.h"

namespace {

using app_test::choose;
using app_test::main_window;
using app_test::message;
using app_test::recorded_calls;
using hfdemo::app::gi_com;
using hfdemo::app::gi_index;
using calls = std::vector<std::string>;

// The order is part of the expectation: the 200-byte read runs under the short timeouts of 1, and
// the longer ones of 100 are set only after it.
const calls opening_com7_at_57600{
    "sio_open(7)",
    "sio_baud(7,57600)",
    "sio_SetReadTimeouts(7,1,0)",
    "sio_SetWriteTimeouts(7,1)",
    "sio_read(7,buf[200],200)",
    "sio_SetReadTimeouts(7,100,0)",
    "sio_SetWriteTimeouts(7,100)",
};

// The calls of the opening itself: the configuration read-back that
// follows it writes its first frame byte by byte.
calls opening_calls() {
  calls opening;
  for (const auto& call : recorded_calls()) {
    // rfind from position 0 is a prefix test. The first sio_putch marks the end of the opening,
    // and if there is none, all recorded calls are returned.
    if (call.rfind("sio_putch(", 0) == 0) break;
    opening.push_back(call);
  }
  return opening;
}

TEST_F(main_window, PortListFromTheSettingInItsOrder) {
  auto& w = open();
  // The setting has three entries, of which LPT1 is dropped. The lower-case com10 is listed as
  // COM10.
  ASSERT_EQ(w.tp_1.ddlb_1.total_items(), 2) << "LPT1 is no serial port";
  EXPECT_EQ(w.tp_1.ddlb_1.item_text(1), "COM7");
  EXPECT_EQ(w.tp_1.ddlb_1.item_text(2), "COM10");
  // itemData counts from 0 while item_text counts from 1, so this is the second item, COM10.
  EXPECT_NE(w.tp_1.ddlb_1.itemData(1, Qt::ToolTipRole).toString().indexOf("/dev/zero"), -1)
      << "the tooltip names the device";
  choose(w.tp_1.ddlb_1, 2);
  EXPECT_EQ(gi_com, 10);
  choose(w.tp_1.ddlb_1, 1);
  EXPECT_EQ(gi_com, 7);
}

TEST_F(main_window, SelectionsByTheProgramRunNoEvent) {
  auto& w = open();
  w.tp_1.ddlb_1.select_item(2);
  w.tp_1.ddlb_3.select_item(7);
  // The list now shows COM10, yet the port number still belongs to the first item. The separator
  // likewise keeps its starting value 6 although item 7 is selected.
  EXPECT_EQ(gi_com, 7);
  EXPECT_EQ(gi_index, 6);
  choose(w.tp_1.ddlb_3, 1);
  EXPECT_EQ(gi_index, 1);
}

TEST_F(main_window, SeparatorChoiceSetsItsPosition) {
  auto& w = open();
  // The list starts at 6, so beginning with 7 and ending with 6 makes each choice a real change.
  for (int position : {7, 1, 4, 6}) {
    SCOPED_TRACE(position);
    choose(w.tp_1.ddlb_3, position);
    EXPECT_EQ(gi_index, position);
  }
}

TEST(PortList, ListsEveryValueWhoseDataBeginsWithCom) {
  struct row {
    const char* data;
    bool listed;
  };
  const row rows[] = {{"COM7", true}, {"com10", true}, {"Com3", true},   {"LPT1", false},
                      {"CO", false},  {"", false},     {" COM4", false}, {"COMx", true}};
  std::vector<runtime::registry_value> values;
  std::vector<std::string> expected;
  for (const auto& r : rows) {
    values.push_back({"/dev/x", r.data, "/dev/x"});
    if (r.listed) expected.emplace_back(r.data);
  }
  QWidget page;
  runtime::dropdown list(&page, "ddlb_1", {713, 148, 553, 396});
  common::fill_port_list(list, values);
  std::vector<std::string> listed;
  for (int i = 1; i <= list.total_items(); ++i) listed.push_back(list.item_text(i));
  EXPECT_EQ(listed, expected) << "unchanged and in order";
  EXPECT_EQ(list.selected_index(), 0);
}

TEST(PortList, PortNumberIsTheNumberAfterCom) {
  struct row {
    const char* text;
    std::int32_t number;
  };
  // Only the list's filter looks at the letters: the rule takes what
  // follows the third character, whatever the first three are.
  const row rows[] = {{"COM7", 7}, {"com7", 7}, {"COM10", 10}, {"  COM12  ", 12}, {"COM", 0},
                      {"COMx", 0}, {"", 0},     {"COM3x", 0},  {"LPT1", 1},       {"COM007", 7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(common::port_number_from_text(r.text), r.number);
  }
}

TEST_F(main_window, OpenWithTheFourthSpeedMakesTheCallsInOrder) {
  auto& w = open();
  choose(w.tp_1.ddlb_2, 4);
  // The choice alone must not reach the library; the 57600 appears only in the calls made by the
  // click.
  EXPECT_TRUE(recorded_calls().empty()) << "a speed takes effect at Open";
  click(w.tp_1.cb_1);
  EXPECT_EQ(opening_calls(), opening_com7_at_57600);
  EXPECT_EQ(w.tp_1.cb_1.text(), "Close");
  EXPECT_TRUE(w.ib_open);
  EXPECT_TRUE(messages.empty());
}

TEST_F(main_window, AFailedOpenShowsTheBoxAndStaysClosed) {
  auto& w = open();
  recording_api232_set_result("sio_open", -1);
  click(w.tp_1.cb_1);
  // The exact list shows that a failed sio_open stops the sequence, with no speed or timeout set
  // on a port that is not open.
  EXPECT_EQ(recorded_calls(), (calls{"sio_open(7)"}));
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Can't Open The Port!"}}));
  EXPECT_EQ(w.tp_1.cb_1.text(), "Open");
  EXPECT_FALSE(w.ib_open);
  // The next press tries the whole opening again.
  recording_api232_reset();
  recording_api232_set_result("sio_open", 0);
  click(w.tp_1.cb_1);
  EXPECT_EQ(opening_calls().size(), 7u);
  EXPECT_TRUE(w.ib_open);
}

// Another port chosen while one is open takes the commands from then on,
// but the close still goes to the port that was opened: no port is left
// open behind the window's back, and it opens again later.
TEST_F(main_window, CloseGoesToThePortThatWasOpenedWhateverTheListShowsNow) {
  auto& w = open();
  click(w.tp_1.cb_1);
  ASSERT_TRUE(w.ib_open);
  choose(w.tp_1.ddlb_1, 2);
  recording_api232_reset();
  click(w.tp_1.cbx_1);  // the Beep box's command
  EXPECT_EQ(recorded_calls("sio_putch").front(), "sio_putch(10,2)") << "commands go to COM10";

  recording_api232_reset();
  recording_api232_set_result("sio_close", -5);
  click(w.tp_1.cb_1);
  EXPECT_EQ(recorded_calls(), (calls{"sio_close(7)"}));
  EXPECT_EQ(w.tp_1.cb_1.text(), "Open");
  EXPECT_FALSE(w.ib_open);

  choose(w.tp_1.ddlb_1, 1);
  recording_api232_reset();
  click(w.tp_1.cb_1);
  EXPECT_EQ(recorded_calls().front(), "sio_open(7)");
  EXPECT_TRUE(w.ib_open);
}

TEST_F(main_window, ClosingTheWindowClosesThePortThatWasOpened) {
  auto& w = open();
  click(w.tp_1.cb_1);
  choose(w.tp_1.ddlb_1, 2);
  recording_api232_reset();
  w.close_window();
  EXPECT_EQ(recorded_calls(), (calls{"sio_close(7)"}));
}

TEST_F(main_window, ClosingTheWindowClosesAnOpenPortOnce) {
  auto& w = open();
  click(w.tp_1.cb_1);
  // The opening's calls are dropped here, so the exact comparison below proves a single close.
  recording_api232_reset();
  w.close_window();
  EXPECT_EQ(recorded_calls(), (calls{"sio_close(7)"}));
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(w.ib_open) << "the close event leaves the flag as it was";
}

TEST_F(main_window, ClosingTheWindowWithThePortClosedMakesNoCall) {
  auto& w = open();
  // The first click opens the port and the second closes it through the same button.
  click(w.tp_1.cb_1);
  click(w.tp_1.cb_1);
  recording_api232_reset();
  w.close_window();
  EXPECT_TRUE(recorded_calls().empty());
}

TEST_F(main_window, ExitClosesTheWindowThroughItsCloseEvent) {
  auto& w = open();
  click(w.tp_1.cb_1);
  recording_api232_reset();
  // Exit leads to the same single sio_close as closing the window directly, so the port is not
  // closed twice on this path.
  click(w.tp_1.cb_9);
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(recorded_calls(), (calls{"sio_close(7)"}));
}

}  // namespace
