#include "runtime/multiline_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class MultilineEdit : public testing::Test {
 protected:
  // A failed ASSERT here makes googletest skip the test body, so no test types into a window that
  // is not exposed.
  void SetUp() override {
    window.resize(400, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // What the box shows, paragraph by paragraph.
  std::vector<std::string> shown() const {
    std::vector<std::string> lines;
    // Walks the document's own blocks rather than text(), which makes it an independent view of
    // what is displayed.
    for (QTextBlock b = mle.document()->begin(); b.isValid(); b = b.next()) {
      lines.push_back(b.text().toStdString());
    }
    return lines;
  }

  QWidget window;
  // Built before SetUp shows the window, so it appears together with it, and destroyed before the
  // window because it is declared after it.
  runtime::multiline_edit mle{&window, "mle_1", {0, 0, 1243, 1696}};
};

// Start is set first, then each of lines is appended. line_count includes the piece after the last
// CR LF, so "L\r\n" counts 2; a lone CR does not start a line.
struct append_case {
  const char* name;
  std::string start;
  std::vector<std::string> lines;
  std::string text;
  long line_count;
};

TEST_F(MultilineEdit, AppendLineIsTheTextFollowedByTheLineAndCrLf) {
  const append_case cases[] = {
      {"one line to an empty box", "", {"L"}, "L\r\n", 2},
      {"two lines", "", {"L", "M"}, "L\r\nM\r\n", 3},
      {"an empty line", "", {"Success..  10:00:00", ""}, "Success..  10:00:00\r\n\r\n", 3},
      {"after a text without a line end", "typed", {"L"}, "typedL\r\n", 2},
      {"a lone CR inside a line", "", {"1A2B\r10:00:00"}, "1A2B\r10:00:00\r\n", 2},
      {"a text ending in CR meets a line starting with LF", "A\r", {"\nB"}, "A\r\nB\r\n", 3},
      {"tabs and Latin-1 bytes", "", {"\t\t\xA0\xFF"}, "\t\t\xA0\xFF\r\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mle.set_text(c.start);
    // Appending continues the last line: "typed" and "L" give "typedL". A pair split between
    // calls, "A\r" then "\nB", has to join into one line end.
    for (const auto& line : c.lines) mle.append_line(line);
    EXPECT_EQ(mle.text(), c.text);
    EXPECT_EQ(mle.line_count(), c.line_count);
    // What it shows is what set_text of the same text shows.
    const auto appended = shown();
    mle.set_text(c.text);
    EXPECT_EQ(shown(), appended);
  }
}

TEST_F(MultilineEdit, ClearingStartsANewLog) {
  mle.append_line("L");
  mle.set_text("");
  EXPECT_EQ(mle.text(), "");
  // An empty box still counts as one line.
  EXPECT_EQ(mle.line_count(), 1);
  mle.append_line("M");
  EXPECT_EQ(mle.text(), "M\r\n");
}

TEST_F(MultilineEdit, TextFollowsWhatTheUserTypes) {
  mle.append_line("L");
  mle.setFocus();
  mle.moveCursor(QTextCursor::End);
  QTest::keyClicks(&mle, "typed");
  QTest::keyClick(&mle, Qt::Key_Return);
  QTest::keyClicks(&mle, "  ");
  // The Return key is stored as CR LF like appended lines, and trailing blanks are kept.
  EXPECT_EQ(mle.text(), "L\r\ntyped\r\n  ");
  // Appending goes on from the edited text.
  mle.append_line("M");
  EXPECT_EQ(mle.text(), "L\r\ntyped\r\n  M\r\n");
  mle.moveCursor(QTextCursor::Start);
  QTest::keyClick(&mle, Qt::Key_Delete);
  // Deleting the first character removes the L but leaves its line end, so the text now starts
  // with an empty line.
  EXPECT_EQ(mle.text(), "\r\ntyped\r\n  M\r\n");
}

// One way for the user to break a line between "a" and "b".
struct typed_break {
  const char* name;
  std::function<void(QWidget&)> type;
};

void press(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&box, key, modifiers);
}

void paste(QWidget& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(MultilineEdit, EveryLineBreakTheUserMakesIsACrLfAndTheProgramsLoneCrStays) {
  const typed_break cases[] = {
      {"Enter", [](QWidget& b) { press(b, Qt::Key_Return, Qt::NoModifier); }},
      {"Shift+Enter", [](QWidget& b) { press(b, Qt::Key_Return, Qt::ShiftModifier); }},
      {"Shift+Enter on the keypad",
       [](QWidget& b) { press(b, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier); }},
      {"a paste with LF", [](QWidget& b) { paste(b, "\n"); }},
      {"a paste with CR LF", [](QWidget& b) { paste(b, "\r\n"); }},
      {"a paste with a lone CR", [](QWidget& b) { paste(b, "\r"); }},
      {"a paste with a line separator",
       [](QWidget& b) { paste(b, QString(QChar::LineSeparator)); }},
  };
  const std::string scan = "1A2B\r10:00:00";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mle.set_text("");
    mle.append_line(scan);
    mle.setFocus();
    mle.moveCursor(QTextCursor::End);
    QTest::keyClick(&mle, Qt::Key_A);
    c.type(mle);
    QTest::keyClick(&mle, Qt::Key_B);
    EXPECT_EQ(mle.text(), scan + "\r\na\r\nb");
    // The scan line's CR still breaks its line within one paragraph.
    const std::vector<std::string> lines = {"1A2B\u202810:00:00", "a", "b"};
    EXPECT_EQ(shown(), lines);
    EXPECT_EQ(mle.line_count(), 3);
  }
}

TEST_F(MultilineEdit, ScrollingToTheLineCountShowsTheNewestLine) {
  for (int i = 0; i < 300; ++i) mle.append_line("line " + std::to_string(i));
  QScrollBar* bar = mle.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Moves away from the end first, so that the next check cannot pass on a position left by
  // appending.
  bar->setValue(0);
  // After 300 appended lines the count is 301, the empty line after the last CR LF, and showing it
  // means the bar's maximum.
  mle.scroll_to_line(mle.line_count());
  EXPECT_EQ(bar->value(), bar->maximum());
  mle.scroll_to_line(1);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(MultilineEdit, ScrollingKeepsTheUsersSelection) {
  for (int i = 0; i < 300; ++i) mle.append_line("line " + std::to_string(i));
  QTextCursor selection(mle.document());
  selection.setPosition(0);
  selection.setPosition(4, QTextCursor::KeepAnchor);
  // The cursor made above is separate from the box's own; the selection takes effect only once it
  // is set here.
  mle.setTextCursor(selection);
  mle.append_line("newest");
  mle.scroll_to_line(mle.line_count());
  EXPECT_EQ(mle.textCursor().selectedText().toStdString(), "line");
}

TEST_F(MultilineEdit, SelectionLooksTheSameWithoutTheFocus) {
  const QPalette colours = mle.palette();
  EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight),
            colours.color(QPalette::Active, QPalette::Highlight));
}

}  // namespace
