// Automatic reading under a private X server with a tray host (trayer):
// the icon with its tip and a real click on it, Excel Wedge typing into a
// focused window, and a missing icon file.  The reader is simulated on a
// pseudo-terminal behind the real serial library.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/globals.h"
#include "hfdemo/s50/tp_2.h"
#include "runtime/tray_service.h"
#include "tests/support/hfdemo_window.h"
#include "tests/support/log_lines.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/time_stamps.h"
#include "tests/support/tray_click.h"
#include "tools/key-recorder/key_recorder.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using key_recorder::recorder_window;
using test_support::message;

// The tray icon the runtime shows, wherever it hangs in the object tree.
QSystemTrayIcon* tray_icon() {
  if (auto* icon = qApp->findChild<QSystemTrayIcon*>("tray_icon")) return icon;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* icon = w->findChild<QSystemTrayIcon*>("tray_icon")) return icon;
  return nullptr;
}

// The X server's own tray and keyboard; the S50/S70 page in front.
class AutomaticX11 : public test_support::hfdemo_window {
 protected:
  bool records_services() const override { return false; }
  int front_page() const override { return 2; }

  void SetUp() override {
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no X display: run under tests/xvfb/run-under-xvfb.sh";
    ASSERT_TRUE(recorder_window::wait_until([] { return runtime::tray_available(); }))
        << "the tray host never came up";
    hfdemo_window::SetUp();
    ASSERT_TRUE(QDir::setCurrent(KORVANE_DATA_DIR));
  }

  void TearDown() override {
    hfdemo_window::TearDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (display) XCloseDisplay(display);
  }

  // The window with its port open on the simulated reader.
  hfdemo::app::w_main_jh& open() { return open_port(); }

  // As the window manager reports a minimise: only the state changes.
  void minimise() { window->setWindowState(window->windowState() | Qt::WindowMinimized); }

  // A real click on the tray icon, once the tray host shows it.
  void click_tray_icon() { test_support::click_tray_icon(display); }

  Display* display = nullptr;
};

TEST_F(AutomaticX11, MinimisingHidesToTheTrayAndAClickOnTheIconBringsTheWindowBack) {
  auto& w = open();
  click(s50().cb_3);
  ASSERT_TRUE(w.iuo_time->running());

  minimise();
  EXPECT_FALSE(w.isVisible());
  QSystemTrayIcon* icon = tray_icon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isVisible());
  EXPECT_EQ(icon->toolTip(), "Korvane 13.56M PC Demo");
  EXPECT_FALSE(w.ib_hide);

  click_tray_icon();
  ASSERT_TRUE(recorder_window::wait_until([&] { return w.isVisible(); }))
      << "the click never brought the window back";
  EXPECT_FALSE(w.isMinimized());
  EXPECT_FALSE(w.iuo_time->running());
  EXPECT_EQ(w.hicon(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tray_icon(), nullptr) << "the icon is gone";

  // Wedge operation ends the same way.
  click(s50().cb_6);
  EXPECT_TRUE(w.ib_hide);
  EXPECT_FALSE(w.isVisible());
  click_tray_icon();
  ASSERT_TRUE(recorder_window::wait_until([&] { return w.isVisible(); }));
  EXPECT_FALSE(w.ib_hide);
  EXPECT_TRUE(messages.empty());
}

TEST_F(AutomaticX11, ExcelWedgeWhilePollingTypesTheScanLineAndEnterIntoTheFocusedWindow) {
  auto& w = open();
  hfdemo::app::gi_index = 6;  // Tab
  s50().ddlb_12.select_item(1);
  ASSERT_EQ(s50().ddlb_12.text(), "0.25");
  click(s50().cb_3);
  click(s50().cb_6);
  ASSERT_FALSE(w.isVisible());

  recorder_window recorder;
  ASSERT_TRUE(recorder.take_focus());
  // A line typed while the focus was on its way may have arrived in part:
  // the one between the first two Enters is whole.
  recorder.clear();
  const auto enters = [&] {
    return std::count(recorder.text().begin(), recorder.text().end(), '\r');
  };
  ASSERT_TRUE(recorder_window::wait_until([&] { return enters() >= 2; })) << recorder.text();
  const std::string& text = recorder.text();
  const std::size_t first = text.find('\r');
  const std::string whole_line = text.substr(first + 1, text.find('\r', first + 1) - first - 1);
  EXPECT_EQ(test_support::mark_times(whole_line), test_support::scan_line("4B0F2A91", "\t"));
  EXPECT_EQ(w.mle_1.text().find('\t'), std::string::npos) << "nothing logged while typing";

  w.mousemove(0, runtime::tray_click_xpos, 0);
  EXPECT_FALSE(w.iuo_time->running());
  EXPECT_TRUE(recorder_window::wait_until([&] { return recorder.keys_held() == 0; }))
      << "a key was left down";
  EXPECT_TRUE(messages.empty());
}

TEST_F(AutomaticX11, AMissingIconFileShowsTheMessageAndTheWindowComesBack) {
  QTemporaryDir empty_folder;
  auto& w = open();
  ASSERT_TRUE(QDir::setCurrent(empty_folder.path()));
  click(s50().cb_3);

  minimise();
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Can't load icon!"}}));
  EXPECT_TRUE(w.isVisible()) << "never hidden with no way back";
  EXPECT_TRUE(w.isMinimized()) << "left on the taskbar";
  EXPECT_EQ(tray_icon(), nullptr);

  w.showNormal();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isMinimized());
  EXPECT_FALSE(w.iuo_time->running()) << "coming back ends polling";
  EXPECT_FALSE(w.ib_hide);
  EXPECT_EQ(messages.size(), 1u);
}

// Excel Wedge with the icon file missing: "Can't load icon!" comes up while
// polling goes on.  The ticks that fall while the box is up log their lines
// instead of typing them into it (a typed Enter would close it unseen and
// lose the line).
TEST_F(AutomaticX11, WhileItsOwnBoxIsUpTheLinesAreLoggedNotTypedIntoIt) {
  QTemporaryDir empty_folder;
  auto& w = open();
  hfdemo::app::gi_index = 6;  // Tab
  s50().ddlb_12.select_item(1);
  ASSERT_EQ(s50().ddlb_12.text(), "0.25");
  click(s50().cb_3);
  ASSERT_TRUE(QDir::setCurrent(empty_folder.path()));
  test_support::stop_recording();  // the real box this time

  // Logged scan lines, their tab in its logged form.
  const auto lines = [&] {
    std::size_t n = 0;
    for (const std::string& l : test_support::log_lines(w.mle_1.text())) {
      n += l == test_support::scan_line("4B0F2A91", "\t\t") ? 1 : 0;
    }
    return n;
  };
  std::size_t logged_before = 0;
  bool closed_by_us = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (logged_before == 0) logged_before = lines() + 1;
    // Three ticks while the box is up and active.
    if (box->isActiveWindow() && lines() >= logged_before + 2) {
      closed_by_us = true;
      box->accept();
    }
  });
  watch.start(20);
  QTimer::singleShot(10000, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
  });
  click(s50().cb_6);
  watch.stop();
  EXPECT_TRUE(closed_by_us) << "the box went before its lines were logged: " << w.mle_1.text();
  EXPECT_TRUE(w.isVisible()) << "left on the taskbar";
}

}  // namespace
