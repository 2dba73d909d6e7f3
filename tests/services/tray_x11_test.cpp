// The tray icon under a private X server: with a tray host (trayer) the
// icon shows with its tip and a real click on it brings the window back;
// without one, or without the icon file, the window stays on the taskbar.
#include "runtime/tray_service.h"
#include "tests/services/tray_test_window.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/tray_click.h"
#include "tools/key-recorder/key_recorder.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using key_recorder::recorder_window;
using services_test::tray_test_window;

QSystemTrayIcon* tray_icon(QWidget& w) { return w.findChild<QSystemTrayIcon*>("tray_icon"); }

// Shared by two suites that need opposite surroundings: TrayHost waits for a tray and NoTrayHost
// expects none, so each needs its own run.
class TrayFixture : public testing::Test {
 protected:
  void SetUp() override {
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no X display: run under tests/xvfb/run-under-xvfb.sh";
    test_support::record_messages(messages);
  }
  void TearDown() override {
    test_support::stop_recording();
    // A failed assertion in SetUp skips the test body but not TearDown, so the display can be null
    // here.
    if (display) XCloseDisplay(display);
  }
  Display* display = nullptr;
  std::vector<test_support::message> messages;
};

using TrayHost = TrayFixture;
using NoTrayHost = TrayFixture;

TEST_F(TrayHost, MinimisingShowsTheIconWithItsTipAndAClickOnItBringsTheWindowBack) {
  // The tray host is a separate process and may still be starting, so the test waits for it
  // instead of checking once.
  ASSERT_TRUE(recorder_window::wait_until([] { return runtime::tray_available(); }))
      << "the tray host never came up";
  tray_test_window w("11.ico", "QM7K Demo");
  w.show();
  w.user_minimise();
  EXPECT_FALSE(w.isVisible());
  QSystemTrayIcon* icon = tray_icon(w);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), "QM7K Demo");
  EXPECT_TRUE(icon->isVisible());

  // A fatal failure inside the helper returns only from the helper; this wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(test_support::click_tray_icon(display));
  // The click passes through the X server and comes back as an event, so it arrives some time
  // after the helper returns.
  ASSERT_TRUE(recorder_window::wait_until([&] { return w.returns > 0; }))
      << "the click never reached the window";

  // The number of events one click causes is left open, but each must have the form that the
  // window takes for a tray click.
  for (const auto& move : w.moves) {
    EXPECT_EQ(move.ypos, 0);
    EXPECT_EQ(move.xpos % 256, 50);
  }
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isMinimized());
  EXPECT_EQ(w.tray().hicon(), 0);
  // The return steps have hidden the icon and left its destruction pending; this carries it out so
  // that the lookup finds nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tray_icon(w), nullptr) << "the icon is gone from the tray";
  EXPECT_TRUE(messages.empty());
}

TEST_F(TrayHost, AMissingIconFileLeavesTheWindowOnTheTaskbarWithAWayBack) {
  ASSERT_TRUE(recorder_window::wait_until([] { return runtime::tray_available(); }));
  // Shows that the file really fails to load, so the message below has the expected cause.
  EXPECT_EQ(runtime::LoadImageA(0, "no-such.ico", 1, 0, 0, 16), 0);
  tray_test_window w("no-such.ico", "Korvane 13.56M PC Demo");
  w.show();
  w.user_minimise();
  EXPECT_EQ(messages, (std::vector<test_support::message>{{"Error", "Can't load icon!"}}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isMinimized());
  EXPECT_EQ(tray_icon(w), nullptr);

  // The window never left the taskbar, so an ordinary restore is the way back. It runs the return
  // steps because the fallback is still in force.
  w.user_restore();
  EXPECT_EQ(w.returns, 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(NoTrayHost, WithoutANotificationAreaTheWindowStaysOnTheTaskbar) {
  EXPECT_FALSE(runtime::tray_available());
  tray_test_window w("korvane.ico", "Korvane 13.56M PC Demo");
  w.show();
  w.user_minimise();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isMinimized());
  // A missing tray is no error to the user, unlike a missing icon file: the window just stays
  // minimised.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(tray_icon(w), nullptr);

  w.user_restore();
  EXPECT_EQ(w.returns, 1);
  EXPECT_FALSE(w.isMinimized());
}

}  // namespace
