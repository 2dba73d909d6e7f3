// The status bar object's functions, each over its message.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "hfdemo/app/uo_comctl_statusbar.h"

namespace {

using hfdemo::app::uo_comctl_statusbar;

// Gives each test a status bar with three parts, 0 to 2, inside a window that is really on screen,
// so that heights and rectangles come from a finished layout.
class StatusBarObject : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(673, 509);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(uo_1.of_setparts({100, 500, -1}));
  }
  // Declared before the bar, which takes its address: members are destroyed in reverse order, so
  // the bar goes first and the window outlives it.
  QWidget window;
  uo_comctl_statusbar uo_1{&window, "uo_1"};
};

TEST_F(StatusBarObject, AnEmptyPartsArraySendsNothing) {
  EXPECT_FALSE(uo_1.of_setparts({}));
  // The 7 shows that of_getparts replaces what the vector held. Getting the three edges from SetUp
  // back shows that the refused call changed nothing.
  std::vector<std::int32_t> edges{7};
  EXPECT_EQ(uo_1.of_getparts(edges), 3);
  EXPECT_EQ(edges, (std::vector<std::int32_t>{100, 500, -1}));
}

TEST_F(StatusBarObject, TextSetAndReadBack) {
  EXPECT_TRUE(uo_1.of_settext(1, "  title  "));
  std::string text = "old";
  uo_1.of_gettext(1, text);
  EXPECT_EQ(text, "  title  ");
  // Blanks count as text: 2 + 5 + 2 = 9.
  EXPECT_EQ(uo_1.of_gettextlength(1), 9);
  EXPECT_FALSE(uo_1.of_settext(3, "no such part"));
  uo_1.of_gettext(3, text);
  EXPECT_EQ(text, std::string(255, ' ')) << "an unanswered get leaves the 255 blanks";
}

TEST_F(StatusBarObject, RectAndBordersGoToTheReferenceArguments) {
  std::int32_t top = -1, left = -1, right = -1, bottom = -1;
  EXPECT_TRUE(uo_1.of_getrect(1, top, left, right, bottom));
  // Part 1 starts 2 pixels past part 0's edge at 100; its right side is its own edge, 500.
  EXPECT_EQ(left, 102);
  EXPECT_EQ(right, 500);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, uo_1.height() - 2);
  EXPECT_FALSE(uo_1.of_getrect(5, top, left, right, bottom));

  std::int32_t horizontal = -1, vertical = -1;
  EXPECT_TRUE(uo_1.of_getborders(horizontal, vertical, 0));
  EXPECT_EQ(horizontal, 0);
  EXPECT_EQ(vertical, 2);
}

TEST_F(StatusBarObject, SimpleModeAndMinimumHeight) {
  EXPECT_TRUE(uo_1.of_setsimple(true));
  EXPECT_TRUE(uo_1.of_setsimple(false));
  const int before = uo_1.height();
  uo_1.of_setminheight(before + 10);
  EXPECT_GT(uo_1.height(), before);
}

}  // namespace
