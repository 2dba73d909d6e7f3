// Controls raise their events only on the user's action; what the program
// sets runs no event.
#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>

#include "fonts.h"
#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/group_box.h"
#include "runtime/layout_units.h"
#include "runtime/message_box.h"
#include "runtime/runtime_error.h"
#include "runtime/single_line_edit.h"
#include "runtime/static_text.h"

namespace {

// Gives each test a fresh page to put controls on. The controls are locals of the test body, so
// they are destroyed before the page and detach from it; a page destroyed first would try to
// delete them as its children.
class Controls : public testing::Test {
 protected:
  void SetUp() override { page.resize(400, 300); }
  // After the controls are made: children made later than a shown parent
  // would stay hidden.
  void show_page() {
    // Mouse events need a window that is really on screen, so this waits until the platform
    // reports the page as exposed.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }
  QWidget page;
};

TEST_F(Controls, NameGeometryAndFontComeFromTheLayout) {
  // The rectangle is in layout units, 32 to 7 pixels across and 4 to 1 pixel down, with fractions
  // cut. So x 1079 becomes 236, width 425 becomes 92, y 804 becomes 201 and height 92 becomes 23.
  runtime::button cb(&page, "cb_9", "Exit", {1079, 804, 425, 92});
  EXPECT_EQ(cb.objectName(), "cb_9");
  EXPECT_EQ(cb.geometry(), QRect(236, 201, 92, 23));
  EXPECT_EQ(cb.text(), "Exit");
  EXPECT_EQ(cb.font().pointSize(), 10);
}

// 0xFF01 and 0xFF1A are the full-width exclamation mark and colon. The family that was really
// picked is printed on failure, as it depends on the fonts installed on the machine.
TEST(Fonts, SimSunFallsBackToAFontThatDrawsFullWidthPunctuation) {
  const QFont font = runtime::control_font();
  const QFontMetrics metrics(font);
  EXPECT_TRUE(metrics.inFont(QChar(0xFF01))) << QFontInfo(font).family().toStdString();
  EXPECT_TRUE(metrics.inFont(QChar(0xFF1A))) << QFontInfo(font).family().toStdString();
}

TEST_F(Controls, ButtonClickedRunsOnlyForTheUser) {
  runtime::button cb(&page, "cb_1", "Open", {0, 0, 425, 92});
  show_page();
  int clicks = 0;
  cb.on_clicked([&] { ++clicks; });
  // Changes made by the program after the handler is attached must leave the count at 0. The
  // button ends up enabled again, since a disabled one would ignore the click below.
  cb.set_text("Close");
  cb.set_enabled(false);
  cb.set_enabled(true);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(&cb, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, CheckBoxHoldsTheNewStateInClicked) {
  runtime::check_box cbx(&page, "cbx_1", "Beep", {0, 0, 366, 64}, true);
  show_page();
  std::vector<bool> seen;
  // The handler reads the state from the control itself, which proves that the new state is
  // already in place when the event runs.
  cbx.on_clicked([&] { seen.push_back(cbx.checked()); });
  // The box starts checked and these two calls bring it back to checked, so the two clicks must
  // report false and then true.
  cbx.set_checked(false);
  cbx.set_checked(true);
  EXPECT_TRUE(seen.empty());
  // Clicks near the left edge, at the indicator, because the middle of a wide check box may lie
  // outside the area that reacts.
  QTest::mouseClick(&cbx, Qt::LeftButton, {}, QPoint(5, cbx.height() / 2));
  QTest::mouseClick(&cbx, Qt::LeftButton, {}, QPoint(5, cbx.height() / 2));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Exclusion works per group box: idle and all share the left box, key_a sits alone in the right
// one. Each box is declared before its buttons, so the buttons are destroyed first.
TEST_F(Controls, RadioButtonsOfOneGroupBoxExcludeEachOther) {
  runtime::group_box left(&page, "gb_6", "", {0, 0, 800, 400});
  runtime::radio_button idle(left, "rb_6", "Idle", {40, 40, 300, 64}, true);
  runtime::radio_button all(left, "rb_7", "All", {40, 200, 300, 64}, false);
  runtime::group_box right(&page, "gb_7", "", {900, 0, 800, 400});
  runtime::radio_button key_a(right, "rb_8", "Key A", {940, 40, 300, 64}, true);
  show_page();

  // Placed where the layout says, in the page's coordinates.
  EXPECT_EQ(all.mapTo(&page, QPoint(0, 0)), QPoint(runtime::x_to_pixels(40), 50));

  // Selecting by program has to clear the other button of the box just as a click does, but
  // without running the handler.
  int clicks = 0;
  all.on_clicked([&] { ++clicks; });
  all.set_checked(true);
  EXPECT_FALSE(idle.checked());
  EXPECT_TRUE(key_a.checked()) << "another box's button is not touched";
  EXPECT_EQ(clicks, 0);

  // Moves the selection back to idle, so that the click on all is a real change.
  idle.set_checked(true);
  QTest::mouseClick(&all, Qt::LeftButton, {}, QPoint(5, all.height() / 2));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(all.checked());
  EXPECT_FALSE(idle.checked());
}

TEST_F(Controls, ControlsInsideAGroupBoxTakeTheClicks) {
  // The button is made before the box that surrounds it. Qt stacks later siblings on top, so
  // without special care the frame would cover the button and take its clicks.
  runtime::button cb(&page, "cb_1", "Open", {100, 100, 425, 92});
  runtime::group_box box(&page, "gb_1", "Frame", {0, 0, 1600, 1000});
  show_page();
  int clicks = 0;
  cb.on_clicked([&] { ++clicks; });
  // Through the window, so that the click lands on whatever is at that point.
  QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, cb.geometry().center());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, DropdownKeepsStoredOrderAndStartsWithoutSelection) {
  // Positions count from 1, and 0 means that nothing is selected. Adding items must not select the
  // first one, and item_text past the four stored items gives an empty text.
  runtime::dropdown list(&page, "ddlb_2", {0, 0, 549, 408});
  EXPECT_EQ(list.text(), "");
  for (const char* item : {"9600", "19200", "115200", "38400"}) list.add_item(item);
  EXPECT_EQ(list.selected_index(), 0);
  EXPECT_EQ(list.text(), "");
  EXPECT_EQ(list.item_text(3), "115200");
  EXPECT_EQ(list.item_text(5), "");
  EXPECT_FALSE(list.isEditable());
  EXPECT_LT(list.height(), runtime::y_to_pixels(408)) << "the layout height is the opened list's";
}

TEST_F(Controls, DropdownSelectionByProgramRunsNoEvent) {
  runtime::dropdown list(&page, "ddlb_3", {0, 0, 549, 324});
  for (const char* item : {"Comma(,)", "Period(.)", "Tab"}) list.add_item(item);
  std::vector<int> events;
  list.on_selectionchanged([&](int index) { events.push_back(index); });

  // A valid position is returned as it is, one past the end gives -1 and keeps the selection, and
  // 0 clears it.
  EXPECT_EQ(list.select_item(3), 3);
  EXPECT_EQ(list.text(), "Tab");
  EXPECT_EQ(list.select_item(4), -1);
  EXPECT_EQ(list.text(), "Tab") << "a position past the end changes nothing";
  EXPECT_EQ(list.select_item(0), 0);
  EXPECT_EQ(list.text(), "");
  EXPECT_TRUE(events.empty());
}

TEST_F(Controls, DropdownUserChoiceGivesThePositionFromOne) {
  runtime::dropdown list(&page, "ddlb_3", {0, 0, 549, 324});
  show_page();
  for (const char* item : {"Comma(,)", "Period(.)", "Tab"}) list.add_item(item);
  // Starts on the first item before the handler is attached, so the two Down keys move to
  // positions 2 and 3.
  list.select_item(1);
  std::vector<std::pair<int, std::string>> events;
  // Reads the text inside the handler to show that the list already holds the new choice when the
  // event runs.
  list.on_selectionchanged([&](int index) { events.emplace_back(index, list.text()); });
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  QTest::keyClick(&list, Qt::Key_Down);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], std::make_pair(2, std::string("Period(.)")));
  EXPECT_EQ(events[1], std::make_pair(3, std::string("Tab")));
}

TEST_F(Controls, EventErrorEndsTheEventInABoxTitledError) {
  // The recorder receives title and text, which lets the test see the box without anyone having to
  // close it.
  std::vector<std::string> boxes;
  runtime::install_message_box_recorder([&](const std::string& title, const std::string& text) {
    boxes.push_back(title + "|" + text);
  });
  runtime::button cb(&page, "cb_1", "Open", {0, 0, 425, 92});
  show_page();
  bool after = false;
  // The exception must stop the handler at the throw and be caught before it leaves the click, so
  // that mouseClick returns normally.
  cb.on_clicked([&] {
    throw runtime::runtime_error("Error calling external function sio_open");
    after = true;
  });
  QTest::mouseClick(&cb, Qt::LeftButton);
  // Removes the recorder, which refers to the local boxes and must not outlive this test.
  runtime::install_message_box_recorder({});
  EXPECT_FALSE(after);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Error|Error calling external function sio_open"}));
}

TEST_F(Controls, SingleLineEditForcesCaseAndLimit) {
  runtime::single_line_edit sle(&page, "sle_10", "ffff", {0, 0, 1000, 80}, 6,
                                runtime::text_case::upper);
  show_page();
  EXPECT_EQ(sle.text(), "FFFF") << "a program text is shown in the forced case too";
  sle.setFocus();
  // With everything selected, typing replaces the old text. Of the eight keys the first six fit
  // the limit, and their letters are raised.
  sle.selectAll();
  QTest::keyClicks(&sle, "a1b2c3d4");
  EXPECT_EQ(sle.text(), "A1B2C3");
  // Without the last two arguments neither a limit nor a forced case applies, so mixed case
  // survives.
  runtime::single_line_edit free_text(&page, "sle_1", "AbC", {0, 100, 1000, 80});
  EXPECT_EQ(free_text.text(), "AbC");
}

TEST_F(Controls, LabelShowsItsTextPlain) {
  runtime::label st(&page, "st_2", "BaudRate：", {265, 348, 329, 52});
  EXPECT_EQ(st.text(), "BaudRate：");
  // Text that looks like markup would be drawn as bold x if the label guessed the format;
  // PlainText keeps the tags visible.
  st.set_text("<b>x</b>");
  EXPECT_EQ(st.textFormat(), Qt::PlainText);
}

}  // namespace
