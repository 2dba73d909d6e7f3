// The S50/S70 page's "Start"/"Stop" and "Excel Wedge".
#include <QTest>
#include <chrono>
#include <string>

#include "hfdemo/app/globals.h"
#include "recording_fixture.h"
#include "tests/support/time_stamps.h"

namespace {

using namespace std::chrono_literals;
using automatic_test::icon_call;
using automatic_test::message;
using automatic_test::queue_reply_to_next_frame;
using automatic_test::recording_window;
using automatic_test::s50_card;
using automatic_test::scan_line;
using test_support::mark_times;

// The space and the full-width exclamation mark belong to the text, since messages are compared
// character by character.
const message interval_error{"Information", "Error Interval Time ！"};

class S50Automatic : public recording_window {
 protected:
  // The base class goes first: the recorders and the recording library must be in place before
  // open() builds the window. Page 2 is the S50/S70 page.
  void SetUp() override {
    recording_window::SetUp();
    open();
    window->tab_1.select_tab(2);
  }

  // Selects the interval list's item with this text, adding it (as a
  // test-only item) when the list lacks it.
  void choose_interval(const std::string& text) {
    auto& list = s50().ddlb_12;
    for (int i = 1; i <= list.total_items(); ++i) {
      if (list.item_text(i) == text) {
        list.select_item(i);
        return;
      }
    }
    // add_item returns the new item's position, which is what select_item takes. The item stays in
    // this window's list, so a later row asking for the same text finds it in the loop above.
    list.select_item(list.add_item(text));
  }
};

TEST_F(S50Automatic, StartAndStop) {
  struct state {
    const char* caption;
    bool running;
  };
  // The caption and the timer change together in these two states; the rows pair them as what is
  // there before the click and what must be there after it.
  constexpr state idle{"Start", false}, polling{"Stop", true};
  struct row {
    const char* name;
    bool port_open;
    const char* interval;
    state before;
    state after;
    double interval_after;  // of the running timer
    bool message;
  } const rows[] = {
      {"closed port, Start: nothing happens", false, "1", idle, idle, 0, false},
      {"closed port, Stop: the timer goes on", false, "1", polling, polling, 1, false},
      {"open port, Start at 0.25 s", true, "0.25", idle, polling, 0.25, false},
      {"open port, Start at 9 s", true, "9", idle, polling, 9, false},
      {"open port, Stop", true, "1", polling, idle, 0, false},
      {"a zero interval refuses Start", true, "", idle, idle, 0, true},
      {"a zero interval refuses Stop too", true, "0", polling, polling, 1, true},
  };
  // One window serves all the rows, so each row sets the port flag, interval, caption, button,
  // ib_read and timer itself instead of relying on what the row before left.
  auto& w = *window;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    messages.clear();
    w.ib_open = r.port_open;
    choose_interval(r.interval);
    s50().cb_3.set_text(r.before.caption);
    s50().cb_14.set_enabled(!r.before.running);
    w.ib_read = r.before.running;
    w.iuo_time->il_lb = r.before.running ? 1 : 0;
    // The timer is started at 1 s whatever the list shows. In the row that refuses Stop, the list
    // says "0" and the timer must still be at 1 afterwards, which shows that the refused click did
    // not restart it.
    if (r.before.running)
      w.iuo_time->start(1);
    else
      w.iuo_time->stop();

    click(s50().cb_3);

    EXPECT_EQ(s50().cb_3.text(), r.after.caption);
    EXPECT_EQ(w.iuo_time->running(), r.after.running);
    EXPECT_EQ(w.ib_read, r.after.running);
    EXPECT_EQ(s50().cb_14.enabled(), !r.after.running) << "Read Blocks";
    EXPECT_TRUE(s50().cb_15.enabled()) << "Write stays enabled";
    // Kind and interval are compared only while the timer runs, so the 0 given as interval_after
    // in the idle rows is a filler.
    if (r.after.running) {
      EXPECT_EQ(w.iuo_time->il_lb, 1);
      EXPECT_DOUBLE_EQ(w.iuo_time->interval(), r.interval_after);
    }
    EXPECT_EQ(messages, r.message ? std::vector<message>{interval_error} : std::vector<message>{});
  }
  // The icons are not cleared between rows, so this one check covers every click above.
  EXPECT_TRUE(icons.empty());
}

TEST_F(S50Automatic, StartPollsAndLogsEachCardFound) {
  auto& w = *window;
  hfdemo::app::gi_index = 1;
  w.ib_open = true;
  choose_interval("0.25");
  queue_reply_to_next_frame(s50_card);
  click(s50().cb_3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.mle_1.text().empty(); }, 5000));
  EXPECT_EQ(log_lines()[0], scan_line("4B0F2A91", ","));
  EXPECT_TRUE(keys.empty());
}

TEST_F(S50Automatic, ExcelWedgeWhilePollingTypesUntilTheWindowComesBack) {
  auto& w = *window;
  hfdemo::app::gi_index = 6;
  w.ib_open = true;
  click(s50().cb_3);
  ASSERT_TRUE(w.iuo_time->running());

  click(s50().cb_6);
  EXPECT_TRUE(w.ib_hide);
  EXPECT_FALSE(w.visible());
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].message, runtime::nim_add);
  EXPECT_STREQ(icons[0].record.sztip, "Korvane 13.56M PC Demo");
  EXPECT_NE(w.hicon(), 0);
  EXPECT_TRUE(w.iuo_time->running()) << "Excel Wedge starts and stops no timer";
  EXPECT_EQ(s50().cb_3.text(), "Stop");
  EXPECT_FALSE(s50().cb_14.enabled());

  queue_reply_to_next_frame(s50_card);
  w.iuo_time->timer();
  EXPECT_EQ(w.mle_1.text(), "");
  const std::string typed = typed_text();
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(mark_times(typed.substr(0, typed.size() - 1)), scan_line("4B0F2A91", "\t"));
  EXPECT_EQ(typed.back(), '\r');

  // The tray's click.
  w.mousemove(0, runtime::tray_click_xpos, 0);
  EXPECT_TRUE(w.visible());
  EXPECT_FALSE(w.ib_hide);
  EXPECT_FALSE(w.iuo_time->running());
  EXPECT_EQ(w.hicon(), 0);
  // The page still shows what it showed; one click on "Stop" makes it idle.
  EXPECT_EQ(s50().cb_3.text(), "Stop");
  EXPECT_FALSE(s50().cb_14.enabled());
  EXPECT_TRUE(w.ib_read);
  click(s50().cb_3);
  EXPECT_EQ(s50().cb_3.text(), "Start");
  EXPECT_TRUE(s50().cb_14.enabled());
  EXPECT_FALSE(w.ib_read);
  EXPECT_TRUE(messages.empty());
}

TEST_F(S50Automatic, ExcelWedgeWithNothingRunningOnlyHidesTheWindow) {
  for (const bool port_open : {false, true}) {
    SCOPED_TRACE(port_open ? "port open" : "port closed");
    auto& w = *window;
    w.ib_open = port_open;
    // Both passes share one window and one recorder, so without this the second pass would count
    // two icons.
    icons.clear();
    click(s50().cb_6);
    EXPECT_TRUE(w.ib_hide);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_FALSE(w.iuo_time->running());
    EXPECT_EQ(s50().cb_3.text(), "Start");
    EXPECT_TRUE(s50().cb_14.enabled());
    EXPECT_TRUE(keys.empty());
    // Also prepares the next pass, which has to start with the window visible and ib_hide false
    // for its checks to mean anything.
    w.mousemove(0, runtime::tray_click_xpos, 0);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(w.ib_hide);
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
