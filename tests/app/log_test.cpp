// The log box's Save and Clear.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "main_window_fixture.h"

namespace {

using app_test::main_window;
using app_test::message;

std::string read_file(const std::string& path) {
  // Binary mode leaves CR LF as it is in the file. A file that cannot be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class log_box : public main_window {
 protected:
  void SetUp() override {
    main_window::SetUp();
    path = dir.filePath("log.txt").toStdString();
    // The hook reads `answer` when the dialog is asked for, so a test can set it after SetUp. The
    // base class's TearDown removes the hook again, which matters because it captures this object.
    runtime::install_save_dialog_answer([this] {
      ++dialogs;
      return answer;
    });
  }
  QTemporaryDir dir;
  std::string path;
  std::string answer;
  int dialogs = 0;
};

TEST_F(log_box, SaveWritesTheLogTrimmedOfBlanksWithCrLf) {
  auto& w = open();
  answer = path;
  w.mle_1.append_line("  Success..  10:00:00");
  w.mle_1.append_line("Card Number:\t1A2B3C4D");
  w.mle_1.append_line("");
  w.mle_1.set_text(w.mle_1.text() + "   ");
  click(w.cb_5);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(read_file(path), "Success..  10:00:00\r\nCard Number:\t1A2B3C4D\r\n\r\n");
  EXPECT_EQ(w.mle_1.text(), "  Success..  10:00:00\r\nCard Number:\t1A2B3C4D\r\n\r\n   ")
      << "saving leaves the box as it was";
  EXPECT_TRUE(messages.empty());
}

TEST_F(log_box, SaveWritesTheUsersLineBreaksAsCrLfAndAScansCrAsItCame) {
  auto& w = open();
  answer = path;
  w.mle_1.append_line("1A2B\r10:00:00");
  w.mle_1.setFocus();
  w.mle_1.moveCursor(QTextCursor::End);
  QTest::keyClicks(&w.mle_1, "note");
  QTest::keyClick(&w.mle_1, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&w.mle_1, "more");
  click(w.cb_5);
  EXPECT_EQ(read_file(path), "1A2B\r10:00:00\r\nnote\r\nmore");
}

TEST_F(log_box, SaveOfAnEmptyBoxStillAsksAndWritesAnEmptyFile) {
  auto& w = open();
  answer = path;
  click(w.cb_5);
  EXPECT_EQ(dialogs, 1);
  // Needed before the read, because a missing file would also read as empty.
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(read_file(path), "");
}

TEST_F(log_box, ACancelledSaveWritesNothing) {
  auto& w = open();
  // An empty path stands for a cancelled dialog.
  answer = "";
  w.mle_1.append_line("L");
  click(w.cb_5);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));
  EXPECT_TRUE(messages.empty());
}

TEST_F(log_box, AFailedSaveSaysWhichFileAndWhyAndKeepsTheLog) {
  auto& w = open();
  answer = dir.filePath("no/such/folder/log.txt").toStdString();
  w.mle_1.append_line("L");
  click(w.cb_5);
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Can't save the log to " + answer +
                                                          ": No such file or directory"}}));
  EXPECT_EQ(w.mle_1.text(), "L\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));
}

TEST_F(log_box, ClearEmptiesTheBoxAndTheNextLineStartsANewLog) {
  auto& w = open();
  w.mle_1.append_line("L");
  w.mle_1.append_line("M");
  EXPECT_EQ(w.mle_1.text(), "L\r\nM\r\n");
  click(w.cb_4);
  EXPECT_EQ(w.mle_1.text(), "");
  w.mle_1.append_line("N");
  EXPECT_EQ(w.mle_1.text(), "N\r\n");
  // The empty line after the last CR LF counts, so one appended line gives 2.
  EXPECT_EQ(w.mle_1.line_count(), 2);
}

}  // namespace
