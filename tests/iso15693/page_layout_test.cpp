// The page as the open event leaves it: its controls, where they are, what
// they say, their tab order, and the UID boxes that only "Uid" enables.
#include <QLineEdit>
#include <QWidget>
#include <set>

#include "page_fixture.h"
#include "runtime/layout_units.h"

namespace {

using iso_test::iso_page;

// Casts to each class in turn and returns the text of the first that fits; for a combo box that is
// the item showing, not the list. A widget of none of the four classes gives "", which equals a
// row whose expected text is empty.
std::string text_of(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
  return "";
}

// The table and the page are compared in both directions. Each row checks one widget, and
// afterwards the page's own children are looked up in the set built on the way. A control added to
// the page without a row therefore fails, and so does one taken off it, because the total is
// checked too.
TEST_F(iso_page, ControlsWithTheirPlacesTextsAndStates) {
  struct control {
    QWidget* widget;
    const char* name;
    // Left, top, width and height in layout units, which to_pixels turns into a QRect. The rule
    // st_45, for instance, starts at the left edge 572 units down and is 2615 wide and 8 high.
    runtime::layout_rect where;
    const char* text;
    bool enabled;
  };
  auto& p = *page;
  const control cases[] = {
      {&p.ddlb_10, "ddlb_10", {128, 60, 347, 320}, "Philips", true},
      {&p.st_41, "st_41", {567, 72, 238, 52}, "Flag", true},
      {&p.sle_22, "sle_22", {165, 180, 677, 88}, "FFFFFFFFFFFFFFFF", false},
      {&p.st_44, "st_44", {896, 200, 645, 52}, "Uid Information", true},
      {&p.sle_20, "sle_20", {165, 316, 165, 88}, "01", true},
      {&p.st_42, "st_42", {384, 328, 494, 52}, "Starting Adress", true},
      {&p.sle_21, "sle_21", {165, 444, 165, 88}, "05", true},
      {&p.st_43, "st_43", {384, 456, 585, 52}, "Number of Blocks", true},
      {&p.cb_22, "cb_22", {1266, 380, 416, 92}, "Read Blocks", true},
      {&p.st_45, "st_45", {0, 572, 2615, 8}, "", true},
      {&p.ddlb_11, "ddlb_11", {165, 628, 329, 324}, "Philips", true},
      {&p.st_46, "st_46", {567, 636, 251, 52}, "Flag", true},
      {&p.sle_26, "sle_26", {165, 744, 677, 88}, "", false},
      {&p.st_50, "st_50", {896, 756, 553, 52}, "Uid Information", true},
      {&p.sle_23, "sle_23", {165, 864, 165, 88}, "05", true},
      {&p.st_47, "st_47", {384, 884, 494, 52}, "Starting Adress", true},
      {&p.sle_24, "sle_24", {165, 980, 165, 88}, "01", false},
      {&p.st_48, "st_48", {375, 988, 558, 52}, "Number of Blocks", true},
      {&p.sle_25, "sle_25", {165, 1096, 494, 88}, "FFFFFFFF", true},
      {&p.st_49, "st_49", {713, 1108, 489, 52}, "Data Writing", true},
      {&p.cb_23, "cb_23", {1266, 988, 416, 92}, "Write", true},
      {&p.st_51, "st_51", {0, 1288, 2615, 8}, "", true},
      {&p.ddlb_13, "ddlb_13", {165, 1372, 293, 356}, "1", true},
      {&p.st_3, "st_3", {485, 1384, 731, 52}, "Reading Interval(S)", true},
      {&p.cb_2, "cb_2", {1266, 1372, 416, 92}, "Start", true},
      {&p.cb_7, "cb_7", {1266, 1532, 416, 92}, "Excel Wedge", true},
  };
  std::set<QWidget*> listed;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    listed.insert(c.widget);
    EXPECT_EQ(c.widget->objectName().toStdString(), c.name);
    // Qt gives geometry() relative to the parent widget, so the places below mean what the table
    // says only for direct children of the page.
    EXPECT_EQ(c.widget->parentWidget(), page);
    const QRect expected = runtime::to_pixels(c.where);
    // A closed list is as high as its font needs; the layout's height
    // covers the opened list.
    if (qobject_cast<QComboBox*>(c.widget)) {
      EXPECT_EQ(c.widget->geometry().topLeft(), expected.topLeft());
      EXPECT_EQ(c.widget->width(), expected.width());
    } else {
      EXPECT_EQ(c.widget->geometry(), expected);
    }
    EXPECT_EQ(text_of(c.widget), c.text);
    EXPECT_EQ(c.widget->isEnabled(), c.enabled);
  }
  int children = 0;
  for (QObject* child : page->children()) {
    // children() can also return objects that are not widgets; the cast leaves them out of the
    // count.
    if (auto* w = qobject_cast<QWidget*>(child)) {
      ++children;
      EXPECT_TRUE(listed.count(w)) << w->objectName().toStdString();
    }
  }
  EXPECT_EQ(children, 26);
  EXPECT_EQ(window->tab_1.tabText(2).toStdString(), "I S O 1 5 6 9 3");
  EXPECT_EQ(window->tab_1.widget(2), page);
}

