// Where a timer's results go: logged while the window is shown, typed while
// it is out of the way for wedge operation, and logged again while one of
// the program's own windows is active; and how long a logged line may grow.
#include "common/scan_output.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/separators.h"
#include "runtime/multiline_edit.h"
#include "runtime/window.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorders.h"

namespace {

class ScanOutput : public testing::Test {
 protected:
  void SetUp() override { test_support::record_keys(keys); }
  void TearDown() override { test_support::stop_recording(); }

  runtime::window window{"scan output", 2000, 2000};
  runtime::multiline_edit log{&window, "mle_1", {0, 0, 1900, 1900}};
  bool typing = false;
  common::scan_output output{log, typing};
  std::vector<runtime::key_event> keys;
};

TEST_F(ScanOutput, ResultsAreLoggedOrTypedAsTheFlagSays) {
  output.put_all({"A&1", "B"}, true, common::first_ampersand_as_tab);
  EXPECT_EQ(log.text(), "A\t1\r\nB\r\n") << "logged in their logged form";
  EXPECT_TRUE(keys.empty());

  log.set_text("");
  typing = true;
  output.put_all({"A&1", "B"}, true, common::first_ampersand_as_tab);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(test_support::typed_text(keys), "A\t1\rB\r") << "typed as they are, each with Enter";

  keys.clear();
  output.log("C", false);
  EXPECT_EQ(log.text(), "C") << "log() logs whatever the flag says";
  EXPECT_TRUE(keys.empty());
}

TEST_F(ScanOutput, WhileTheProgramsOwnWindowIsActiveNothingIsTyped) {
  typing = true;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(runtime::program_has_keyboard_focus());
  EXPECT_FALSE(output.typing());
  output.put("1234", true);
  EXPECT_EQ(log.text(), "1234\r\n");
  EXPECT_TRUE(keys.empty());

  window.hide();
  EXPECT_TRUE(output.typing()) << "out of the way, the wedge types again";

  // The tray icon's menu, opened while the window is hidden, holds the keys.
  QMenu menu;
  menu.addAction("Restore");
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  EXPECT_FALSE(output.typing());
  output.put("5678", true);
  EXPECT_EQ(log.text(), "1234\r\n5678\r\n");
  EXPECT_TRUE(keys.empty());
  menu.close();
  EXPECT_TRUE(output.typing());
}

// A flooded line gives more results in a tick than can be typed in a
// moment: those beyond are logged.
TEST_F(ScanOutput, WhatATickTypesIsBoundedAndTheRestLogged) {
  typing = true;
  // 31 keys each with Enter: 16 fit.
  std::vector<std::string> items;
  for (int i = 0; i < 20; ++i) items.push_back(std::string(28, 'A') + std::to_string(10 + i));
  output.put_all(items, true);
  std::string typed;
  for (int i = 0; i < 16; ++i) typed += items[static_cast<std::size_t>(i)] + "\r";
  EXPECT_EQ(test_support::typed_text(keys), typed);
  std::string logged;
  for (int i = 16; i < 20; ++i) logged += items[static_cast<std::size_t>(i)] + "\r\n";
  EXPECT_EQ(log.text(), logged);

  keys.clear();
  log.set_text("");
  const std::string long_item(1000, 'B');
  output.put_all({long_item, "C"}, false);
  EXPECT_EQ(test_support::typed_text(keys), long_item) << "the first result is always typed";
  EXPECT_EQ(log.text(), "C");
}

TEST_F(ScanOutput, ResultsThatRunOnStartANewLineBeforeItGrowsTooLong) {
  const std::string item(1000, 'A');
  std::vector<std::string> items(9, item);
  output.put_all(items, false);
  std::vector<std::size_t> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = log.text().find("\r\n", from)) != std::string::npos;
       from = end + 2) {
    lines.push_back(end - from);
  }
  lines.push_back(log.text().size() - from);
  EXPECT_EQ(lines, (std::vector<std::size_t>{4000, 4000, 1000}));
  for (const std::size_t l : lines) EXPECT_LE(l, common::scan_output::max_log_line);

  output.put("B", false);
  EXPECT_EQ(log.text().substr(log.text().size() - 2), "AB") << "a short result runs on";
}

}  // namespace
