#include "runtime/save_dialog.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveDialog : public testing::Test {
 protected:
  void TearDown() override { runtime::install_save_dialog_answer({}); }
  QTemporaryDir dir;
};

TEST_F(SaveDialog, WritesTheTextsBytesToTheChosenFile) {
  const std::string path = dir.filePath("log.txt").toStdString();
  int asked = 0;
  runtime::install_save_dialog_answer([&] {
    ++asked;
    return path;
  });
  const std::string text = "L\r\n\tM\xA0\r\n";
  EXPECT_EQ(runtime::save_as_text(text), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(read_file(path), text);
  // Saving again replaces the file.
  EXPECT_EQ(runtime::save_as_text(""), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(read_file(path), "");
}

TEST_F(SaveDialog, ACancelledDialogWritesNothing) {
  runtime::install_save_dialog_answer([] { return std::string(); });
  EXPECT_EQ(runtime::save_as_text("L\r\n"), -1);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));
}

TEST_F(SaveDialog, AFileThatCannotBeWrittenFails) {
  const std::string path = dir.filePath("no/such/folder/log.txt").toStdString();
  runtime::install_save_dialog_answer([&] { return path; });
  EXPECT_EQ(runtime::save_as_text("L\r\n"), -1);
}

}  // namespace
