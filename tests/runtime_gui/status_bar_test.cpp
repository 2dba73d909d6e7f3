#include "runtime/status_bar.h"

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using runtime::status_bar;

class StatusBar : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(673, 509);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Each value is the right edge of a part in pixels; -1 stretches the last part to the end of
    // the bar.
    std::vector<std::int32_t> edges{100, 500, -1};
    ASSERT_EQ(bar.send_message(status_bar::sb_setparts, 3, edges), 1);
  }

  // The string's size on entry is the room for the copy. It comes back cut to the copied text,
  // which is why a 255-character buffer can equal a short title.
  std::string text_of(std::uint32_t part, std::size_t buffer = 255) {
    std::string text(buffer, ' ');
    bar.send_message(status_bar::sb_gettext, part, text);
    return text;
  }

  QWidget window;
  // Constructed before SetUp resizes the window, so the bar has to follow its parent's size.
  status_bar bar{&window, "uo_1"};
};

TEST_F(StatusBar, LiesAlongTheBottomOfItsWindow) {
  EXPECT_EQ(bar.objectName(), "uo_1");
  EXPECT_EQ(bar.geometry().bottom(), window.height() - 1);
  EXPECT_EQ(bar.width(), window.width());
  EXPECT_GE(bar.height(), 16);
}

TEST_F(StatusBar, PartsAreSetAndReadBack) {
  std::vector<std::int32_t> edges;
  EXPECT_EQ(bar.send_message(status_bar::sb_getparts, 255, edges), 3);
  EXPECT_EQ(edges, (std::vector<std::int32_t>{100, 500, -1}));
  std::vector<std::int32_t> first_two;
  EXPECT_EQ(bar.send_message(status_bar::sb_getparts, 2, first_two), 3)
      << "the answer counts every part";
  EXPECT_EQ(first_two, (std::vector<std::int32_t>{100, 500}));

  std::vector<std::int32_t> none;
  EXPECT_EQ(bar.send_message(status_bar::sb_setparts, 0, none), 0);
  // One edge for two announced parts is refused, and the three parts from SetUp remain.
  std::vector<std::int32_t> short_array{100};
  EXPECT_EQ(bar.send_message(status_bar::sb_setparts, 2, short_array), 0);
  EXPECT_EQ(bar.send_message(status_bar::sb_getparts, 255, edges), 3) << "refused: unchanged";
}

TEST_F(StatusBar, TextsOfParts) {
  std::string title = "   Korvane 13.56M PC Demo   ";
  EXPECT_EQ(bar.send_message(status_bar::sb_settext, 1, title), 1);
  EXPECT_EQ(text_of(1), title);
  EXPECT_EQ(text_of(0), "");
  EXPECT_EQ(bar.send_message(status_bar::sb_gettextlength, 1, 0), 28);
  EXPECT_EQ(text_of(1, 4), "   K") << "the copy stops at the buffer's end";

  std::string flagged = "x";
  // The number argument holds the part in its low byte and drawing flags above it, so 0 | 256 is
  // part 0 with flag 256.
  EXPECT_EQ(bar.send_message(status_bar::sb_settext, 0 | 256, flagged), 1);
  EXPECT_EQ(bar.send_message(status_bar::sb_gettextlength, 0, 0), 1 | (256 << 16))
      << "length in the low word, drawing flags in the high word";

  std::string lost = "lost";
  EXPECT_EQ(bar.send_message(status_bar::sb_settext, 3, lost), 0) << "no part 3";
  EXPECT_EQ(bar.send_message(status_bar::sb_gettextlength, 3, 0), 0);
}

TEST_F(StatusBar, RectanglesFollowTheRightEdges) {
  struct rect_case {
    std::uint32_t part;
    std::int32_t answer;
    std::int32_t left, right;
  };
  const int w = bar.width();
  // A part begins 2 pixels after the previous edge: 100 + 2 = 102 and 500 + 2 = 502. Part 3 does
  // not exist, so its rectangle is not looked at.
  const rect_case cases[] = {{0, 1, 0, 100}, {1, 1, 102, 500}, {2, 1, 502, w}, {3, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    runtime::rect r;
    EXPECT_EQ(bar.send_message(status_bar::sb_getrect, c.part, r), c.answer);
    if (c.answer == 0) continue;
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.bottom, bar.height() - 2);
  }
}

TEST_F(StatusBar, BordersMinimumHeightAndSimpleMode) {
  std::vector<std::int32_t> borders;
  EXPECT_EQ(bar.send_message(status_bar::sb_getborders, 0, borders), 1);
  // The values agree with the rectangles: 0 at the left, 2 above and below, 2 between parts.
  EXPECT_EQ(borders, (std::vector<std::int32_t>{0, 2, 2}));

  EXPECT_EQ(bar.send_message(status_bar::sb_setminheight, 40, 0), 1);
  // The minimum covers the inside only; the two borders of 2 pixels are added, 40 + 2 * 2 = 44.
  // The bar must grow upwards to stay at the bottom.
  EXPECT_EQ(bar.height(), 44);
  EXPECT_EQ(bar.geometry().bottom(), window.height() - 1);

  std::string part_text = "part";
  std::string simple_text = "simple";
  bar.send_message(status_bar::sb_settext, 0, part_text);
  // Part number 255 addresses the text of simple mode, which is stored apart from the parts.
  bar.send_message(status_bar::sb_settext, 255, simple_text);
  // In simple mode part 0 reads as the simple text and spans the whole bar. Switching back brings
  // the old text of part 0 out again, so neither overwrites the other.
  EXPECT_EQ(bar.send_message(status_bar::sb_simple, 1, 0), 1);
  EXPECT_EQ(text_of(0), "simple");
  runtime::rect r;
  EXPECT_EQ(bar.send_message(status_bar::sb_getrect, 0, r), 1);
  EXPECT_EQ(r.right, bar.width());
  EXPECT_EQ(bar.send_message(status_bar::sb_simple, 0, 0), 1);
  EXPECT_EQ(text_of(0), "part");
}

TEST_F(StatusBar, UnknownMessagesAnswerZero) {
  EXPECT_EQ(bar.send_message(1029, 0, 0), 0);
  EXPECT_EQ(bar.send_message(1024, 0, 0), 0);
}

}  // namespace
