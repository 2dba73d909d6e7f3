// EXCEL Wedge and the tray with recorders in place of the shell and the X
// server: the window hides with its icon, scans are typed instead of
// logged, and the return from the tray ends the wedge but not the receiver.
#include "runtime/tray_service.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/time_stamps.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using test_support::typed_text;
using Wedge = trpdemo_window;

TEST_F(Wedge, ScansAreTypedWhileHiddenAndLoggedAgainAfterTheReturn) {
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cb_3);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "Stop");
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].message, runtime::nim_add);
  EXPECT_STREQ(icons[0].record.sztip, "QM7K Demo");
  EXPECT_EQ(icons[0].record.ucallbackmessage, runtime::wm_mousemove);
  EXPECT_EQ(icons[0].record.uflags, 7);
  EXPECT_EQ(icons[0].record.hwnd, w.handle());
  EXPECT_NE(w.hicon(), 0) << "11.ico loaded";
  EXPECT_TRUE(messages.empty());

  arrive("01A1A2A3\r\nB1&2\r\n");
  tick();
  EXPECT_EQ(test_support::mark_times(typed_text(keys)),
            "01A1A2A3\thh:mm:ss dd/mm/yyyy\rB1\t2\thh:mm:ss dd/mm/yyyy\r");
  EXPECT_EQ(w.mle_1.text(), "") << "nothing logged while typing";

  // The tray icon's click as it reaches the window.
  w.mousemove(0, runtime::tray_click_xpos, 0);
  EXPECT_TRUE(w.visible());
  EXPECT_FALSE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "EXCEL Wedge");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[1].message, runtime::nim_delete);
  EXPECT_EQ(w.hicon(), 0);
  EXPECT_TRUE(w.iuo->running()) << "the receiver keeps running";

  keys.clear();
  arrive("01A1A2A3\r\n");
  tick();
  EXPECT_EQ(log(), "01A1A2A3\thh:mm:ss dd/mm/yyyy\r\n");
  EXPECT_TRUE(keys.empty());
}

TEST_F(Wedge, StopEndsTypingAndEnterUntickedTypesNoEnter) {
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cbx_2);
  click(w.cbx_1);
  click(w.cb_3);
  arrive("A1\r\n");
  tick();
  EXPECT_EQ(typed_text(keys), "A1");

  // Pressed while the window is on the screen again (it stays hidden here).
  w.cb_3.click();
  EXPECT_FALSE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "EXCEL Wedge");
  arrive("A2\r\n");
  tick();
  EXPECT_EQ(log(), "A2");
}

TEST_F(Wedge, OtherMouseMovesDoNotBringTheWindowBack) {
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cb_3);
  for (const int xpos : {51, 90, -206, 512}) {
    SCOPED_TRACE(xpos);
    w.mousemove(0, xpos, 0);
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(w.ib_read);
  }
  w.mousemove(0, 91 + 256, 0);
  EXPECT_TRUE(w.visible());
  EXPECT_FALSE(w.ib_read);
  // On the shown window an ordinary mouse movement is no tray click.
  const std::size_t before = icons.size();
  w.mousemove(0, runtime::tray_click_xpos, 10);
  EXPECT_EQ(icons.size(), before) << "no second removal";
}

TEST_F(Wedge, MinimisingHidesToTheTrayWithoutTheWedge) {
  trpdemo::w_main& w = open_port(0xA1);
  // As the window manager minimises it (showMinimized would show it again).
  w.setWindowState(w.windowState() | Qt::WindowMinimized);
  EXPECT_FALSE(w.visible());
  EXPECT_FALSE(w.ib_read);
  ASSERT_EQ(icons.size(), 1u);
  arrive("A1\r\n");
  tick();
  EXPECT_EQ(log(), "A1\thh:mm:ss dd/mm/yyyy\r\n") << "logged into the hidden log box";
  EXPECT_TRUE(keys.empty());
  w.mousemove(0, runtime::tray_click_xpos, 0);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(icons.back().message, runtime::nim_delete);
}

TEST_F(Wedge, WithoutATrayTheWindowWaitsOnTheTaskbarAndComesBackFromThere) {
  test_support::record_icons(icons, false);
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cb_3);
  EXPECT_TRUE(icons.empty());
  EXPECT_TRUE(w.isMinimized());
  EXPECT_TRUE(w.ib_read);
  w.showNormal();
  EXPECT_FALSE(w.isMinimized());
  EXPECT_FALSE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "EXCEL Wedge");
}

TEST_F(Wedge, ClosePortEndsTheWedge) {
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cb_3);
  w.cb_1.click();
  EXPECT_FALSE(w.ib_open);
  EXPECT_FALSE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "EXCEL Wedge");
  EXPECT_FALSE(w.cb_3.enabled());
  EXPECT_FALSE(w.iuo->running());
}

}  // namespace
