#include "runtime/window.h"

#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/message_box.h"
#include "runtime/runtime_error.h"
#include "runtime/window_handles.h"

namespace {

class recording_window : public runtime::window {
 public:
  recording_window() : runtime::window("Korvane 13.56M PC Demo", 3077, 2036) {}
  void open() override { events.push_back("open visible=" + std::to_string(visible())); }
  void close() override {
    events.push_back("close");
    // The event is recorded before the throw, so a failing close still shows that it ran.
    if (fail_close) throw runtime::runtime_error("Null object reference");
  }
  void resize(unsigned long sizetype, int newwidth, int newheight) override {
    events.push_back("resize " + std::to_string(sizetype) + " " + std::to_string(newwidth) + "x" +
                     std::to_string(newheight));
  }
  void mousemove(unsigned long, int xpos, int ypos) override {
    events.push_back("mousemove " + std::to_string(xpos) + "," + std::to_string(ypos));
  }
  std::vector<std::string> events;
  bool fail_close = false;
};

TEST(Window, FixedSizeTitleAndHandle) {
  recording_window w;
  // The layout size 3077 x 2036 becomes pixels: 3077 * 7 / 32 is 673 and 2036 / 4 is 509, both cut
  // to whole numbers.
  EXPECT_EQ(w.size(), QSize(673, 509));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
  EXPECT_EQ(w.windowTitle(), "Korvane 13.56M PC Demo");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(runtime::find_handle(w.handle()), &w);
}

TEST(Window, OpenRunsBeforeTheWindowShows) {
  recording_window w;
  w.open_window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.events, (std::vector<std::string>{"open visible=0"}));
  EXPECT_TRUE(w.visible());
}

TEST(Window, MinimiseAndRestoreRaiseResize) {
  recording_window w;
  w.open_window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.events.clear();
  w.showMinimized();
  w.showNormal();
  // The first number is 1 for minimised and 0 for restored. The size is in layout units, not
  // pixels.
  EXPECT_EQ(w.events, (std::vector<std::string>{"resize 1 3077x2036", "resize 0 3077x2036"}));
}

TEST(Window, OrdinaryMouseMovementIsNotAMousemoveEvent) {
  recording_window w;
  w.open_window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.events.clear();
  // Without tracking, Qt reports moves only while a button is down, and the plain moves below
  // would prove nothing.
  w.setMouseTracking(true);
  QTest::mouseMove(&w, QPoint(10, 10));
  QTest::mouseMove(&w, QPoint(50, 0));
  QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_TRUE(w.events.empty());
}

TEST(Window, CloseEventRunsAndTheWindowGoesEvenWhenItFails) {
  std::vector<std::string> boxes;
  runtime::install_message_box_recorder(
      [&](const std::string& title, const std::string&) { boxes.push_back(title); });
  recording_window w;
  w.fail_close = true;
  w.open_window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.events.clear();
  w.close_window();
  runtime::install_message_box_recorder({});
  EXPECT_EQ(w.events, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(boxes, (std::vector<std::string>{"Error"}));
}

TEST(Window, HandleIsReleasedWithTheWindow) {
  // Kept outside the inner scope so the number can be looked up after the window is destroyed.
  long handle = 0;
  {
    recording_window w;
    handle = w.handle();
    EXPECT_NE(handle, 0);
  }
  EXPECT_EQ(runtime::find_handle(handle), nullptr);
}

}  // namespace
