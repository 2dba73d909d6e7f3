// Automatic reading under a private X server with a tray host (trayer):
// the icon with its tip and a real click on it, Excel Wedge typing into a
// focused window, and a missing icon file.  The reader is simulated on a
// pseudo-terminal behind the real serial library.
#include <QApplication>
#include <QDir>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automatic_fixture.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "runtime/tray_service.h"
#include "tests/support/clicks.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tests/support/time_stamps.h"
#include "tests/support/tray_click.h"
#include "tools/key-recorder/key_recorder.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using automatic_test::message;
using key_recorder::recorder_window;
using reader_link::guo;

// The tray icon the runtime shows, wherever it hangs in the object tree.
QSystemTrayIcon* tray_icon() {
  if (auto* icon = qApp->findChild<QSystemTrayIcon*>("tray_icon")) return icon;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* icon = w->findChild<QSystemTrayIcon*>("tray_icon")) return icon;
  return nullptr;
}

class AutomaticX11 : public testing::Test {
 protected:
  void SetUp() override {
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no X display: run under tests/xvfb/run-under-xvfb.sh";
    ASSERT_TRUE(recorder_window::wait_until([] { return runtime::tray_available(); }))
        << "the tray host never came up";
    test_support::record_messages(messages);
    test_support::use_serial_library(API232_PATH);
    ASSERT_TRUE(QDir::setCurrent(KORVANE_DATA_DIR));
    card.attach(line);
  }

  void TearDown() override {
    if (window) {
      guo->u232_close(5);
      window.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test_support::restore_serial_library();
    test_support::stop_recording();
    if (display) XCloseDisplay(display);
  }

  // The window with both pages, its port open on the simulated reader.
  hfdemo::app::w_main_jh& open() {
    test_support::use_ports("COM5=" + line.device());
    window = std::make_unique<hfdemo::app::w_main_jh>(automatic_test::both_card_pages());
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(guo->u232_open(5), 0);
    guo->u232_baud(5, 9600);
    window->ib_open = true;
    window->tab_1.select_tab(2);
    return *window;
  }

  hfdemo::s50::tp_2& s50() { return static_cast<hfdemo::s50::tp_2&>(*window->tp_2); }

  static void click(QAbstractButton& b) { test_support::click(b); }

  // As the window manager reports a minimise: only the state changes.
  void minimise() { window->setWindowState(window->windowState() | Qt::WindowMinimized); }

  // A real click on the tray icon, once the tray host shows it.
  void click_tray_icon() { test_support::click_tray_icon(display); }

  Display* display = nullptr;
  std::vector<message> messages;
  sim::scripted_reader line{sim::family::hf};
  sim::hf_card_reader card;
  std::unique_ptr<hfdemo::app::w_main_jh> window;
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
  EXPECT_EQ(test_support::mark_times(whole_line), automatic_test::scan_line("4B0F2A91", "\t"));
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

}  // namespace
