// The state that the open event leaves.
#include <QRegularExpression>

#include "hfdemo/app/globals.h"
#include "hfdemo/app/uo_comctl_statusbar.h"
#include "main_window_fixture.h"

namespace {

using app_test::main_window;
using app_test::recorded_calls;
using hfdemo::app::gi_com;
using hfdemo::app::gi_index;

// of_gettext hands its text back through a reference argument, so this wrapper turns it into a
// return value that the expectations and the waiting lambda can use directly. For a part the bar
// does not have, the result is 255 blanks rather than an empty string.
std::string part_text(hfdemo::app::uo_comctl_statusbar& bar, std::int16_t part) {
  std::string text;
  bar.of_gettext(part, text);
  return text;
}

// Checks the shape and not the value: four blanks, a date, a blank and a time, with nothing before
// or after. A month of 99 would pass. The pattern is static, so it is built once although the
// clock test calls this repeatedly while it waits.
bool is_clock_text(const std::string& text) {
  static const QRegularExpression form(
      QStringLiteral("^    \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
  return form.match(QString::fromStdString(text)).hasMatch();
}

TEST_F(main_window, StartsWithBeepTabAndTheFirstPort) {
  gi_com = -1;
  gi_index = -1;
  auto& w = open();
  EXPECT_EQ(w.windowTitle().toStdString(), "Korvane 13.56M PC Demo");
  EXPECT_TRUE(w.tp_1.cbx_1.checked());
  EXPECT_TRUE(w.ib_beep);
  EXPECT_FALSE(w.ib_open);
  EXPECT_FALSE(w.ib_read);
  EXPECT_FALSE(w.ib_key);
  EXPECT_FALSE(w.ib_hide);
  EXPECT_EQ(w.il_mode, 1);
  EXPECT_EQ(w.hicon(), 0);
  EXPECT_EQ(w.tp_1.ddlb_3.text(), "Tab");
  EXPECT_EQ(gi_index, 6);
  EXPECT_EQ(w.tp_1.ddlb_2.text(), "9600");
  EXPECT_EQ(w.tp_1.ddlb_1.text(), "COM7");
  EXPECT_EQ(gi_com, 7);
  EXPECT_EQ(w.tp_1.cb_1.text(), "Open");
  EXPECT_EQ(w.mle_1.text(), "");
  EXPECT_TRUE(recorded_calls().empty()) << "no port is opened and no command sent";
  EXPECT_TRUE(messages.empty());

  ASSERT_TRUE(w.iuo_time);
  EXPECT_FALSE(w.iuo_time->running());
  EXPECT_EQ(w.iuo_time->il_lb, 0);
  ASSERT_TRUE(w.iuo_zd);
  EXPECT_FALSE(w.iuo_zd->running());
}

TEST_F(main_window, TabPagesInOrderWithTheFirstShown) {
  auto& w = open();
  ASSERT_EQ(w.tab_1.count(), 3);
  EXPECT_EQ(w.tab_1.tabText(0), "System Command");
  EXPECT_EQ(w.tab_1.tabText(1), "S 5 0 / S 7 0");
  EXPECT_EQ(w.tab_1.tabText(2), "I S O 1 5 6 9 3");
  // tabText counts pages from 0 but selected_tab counts from 1, so page 1 here is the one whose
  // caption is tabText(0).
  EXPECT_EQ(w.tab_1.selected_tab(), 1);
  EXPECT_EQ(w.tab_1.currentWidget(), &w.tp_1);
  // Turning the page by hand goes ahead.
  test_support::click_tab(w.tab_1, 2);
  EXPECT_EQ(w.tab_1.selected_tab(), 2);
}

TEST_F(main_window, ControlsWhereTheLayoutPutsThem) {
  auto& w = open();
  struct placed {
    QWidget* control;
    const char* name;
    QRect pixels;
  };
  // Layout units converted by hand: x * 7 / 32, y / 4.
  const placed cases[] = {
      {&w.cb_5, "cb_5", QRect(143, 440, 80, 24)},
      {&w.cb_4, "cb_4", QRect(40, 440, 80, 24)},
      {&w.tab_1, "tab_1", QRect(280, 0, 383, 480)},
      {&w.mle_1, "mle_1", QRect(0, 0, 271, 424)},
      {&w.tp_1.cb_9, "cb_9", QRect(236, 201, 92, 23)},
      {&w.tp_1.cb_1, "cb_1", QRect(80, 201, 92, 23)},
      {&w.tp_1.cbx_1, "cbx_1", QRect(155, 175, 80, 16)},
      {&w.tp_1.st_1, "st_1", QRect(57, 39, 70, 13)},
      {&w.tp_1.gb_1, "gb_1", QRect(3, -1, 367, 240)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->objectName().toStdString(), c.name);
    // geometry() is relative to the control's parent, so a control on the page is not measured
    // from the window's corner. By the formula above, an x of 1280 units would give the 280
    // expected for tab_1.
    EXPECT_EQ(c.control->geometry(), c.pixels);
  }
  EXPECT_EQ(w.tp_1.st_1.text(), "Port：");
  EXPECT_EQ(w.tp_1.st_2.text(), "BaudRate：");
  EXPECT_EQ(w.tp_1.st_5.text(), "Separator(s):");
  EXPECT_EQ(w.tp_1.gb_1.title().toStdString(), "Communication Setting");
  EXPECT_EQ(w.tp_1.cb_9.text(), "Exit");
  // QRect::bottom() is top + height - 1, so a bar that ends flush with the window's lower edge has
  // its bottom at height() - 1.
  EXPECT_EQ(w.uo_1.geometry().bottom(), w.height() - 1);
}

TEST_F(main_window, ListsHoldTheirItemsInOrder) {
  auto& w = open();
  const std::vector<std::string> speeds{"9600", "19200", "38400", "57600", "115200"};
  const std::vector<std::string> separators{"Comma(,)", "Period(.)", "Colon(:)", "Semi-Colon(;)",
                                            "Space",    "Tab",       "Enter"};
  std::vector<std::string> items;
  // Items are numbered from 1, so the loop runs up to and including total_items().
  for (int i = 1; i <= w.tp_1.ddlb_2.total_items(); ++i)
    items.push_back(w.tp_1.ddlb_2.item_text(i));
  EXPECT_EQ(items, speeds);
  items.clear();
  for (int i = 1; i <= w.tp_1.ddlb_3.total_items(); ++i)
    items.push_back(w.tp_1.ddlb_3.item_text(i));
  EXPECT_EQ(items, separators);
}

TEST_F(main_window, StatusBarShowsBlanksTitleAndTheClock) {
  auto& w = open();
  std::vector<std::int32_t> edges;
  EXPECT_EQ(w.uo_1.of_getparts(edges), 3);
  // The values are the right-hand edges of the parts in pixels; -1 lets the last part run to the
  // end of the bar.
  EXPECT_EQ(edges, (std::vector<std::int32_t>{100, 500, -1}));
  EXPECT_EQ(part_text(w.uo_1, 0), std::string(10, ' '));
  EXPECT_EQ(part_text(w.uo_1, 1),
            std::string(18, ' ') + "Korvane 13.56M PC Demo" + std::string(3, ' '));
  EXPECT_TRUE(is_clock_text(part_text(w.uo_1, 2))) << part_text(w.uo_1, 2);

  // The clock writes part 2 again at its next tick, and only part 2.
  w.uo_1.of_settext(2, "stale");
  w.uo_1.of_settext(0, "kept");
  // qWaitFor keeps the event loop running, which lets the clock's timer fire. "stale" does not fit
  // the clock's form, so a match proves a fresh write, and part 0 is looked at after that write
  // has happened.
  EXPECT_TRUE(QTest::qWaitFor([&] { return is_clock_text(part_text(w.uo_1, 2)); }, 3000));
  EXPECT_EQ(part_text(w.uo_1, 0), "kept");
}

TEST_F(main_window, WithoutPortsTheListIsEmptyAndThePortIsZero) {
  gi_com = -1;
  auto& w = open(";");
  EXPECT_EQ(w.tp_1.ddlb_1.total_items(), 0);
  // Since items count from 1, index 0 means that nothing is selected.
  EXPECT_EQ(w.tp_1.ddlb_1.selected_index(), 0);
  EXPECT_EQ(gi_com, 0);
  EXPECT_TRUE(messages.empty());
  // Open then asks the library for port 0.
  recording_api232_set_result("sio_open", -2);
  click(w.tp_1.cb_1);
  // The exact list also shows that a failed open is neither tried again nor followed by another
  // call to the library.
  EXPECT_EQ(recorded_calls(), (std::vector<std::string>{"sio_open(0)"}));
  EXPECT_EQ(messages, (std::vector<app_test::message>{{"Error", "Can't Open The Port!"}}));
}

}  // namespace
