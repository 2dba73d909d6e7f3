// The window as it opens: title, size, the twenty controls in their places
// with their texts and starting states, and the start-up values.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "runtime/layout_units.h"
#include "tests/support/accessibility.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/globals.h"
#include "trpdemo/uo_time.h"

namespace {

using test_support::trpdemo_window;
using Startup = trpdemo_window;

// Checks the freshly opened window against a table of its controls, then the values behind them,
// and lastly how the option boxes and the separator list act on those values. No test here opens
// the port, so what they see is the window's own state and not the reader's. text_of lets one
// table cover every kind of control: it tries each Qt class in turn and returns that class's
// visible text, a list giving its selected item. A control of another class gives "?", which
// matches no row and so fails the comparison.
std::string text_of(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText().toStdString();
  return "?";
}

// The table holds layout units, which to_pixels converts before comparing, so a changed position
// or size belongs in the table in those units. The checks after the table tie the shown state to
// the variables behind it.
TEST_F(Startup, TheWindowAndItsControlsStandAsLaidOut) {
  trpdemo::w_main& w = open_window();
  EXPECT_EQ(w.windowTitle(), "QM7K Demo");
  EXPECT_EQ(w.size(), runtime::to_pixels({0, 0, 2254, 1728}).size());
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";

  struct {
    const char* name;
    runtime::layout_rect where;
    const char* text;  // a list's: its selected item
    bool enabled;
  } const controls[] = {
      {"st_4", {59, 56, 347, 52}, "Port No.:", true},
      {"ddlb_1", {549, 44, 695, 388}, "COM5", true},
      {"sle_2", {1280, 32, 914, 96}, "", true},
      {"gb_1", {37, 128, 1243, 288}, "Scanning Mode", true},
      {"rb_2", {73, 192, 457, 64}, "Read/Write", true},
      {"rb_1", {73, 300, 457, 64}, "Read Only", true},
      {"cb_5", {549, 172, 457, 92}, "Read Data", true},
      {"cb_4", {1317, 172, 457, 92}, "Write Data", true},
      {"ddlb_3", {549, 288, 695, 324}, "Button Scan", false},
      {"cbx_3", {73, 448, 238, 64}, "Beep", true},
      {"st_1", {439, 448, 457, 52}, "Select Page:", true},
      {"ddlb_4", {841, 432, 402, 324}, "01", true},
      {"st_5", {59, 588, 457, 52}, "Separator(s):", true},
      {"ddlb_2", {549, 576, 695, 324}, "Tab", true},
      {"cbx_1", {549, 704, 402, 64}, "TimeStamp", true},
      {"cbx_2", {987, 704, 274, 64}, "Enter", true},
      {"cb_1", {37, 800, 366, 96}, "Open port", true},
      {"cb_3", {494, 800, 416, 96}, "EXCEL Wedge", false},
      {"cb_2", {965, 800, 311, 96}, "Exit", true},
      {"mle_1", {37, 928, 2158, 704}, "", true},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    // Finds the control by its Qt object name, so each control must carry its own name as object
    // name; a missing one ends the test here.
    const auto* control = w.findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr);
    const QRect expected = runtime::to_pixels(c.where);
    // Positions are compared relative to the window, whatever the control's parent is. gb_1 spans
    // 37 to 1280 across and 128 to 416 down, so rb_2 at 73, 192 lies inside it, yet its row still
    // counts from the window's corner.
    const QRect placed(control->mapTo(&w, QPoint(0, 0)), control->size());
    EXPECT_EQ(placed.topLeft(), expected.topLeft());
    EXPECT_EQ(placed.width(), expected.width());
    // A list's layout height includes its opened list.
    if (!qobject_cast<const QComboBox*>(control)) {
      EXPECT_EQ(placed.height(), expected.height());
    }
    EXPECT_EQ(text_of(control), c.text);
    EXPECT_EQ(control->isEnabled(), c.enabled);
  }

  EXPECT_TRUE(w.rb_2.checked());
  EXPECT_FALSE(w.rb_1.checked());
  EXPECT_TRUE(w.cbx_3.checked());
  EXPECT_TRUE(w.cbx_1.checked());
  EXPECT_TRUE(w.cbx_2.checked());
  EXPECT_EQ(w.ddlb_3.total_items(), 2);
  EXPECT_EQ(w.ddlb_4.total_items(), 17);
  // item_text counts from 1, unlike Qt's own index, so 17 is the last item.
  EXPECT_EQ(w.ddlb_4.item_text(17), "17");
  EXPECT_EQ(w.ddlb_2.total_items(), 7);
  EXPECT_EQ(w.ddlb_2.item_text(7), "Enter");

  EXPECT_EQ(trpdemo::gi_com, 5);
  // Counts from 1 as well, and goes with the "Tab" that the table expects in ddlb_2.
  EXPECT_EQ(trpdemo::gi_index, 6);
  EXPECT_EQ(trpdemo::gi_lb, 1);
  EXPECT_FALSE(w.ib_open);
  EXPECT_FALSE(w.ib_read);
  EXPECT_TRUE(w.ib_time);
  EXPECT_TRUE(w.ib_enter);
  EXPECT_TRUE(w.ib_beep);
  // Mode 1 is Read/Write, in line with rb_2 being checked, the receiver standing still and ddlb_3
  // being disabled.
  EXPECT_EQ(w.il_mode, 1);
  EXPECT_EQ(w.is_page, "01");
  EXPECT_FALSE(w.iuo->running());
  EXPECT_EQ(w.hicon(), 0);
  EXPECT_TRUE(icons.empty()) << "no tray icon at start";
  EXPECT_TRUE(line.received().empty()) << "no command at start";
}

TEST_F(Startup, TheOptionsSetTheirValuesAndTimeStampEnablesTheSeparatorList) {
  trpdemo::w_main& w = open_window();
  choose(w.ddlb_2, 7);
  EXPECT_EQ(trpdemo::gi_index, 7);
  // The box starts ticked, so the first click unticks it and the second ticks it again.
  click(w.cbx_1);
  EXPECT_FALSE(w.ib_time);
  EXPECT_FALSE(w.ddlb_2.isEnabled());
  click(w.cbx_1);
  EXPECT_TRUE(w.ib_time);
  EXPECT_TRUE(w.ddlb_2.isEnabled());
  // Disabling the list must not lose the choice made before it: item 7 is still selected and
  // gi_index still agrees.
  EXPECT_EQ(w.ddlb_2.text(), "Enter");
  EXPECT_EQ(trpdemo::gi_index, 7);
  click(w.cbx_2);
  EXPECT_FALSE(w.ib_enter);
  click(w.cbx_2);
  EXPECT_TRUE(w.ib_enter);
  EXPECT_TRUE(messages.empty());
}

// A screen reader announces each list by the label beside it.
TEST_F(Startup, TheListsAreNamedByTheirLabels) {
  trpdemo::w_main& w = open_window();
  // ddlb_3 is the one list not checked, as it stands beside the Read Only button and has no label
  // of its own.
  EXPECT_EQ(test_support::accessible_label(w.ddlb_1), "Port No.:");
  EXPECT_EQ(test_support::accessible_label(w.ddlb_4), "Select Page:");
  EXPECT_EQ(test_support::accessible_label(w.ddlb_2), "Separator(s):");
}

}  // namespace
