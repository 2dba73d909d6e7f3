// The S50/S70 page as the window's open event leaves it: its controls,
// their texts and items, the starting selections, and the edit's rules.
#include <QLineEdit>
#include <QRadioButton>

#include "reader_window_fixture.h"
#include "runtime/static_text.h"

namespace {

using namespace std::chrono_literals;
using s50_test::click;
using s50_test::reader_window;

TEST_F(reader_window, EveryLiveControlWithItsNameAndTextInsideThePage) {
  open_window();
  auto& p = page();
  struct control {
    QWidget* widget;
    const char* name;
    const char* text;  // nullptr: a control without a caption
  };
  const control controls[] = {
      {&p.gb_6, "gb_6", ""},
      {&p.rb_6, "rb_6", "Idle"},
      {&p.rb_7, "rb_7", "All"},
      {&p.gb_7, "gb_7", ""},
      {&p.rb_8, "rb_8", "Key A"},
      {&p.rb_9, "rb_9", "Key B"},
      {&p.ddlb_4, "ddlb_4", nullptr},
      {&p.st_17, "st_17", "Starting Adress"},
      {&p.ddlb_5, "ddlb_5", nullptr},
      {&p.st_18, "st_18", "Number of Blocks"},
      {&p.ddlb_6, "ddlb_6", nullptr},
      {&p.st_19, "st_19", "Block Key"},
      {&p.cb_14, "cb_14", "Read Blocks"},
      {&p.st_20, "st_20", nullptr},
      {&p.gb_10, "gb_10", ""},
      {&p.rb_10, "rb_10", "Idle"},
      {&p.rb_11, "rb_11", "All"},
      {&p.gb_11, "gb_11", ""},
      {&p.rb_12, "rb_12", "Key A"},
      {&p.rb_13, "rb_13", "Key B"},
      {&p.ddlb_7, "ddlb_7", nullptr},
      {&p.st_21, "st_21", "Starting Adress"},
      {&p.ddlb_8, "ddlb_8", nullptr},
      {&p.st_22, "st_22", "Number of Blocks"},
      {&p.ddlb_9, "ddlb_9", nullptr},
      {&p.st_23, "st_23", "Block Key"},
      {&p.sle_10, "sle_10", nullptr},
      {&p.st_24, "st_24", "Data Writing"},
      {&p.cb_15, "cb_15", "Write"},
      {&p.st_25, "st_25", nullptr},
      {&p.gb_2, "gb_2", "Scan Mode"},
      {&p.rb_1, "rb_1", "Passive "},
      {&p.rb_2, "rb_2", "Initiative "},
      {&p.rb_3, "rb_3", "Keying "},
      {&p.ddlb_12, "ddlb_12", nullptr},
      {&p.st_4, "st_4", "Reading Interval(S)"},
      {&p.cb_3, "cb_3", "Start"},
      {&p.cb_6, "cb_6", "Excel Wedge"},
  };
  // Guards the table itself, so a row lost or added by accident is noticed.
  ASSERT_EQ(std::size(controls), 38u);
  EXPECT_EQ(p.objectName(), "tp_2");
  // 1719 x 1804 layout units.
  const QRect page_area(0, 0, 1719 * 7 / 32, 1804 / 4);
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.widget->objectName().toStdString(), c.name);
    // Asks whether the control would show if the page did, so it does not matter which tab is in
    // front.
    EXPECT_TRUE(c.widget->isVisibleTo(&p));
    EXPECT_TRUE(c.widget->isEnabled());
    // A control may sit inside a group box, where its own position counts from that box; mapTo
    // turns it into page coordinates. The page measures 376 x 451 pixels, from 1719 * 7 / 32 and
    // 1804 / 4 cut to whole numbers.
    const QRect on_page(c.widget->mapTo(&p, QPoint(0, 0)), c.widget->size());
    EXPECT_TRUE(page_area.contains(on_page)) << "at " << on_page.x() << "," << on_page.y();
    if (!c.text) continue;
    QString shown;
    // A cast to the wrong class gives null, so at most one of the three sets the text. Radio and
    // push buttons are both covered by QAbstractButton. A widget of another class would leave the
    // text empty and fail against a caption.
    if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) shown = b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c.widget)) shown = g->title();
    if (auto* l = qobject_cast<QLabel*>(c.widget)) shown = l->text();
    EXPECT_EQ(shown.toStdString(), c.text);
  }
}

