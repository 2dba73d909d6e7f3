// Where a tick's scan_line goes: into the log box while the window is
// shown, typed with Enter after it while it is hidden for wedge operation,
// with every separator in both forms.
#include <string>

#include "hfdemo/app/globals.h"
#include "link/guo.h"
#include "recording_fixture.h"
#include "tests/support/time_stamps.h"

namespace {

using automatic_test::queue_reply_to_next_frame;
using automatic_test::recording_window;
using automatic_test::s50_card;
using automatic_test::scan_line;
using test_support::mark_times;

using WedgeOutput = recording_window;

TEST_F(WedgeOutput, EverySeparatorLoggedAndTyped) {
  struct row {
    const char* name;
    std::int32_t gi_index;
    const char* logged;
    const char* arrives;  // what the focused window gets when it is typed
    int tab_keys;
  } const rows[] = {
      {"Comma(,)", 1, ",", ",", 0},
      {"Period(.)", 2, ".", ".", 0},
      {"Colon(:)", 3, ":", ":", 0},
      {"Semi-Colon(;)", 4, ";", ";", 0},
      {"Space", 5, " ", " ", 0},
      {"Tab: two TABs in the log, the Tab key once when typed", 6, "\t\t", "\t", 1},
      {"Enter: a lone CR in the log, the Enter key when typed", 7, "\r", "\r", 0},
  };
  auto& w = open();
  w.iuo_time->il_lb = 1;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    hfdemo::app::gi_index = r.gi_index;

    // Shown: back from the tray, where the last row left it.
    if (!w.visible()) w.mousemove(0, runtime::tray_click_xpos, 0);
    ASSERT_FALSE(w.ib_hide);
    w.mle_1.set_text("");
    keys.clear();
    queue_reply_to_next_frame(s50_card);
    w.iuo_time->timer();
    EXPECT_EQ(w.iuo_time->uf_getgg(), r.logged);
    EXPECT_EQ(log_lines(), std::vector<std::string>{scan_line("4B0F2A91", r.logged)})
        << w.mle_1.text();
    EXPECT_TRUE(keys.empty()) << "a shown window logs and types nothing";

    w.hide_for_wedge();
    ASSERT_TRUE(w.ib_hide);
    w.mle_1.set_text("");
    queue_reply_to_next_frame(s50_card);
    w.iuo_time->timer();
    EXPECT_EQ(w.mle_1.text(), "") << "a hidden window types and logs nothing";
    const std::string typed = typed_text();
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.back(), '\r') << "Enter after the line";
    EXPECT_EQ(mark_times(typed.substr(0, typed.size() - 1)), scan_line("4B0F2A91", r.arrives));
    EXPECT_EQ(key_downs(9), r.tab_keys);
    EXPECT_EQ(keys_held(), 0);
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
