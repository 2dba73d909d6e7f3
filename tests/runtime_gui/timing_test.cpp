#include "runtime/timing.h"

#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/message_box.h"
#include "runtime/runtime_error.h"

namespace {

class counting_timer : public runtime::timing {
 public:
  void timer() override {
    // Counted before the throw, so a second count shows that the timer went on after the first
    // error.
    ++ticks;
    if (fail) throw runtime::runtime_error("Null object reference");
  }
  int ticks = 0;
  bool fail = false;
};

TEST(Timing, TicksOncePerIntervalUntilStopped) {
  counting_timer t;
  EXPECT_FALSE(t.running());
  t.stop();  // stopping a stopped one does nothing
  t.start(0.01);
  EXPECT_TRUE(t.running());
  EXPECT_DOUBLE_EQ(t.interval(), 0.01);
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.ticks >= 3; }, 5000));
  t.stop();
  t.stop();
  EXPECT_FALSE(t.running());
}

TEST(Timing, StartingAgainRestartsAtTheNewInterval) {
  counting_timer t;
  // An hour is far longer than the wait below, so the tick seen there must come from the second
  // start.
  t.start(3600);
  t.start(0.01);
  EXPECT_DOUBLE_EQ(t.interval(), 0.01);
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.ticks >= 1; }, 5000));
  t.start(0);
  EXPECT_FALSE(t.running()) << "a zero interval stops it";
}

TEST(Timing, AnErrorInATickIsShownAndTheTimerRunsOn) {
  std::vector<std::string> boxes;
  runtime::install_message_box_recorder([&](const std::string& title, const std::string& text) {
    boxes.push_back(title + "|" + text);
  });
  counting_timer t;
  t.fail = true;
  t.start(0.01);
  const bool ticked_twice = QTest::qWaitFor([&] { return t.ticks >= 2; }, 5000);
  t.stop();
  // The recorder refers to the local list, so it is replaced before an assertion can leave the
  // test.
  runtime::install_message_box_recorder({});
  ASSERT_TRUE(ticked_twice);
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Error|Null object reference");
}

}  // namespace