TEST_F(reader_window, ListsHoldTheirItemsWithTheStartingSelection) {
  open_window();
  auto& p = page();
  std::vector<std::string> blocks;
  for (int b = 0; b < 64; ++b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    blocks.push_back({digits[b / 16], digits[b % 16]});
  }
  const std::vector<std::string> counts{"01", "02", "03", "04"};
  const std::vector<std::string> block_keys{"A0A1A2A3A4A5", "B0B1B2B3B4B5", "FFFFFFFFFFFF"};
  const std::vector<std::string> intervals{"0.25", "0.5", "1", "2", "3", "4",
                                           "5",    "6",   "7", "8", "9"};
  struct list {
    runtime::dropdown* box;
    const char* name;
    const std::vector<std::string>* items;
    const char* selected;
  };
  const list lists[] = {
      {&p.ddlb_4, "ddlb_4", &blocks, "00"},
      {&p.ddlb_5, "ddlb_5", &counts, "01"},
      {&p.ddlb_6, "ddlb_6", &block_keys, "FFFFFFFFFFFF"},
      {&p.ddlb_7, "ddlb_7", &blocks, "00"},
      {&p.ddlb_8, "ddlb_8", &counts, "01"},
      {&p.ddlb_9, "ddlb_9", &block_keys, "FFFFFFFFFFFF"},
      {&p.ddlb_12, "ddlb_12", &intervals, "1"},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    std::vector<std::string> items;
    for (int i = 1; i <= l.box->total_items(); ++i) items.push_back(l.box->item_text(i));
    EXPECT_EQ(items, *l.items);
    EXPECT_EQ(l.box->text(), l.selected);
    EXPECT_FALSE(l.box->isEditable());
  }
}

TEST_F(reader_window, RadioButtonsExcludeEachOtherWithinTheirBoxOnly) {
  open_window();
  auto& p = page();
  // Each box is a group of its own. The four pairs and the group of three must not affect one
  // another.
  struct box {
    const char* name;
    std::vector<QRadioButton*> buttons;
  };
  const box boxes[] = {
      {"read request", {&p.rb_6, &p.rb_7}},       {"read key", {&p.rb_8, &p.rb_9}},
      {"write request", {&p.rb_10, &p.rb_11}},    {"write key", {&p.rb_12, &p.rb_13}},
      {"scan mode", {&p.rb_1, &p.rb_2, &p.rb_3}},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    EXPECT_TRUE(b.buttons.front()->isChecked()) << "the first is checked at start";
  }
  // Checking from the program (no event, no frame) keeps every other box.
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    // The last button is chosen because the first is checked at the start, so every group has to
    // change.
    b.buttons.back()->setChecked(true);
    // Compares addresses: the chosen button must be checked and each other one in the group clear.
    for (auto* other : b.buttons) EXPECT_EQ(other->isChecked(), other == b.buttons.back());
  }
  // Checked again after all groups were changed, as a later group could have cleared a button in
  // an earlier one.
  for (const auto& b : boxes) EXPECT_TRUE(b.buttons.back()->isChecked()) << b.name;
  EXPECT_TRUE(line.frames().empty());
}

TEST_F(reader_window, DataEditStartsWith32FTakesAtMost32AndForcesUpperCase) {
  open_window();
  auto& edit = page().sle_10;
  EXPECT_EQ(edit.text(), std::string(32, 'F'));
  // The edit starts full with 32 characters, so it is emptied before anything can be typed.
  edit.set_text("");
  edit.setFocus();
  // These are 33 characters in lower case, so both the limit and the change to capitals are
  // tested.
  QTest::keyClicks(&edit, QString("0123456789abcdef0123456789abcdefa"));
  EXPECT_EQ(edit.text(), "0123456789ABCDEF0123456789ABCDEF") << "the 33rd is not taken";
  // Text set by the program is changed to capitals too, not only typed keys.
  edit.set_text("ab");
  EXPECT_EQ(edit.text(), "AB");
}

TEST_F(reader_window, EndingAutomaticReadingAndCheckingAModeRunNoEvent) {
  open_window();
  auto& p = page();
  // Caption and button are put by hand into the state that the call below must undo, without
  // starting any reading.
  p.cb_3.set_text("Stop");
  p.cb_14.set_enabled(false);
  p.end_automatic_reading();
  EXPECT_EQ(p.cb_3.text(), "Start");
  EXPECT_TRUE(p.cb_14.enabled());
  // Mode 1 is checked at the start, so beginning with 3 makes each call change the selection.
  for (int mode : {3, 2, 1}) {
    SCOPED_TRACE(mode);
    p.check_scan_mode(mode);
    EXPECT_EQ(p.rb_1.checked(), mode == 1);
    EXPECT_EQ(p.rb_2.checked(), mode == 2);
    EXPECT_EQ(p.rb_3.checked(), mode == 3);
  }
  EXPECT_EQ(window->il_mode, 1);
  EXPECT_TRUE(line.frames().empty());
}

}  // namespace
