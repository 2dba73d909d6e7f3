// EXCEL Wedge under a private X server with a tray host: a scan is typed
// into the focused recording window, a real click on the tray icon brings
// the window back, and the next scan is logged.
#include <string>

#include "runtime/tray_service.h"
#include "tests/support/time_stamps.h"
#include "tests/support/tray_click.h"
#include "tests/support/trpdemo_window.h"
#include "tools/key-recorder/key_recorder.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
using key_recorder::recorder_window;
using test_support::trpdemo_window;

class WedgeOnX11 : public trpdemo_window {
 protected:
  bool records_services() const override { return false; }
  void SetUp() override {
    trpdemo_window::SetUp();
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no X display: run under tests/xvfb/run-under-xvfb.sh --tray";
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
    trpdemo_window::TearDown();
  }
  Display* display = nullptr;
};

TEST_F(WedgeOnX11, AScanIsTypedIntoTheFocusedWindowAndLoggedAfterTheReturnFromTheTray) {
  ASSERT_TRUE(recorder_window::wait_until([] { return runtime::tray_available(); }))
      << "the tray host never came up";
  trpdemo::w_main& w = open_port(0xA1);
  click(w.cb_3);
  ASSERT_FALSE(w.visible());
  ASSERT_TRUE(messages.empty()) << messages.front();

  recorder_window target;
  ASSERT_TRUE(target.take_focus());
  arrive("01A1A2A3A4A5A6A7\r\n");
  tick();
  const std::string typed = "01A1A2A3A4A5A6A7\t00:00:00 00/00/0000\r";
  ASSERT_TRUE(target.wait_for_text(typed.size())) << target.text();
  EXPECT_EQ(test_support::mark_times(target.text()), "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r");
  EXPECT_EQ(w.mle_1.text(), "");

  ASSERT_NO_FATAL_FAILURE(test_support::click_tray_icon(display));
  ASSERT_TRUE(recorder_window::wait_until([&] { return w.visible(); }))
      << "the click never brought the window back";
  EXPECT_FALSE(w.ib_read);
  EXPECT_EQ(w.cb_3.text(), "EXCEL Wedge");
  EXPECT_EQ(w.hicon(), 0);

  target.clear();
  arrive("01A1A2A3A4A5A6A7\r\n");
  tick();
  EXPECT_EQ(log(), "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n");
  EXPECT_EQ(target.text(), "") << "nothing typed after the return";
  EXPECT_TRUE(messages.empty());
}

}  // namespace
