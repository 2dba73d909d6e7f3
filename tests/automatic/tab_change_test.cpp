// Turning to another tab page ends automatic reading on both card pages,
// whichever page is left or entered, and leaves the receiver and the
// output mode alone.
#include "recording_fixture.h"

namespace {

using automatic_test::recording_window;

using TabChange = recording_window;

TEST_F(TabChange, EveryPageChangeStopsPollingOnBothPages) {
  struct row {
    const char* name;
    int from;
    int to;
    bool ib_hide;
  } const rows[] = {
      {"S50/S70 to System Command", 2, 1, false},
      {"S50/S70 to ISO 15693", 2, 3, true},
      {"ISO 15693 to S50/S70", 3, 2, false},
      {"System Command to ISO 15693, in wedge operation", 1, 3, true},
  };
  auto& w = open();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    w.tab_1.select_tab(r.from);
    // Both pages as if polling had started on each.
    s50().cb_3.set_text("Stop");
    s50().cb_14.set_enabled(false);
    iso().cb_2.set_text("Stop");
    iso().cb_22.set_enabled(false);
    w.ib_read = true;
    w.ib_hide = r.ib_hide;
    w.iuo_time->il_lb = 1;
    w.iuo_time->start(1.0);
    w.iuo_zd->start(0.5);

    click_tab(r.to);

    EXPECT_EQ(w.tab_1.selected_tab(), r.to) << "the change is never refused";
    EXPECT_EQ(s50().cb_3.text(), "Start");
    EXPECT_TRUE(s50().cb_14.enabled());
    EXPECT_EQ(iso().cb_2.text(), "Start");
    EXPECT_TRUE(iso().cb_22.enabled());
    EXPECT_FALSE(w.ib_read);
    EXPECT_FALSE(w.iuo_time->running());
    EXPECT_TRUE(w.iuo_zd->running()) << "the card-frame receiver goes on";
    EXPECT_EQ(w.ib_hide, r.ib_hide);
    w.iuo_zd->stop();
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
