#include "runtime/tab_control.h"

#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/clicks.h"

namespace {

class TabControl : public testing::Test {
 protected:
  void SetUp() override {
    for (QWidget* page : {&page_1, &page_2, &page_3}) tab.add_page(*page, "page");
    window.resize(500, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  void click_tab(int index) { test_support::click_tab(tab, index); }

  struct change {
    int oldindex;
    int newindex;
    // Read inside the handler, so it equals the old index only if the question comes before the
    // page changes.
    int shown_during;
    bool operator==(const change&) const = default;
  };

  QWidget window;
  runtime::tab_control tab{&window, "tab_1", {1280, 0, 1755, 1920}};
  // Declared after the control, so the pages are destroyed first, then the control, then its
  // parent window.
  QWidget page_1, page_2, page_3;
  std::vector<change> changes;
};

TEST_F(TabControl, UserChangeAsksFirstWithTheOldPageShown) {
  tab.on_selectionchanging([&](int oldindex, int newindex) {
    changes.push_back({oldindex, newindex, tab.selected_tab()});
    return 0L;
  });
  EXPECT_EQ(tab.selected_tab(), 1);
  click_tab(3);
  EXPECT_EQ(tab.selected_tab(), 3);
  EXPECT_EQ(tab.currentWidget(), &page_3);
  click_tab(2);
  EXPECT_EQ(changes, (std::vector<change>{{1, 3, 1}, {3, 2, 3}}));
  EXPECT_EQ(tab.currentWidget(), &page_2);
}

TEST_F(TabControl, ANonZeroAnswerKeepsTheOldPage) {
  tab.on_selectionchanging([&](int oldindex, int newindex) {
    changes.push_back({oldindex, newindex, tab.selected_tab()});
    return 1L;
  });
  click_tab(2);
  EXPECT_EQ(tab.selected_tab(), 1);
  EXPECT_EQ(tab.currentWidget(), &page_1);
  // Index 0 is tab 1 here; the bar must agree with the page after a refusal.
  EXPECT_EQ(tab.tabBar()->currentIndex(), 0);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TabControl, KeysOnTheTabBarAskToo) {
  tab.on_selectionchanging([&](int oldindex, int newindex) {
    changes.push_back({oldindex, newindex, tab.selected_tab()});
    return 0L;
  });
  tab.tabBar()->setFocus();
  QTest::keyClick(tab.tabBar(), Qt::Key_Right);
  EXPECT_EQ(changes, (std::vector<change>{{1, 2, 1}}));
  EXPECT_EQ(tab.selected_tab(), 2);
}

TEST_F(TabControl, SelectingByProgramRunsNoEvent) {
  tab.on_selectionchanging([&](int oldindex, int newindex) {
    changes.push_back({oldindex, newindex, tab.selected_tab()});
    return 0L;
  });
  tab.select_tab(3);
  EXPECT_EQ(tab.selected_tab(), 3);
  // There are three pages, so 7 names none and the selection stays at 3.
  tab.select_tab(7);
  EXPECT_EQ(tab.selected_tab(), 3);
  EXPECT_TRUE(changes.empty());
  // The next user change starts from the page the program chose.
  click_tab(1);
  EXPECT_EQ(changes, (std::vector<change>{{3, 1, 3}}));
}

}  // namespace