TEST_F(iso_page, ListsKeepTheirItemsInStoredOrder) {
  const std::vector<std::string> flags{"TI", "Philips", "Uid", "Other"};
  const std::vector<std::string> intervals{"0.25", "0.5", "1", "2", "3", "4",
                                           "5",    "6",   "7", "8", "9"};
  // Item numbers run from 1 to total_items() inclusive, so selected index 2 below is "Philips" and
  // 3 in the interval list is "1".
  auto items = [](const runtime::dropdown& list) {
    std::vector<std::string> texts;
    for (int i = 1; i <= list.total_items(); ++i) texts.push_back(list.item_text(i));
    return texts;
  };
  EXPECT_EQ(items(page->ddlb_10), flags);
  EXPECT_EQ(items(page->ddlb_11), flags);
  EXPECT_EQ(items(page->ddlb_13), intervals);
  EXPECT_EQ(page->ddlb_10.selected_index(), 2);
  EXPECT_EQ(page->ddlb_11.selected_index(), 2);
  EXPECT_EQ(page->ddlb_13.selected_index(), 3);
}

// Keys are sent one at a time, as a user would type them, so the case change and the limit both
// act on real input. In a two-character box "0a1" becomes "0A": the third key finds the box full
// and is dropped.
TEST_F(iso_page, EditBoxesForceUpperCaseAndKeepTheirLimits) {
  struct box {
    runtime::single_line_edit& edit;
    const char* name;
    const char* typed;
    const char* kept;
  };
  const box cases[] = {
      {page->sle_20, "start block, two characters", "0a1", "0A"},
      {page->sle_21, "block count, two characters", "ff7", "FF"},
      {page->sle_23, "write block, no limit", "abcdef123", "ABCDEF123"},
      {page->sle_25, "data, eight characters", "deadbeef99", "DEADBEEF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit.setFocus();
    // Typing then replaces the old text. Without the selection sle_20 would still hold its "01",
    // already two characters, and would refuse the keys.
    c.edit.selectAll();
    QTest::keyClicks(&c.edit, c.typed);
    EXPECT_EQ(c.edit.text(), c.kept);
  }
  // The UID boxes, once the user enables them.
  choose(page->ddlb_10, 3);
  choose(page->ddlb_11, 3);
  for (auto* uid : {&page->sle_22, &page->sle_26}) {
    uid->setFocus();
    uid->selectAll();
    QTest::keyClicks(uid, "e0040150");
    EXPECT_EQ(uid->text(), "E0040150");
  }
}

TEST_F(iso_page, TabOrderFollowsTheTabValues) {
  // By value (sle_22 60, sle_25 70, four at 80, three at 90, two at 100,
  // then 140, 160, 170); equal values go from the top of the page down.
  // The disabled boxes are in the chain, and Qt skips them while disabled.
  auto& p = *page;
  const std::vector<QWidget*> expected{&p.sle_22, &p.sle_25, &p.ddlb_10, &p.cb_22,  &p.ddlb_11,
                                       &p.sle_26, &p.sle_20, &p.sle_23,  &p.sle_24, &p.sle_21,
                                       &p.cb_23,  &p.cb_2,   &p.cb_7,    &p.ddlb_13};
  // The focus chain also links widgets that take no focus, such as labels; this set picks out the
  // ones whose order matters.
  const std::set<QWidget*> focusable(expected.begin(), expected.end());
  std::vector<QWidget*> chain;
  QWidget* w = expected.front();
  // The chain is a ring, so the walk ends on coming back to sle_22. The size test is a second
  // stop: a fifteenth entry already differs from the fourteen expected.
  do {
    if (focusable.count(w)) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != expected.front() && chain.size() <= expected.size());
  EXPECT_EQ(chain, expected);
  // Labels and rule lines take no focus.
  for (QObject* child : page->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || focusable.count(widget)) continue;
    EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus) << widget->objectName().toStdString();
  }
}

TEST_F(iso_page, OnlyTheUserChoosingUidEnablesTheUidBox) {
  struct choice {
    const char* name;
    int item;
    bool enabled;
  };
  // Each disabling choice follows a "Uid", so the box goes from enabled to disabled every time and
  // the result cannot be left over from an earlier row.
  const choice cases[] = {
      {"Uid enables", 3, true}, {"Other disables", 4, false},
      {"Uid again", 3, true},   {"TI disables", 1, false},
      {"Uid", 3, true},         {"Philips disables", 2, false},
  };
  for (auto [list, box] :
       {std::pair{&page->ddlb_10, &page->sle_22}, std::pair{&page->ddlb_11, &page->sle_26}}) {
    SCOPED_TRACE(list->objectName().toStdString());
    const std::string kept = box->text();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      choose(*list, c.item);
      EXPECT_EQ(box->isEnabled(), c.enabled);
      EXPECT_EQ(box->text(), kept);
    }
    // A selection by the program runs no event.
    list->select_item(3);
    // The last case left the list on "Philips", so item 3 was a real change of selection, not a
    // repeat of the current item.
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_FALSE(page->sle_24.isEnabled()) << "nothing enables the write's block count";
}

}  // namespace
