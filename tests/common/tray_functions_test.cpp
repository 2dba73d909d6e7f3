#include "common/tray_functions.h"

#include "runtime/tray_service.h"
#include "tests/services/tray_test_window.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::hide_outcome;
using common::tray_functions;

std::string tip_of(const runtime::notifyicondata& r) { return std::string(r.sztip); }

struct record_case {
  const char* name;
  long hwnd;
  std::int16_t id;
  std::int32_t flags, callback, icon;
  std::string tip, expected_tip;
};

TEST(SetNotifyIconData, FillsTheRecordFieldByField) {
  const std::string long_tip(70, 'x');
  const record_case cases[] = {
      {"the record of an add", 7, 0, 7, 512, 3, "Korvane 13.56M PC Demo", "Korvane 13.56M PC Demo"},
      {"the record of a delete", 7, 0, 7, 0, 3, "", ""},
      {"a handle at full width", 0x7fffffff, 0, 7, 512, 1, "QM7K Demo", "QM7K Demo"},
      {"a negative id", 1, -1, 1, 0, 0, "t", "t"},
      {"a tip too long for the field is cut to 63 bytes", 1, 0, 4, 0, 0, long_tip,
       long_tip.substr(0, 63)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = common::setnotifyicondata(c.hwnd, c.id, c.flags, c.callback, c.icon, c.tip);
    EXPECT_EQ(r.cbsize, 88);
    EXPECT_EQ(r.hwnd, c.hwnd);
    EXPECT_EQ(r.uid, c.id);
    EXPECT_EQ(r.uflags, c.flags);
    EXPECT_EQ(r.ucallbackmessage, c.callback);
    EXPECT_EQ(r.hicon, c.icon);
    EXPECT_EQ(tip_of(r), c.expected_tip);
  }
}

struct return_case {
  const char* name;
  bool visible;
  int xpos, ypos;
  bool expected;
};

TEST(IsReturnFromTray, PicksTheTrayCallbackByTheRemainderOfXpos) {
  const return_case cases[] = {
      {"50", false, 50, 0, true},
      {"306 = 50 + 256", false, 306, 0, true},
      {"2354 = 50 + 9 * 256", false, 2354, 0, true},
      {"91", false, 91, 0, true},
      {"347 = 91 + 256", false, 347, 0, true},
      {"-206 keeps its sign: -206, not 50", false, -206, 0, false},
      {"-50 gives -50", false, -50, 0, false},
      {"0", false, 0, 0, false},
      {"512, the callback message itself", false, 512, 0, false},
      {"the runtime's tray click", false, runtime::tray_click_xpos, 0, true},
      {"ypos 0 on the shown window still counts", true, 50, 0, true},
      {"a mouse movement over the shown window", true, 50, 7, false},
      {"ypos not 0 while hidden still counts", false, 50, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tray_functions::is_return_from_tray(c.visible, c.xpos, c.ypos), c.expected);
  }
}

using notice = test_support::icon_call;
using box = test_support::message;
const box cant_load{"Error", "Can't load icon!"};

// The shell and the message box replaced by recorders.
class TrayFunctions : public testing::Test {
 protected:
  void SetUp() override { install(true); }
  void TearDown() override { test_support::stop_recording(); }
  void install(bool tray_available) {
    test_support::record_icons(notices, tray_available);
    test_support::record_messages(messages);
  }
  std::vector<notice> notices;
  std::vector<box> messages;
};

TEST_F(TrayFunctions, AddtotrayHandsTheLoadedIconToTheShell) {
  tray_functions tray(5, "korvane.ico", "Korvane 13.56M PC Demo");
  ASSERT_TRUE(tray.addtotray());
  ASSERT_NE(tray.hicon(), 0);
  ASSERT_EQ(notices.size(), 1u);
  const auto& [message, r] = notices[0];
  EXPECT_EQ(message, runtime::nim_add);
  EXPECT_EQ(r.cbsize, 88);
  EXPECT_EQ(r.hwnd, 5);
  EXPECT_EQ(r.uid, 0);
  EXPECT_EQ(r.uflags, 7);
  EXPECT_EQ(r.ucallbackmessage, 512);
  EXPECT_EQ(r.hicon, tray.hicon());
  EXPECT_EQ(tip_of(r), "Korvane 13.56M PC Demo");
  EXPECT_TRUE(messages.empty());
}

TEST_F(TrayFunctions, AnIconOnceLoadedServesTheNextAddUntilRemoved) {
  tray_functions tray(5, "11.ico", "QM7K Demo");
  ASSERT_TRUE(tray.addtotray());
  const std::int32_t first = tray.hicon();
  ASSERT_TRUE(tray.addtotray());
  EXPECT_EQ(notices.at(1).record.hicon, first);

  tray.removefromtray();
  ASSERT_EQ(notices.size(), 3u);
  const auto& [message, r] = notices[2];
  EXPECT_EQ(message, runtime::nim_delete);
  EXPECT_EQ(r.hwnd, 5);
  EXPECT_EQ(r.uid, 0);
  EXPECT_EQ(r.uflags, 7);
  EXPECT_EQ(r.ucallbackmessage, 0);
  EXPECT_EQ(r.hicon, first);
  EXPECT_EQ(tip_of(r), "");
  EXPECT_EQ(tray.hicon(), 0);
  EXPECT_EQ(runtime::DestroyIcon(first), 0) << "the icon was released already";

  ASSERT_TRUE(tray.addtotray());
  EXPECT_NE(tray.hicon(), 0);
  EXPECT_NE(tray.hicon(), first) << "the next add loads the file again";
}

TEST_F(TrayFunctions, AMissingIconFileGivesTheMessageEachTimeAndAddsNothing) {
  tray_functions tray(5, "no-such-icon.ico", "QM7K Demo");
  EXPECT_FALSE(tray.addtotray());
  EXPECT_FALSE(tray.addtotray());
  EXPECT_EQ(tray.hicon(), 0);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(messages, (std::vector{cant_load, cant_load}));
}

TEST_F(TrayFunctions, RemovingWithoutAnIconReleasesNothing) {
  tray_functions tray(5, "korvane.ico", "tip");
  tray.removefromtray();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].message, runtime::nim_delete);
  EXPECT_EQ(notices[0].record.hicon, 0);
  EXPECT_EQ(tray.hicon(), 0);
}

// Minimised and restored by the user.
struct hide_case {
  const char* name;
  bool tray_available;
  const char* icon_file;
  bool hidden;  // else left minimised on the taskbar
  std::size_t messages;
};

TEST_F(TrayFunctions, MinimisingHidesToTheTrayOrLeavesTheWindowOnTheTaskbar) {
  const hide_case cases[] = {
      {"tray and icon: hidden with its icon", true, "korvane.ico", true, 0},
      {"no icon file: one message, the window stays minimised", true, "no-such.ico", false, 1},
      {"no notification area: no message, the window stays minimised", false, "korvane.ico", false,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install(c.tray_available);
    notices.clear();
    messages.clear();
    services_test::tray_test_window w(c.icon_file, "QM7K Demo");
    w.show();
    w.user_minimise();
    EXPECT_EQ(!w.isVisible(), c.hidden);
    // Hidden, it is kept restored, ready to be shown again.
    EXPECT_EQ(w.isMinimized(), !c.hidden);
    EXPECT_EQ(messages.size(), c.messages);
    EXPECT_EQ(notices.size(), c.hidden ? 1u : 0u);
    // Asked again while it stays so: no loop, no second message.
    w.user_minimise();
    w.tray().hide_to_tray();
    EXPECT_EQ(messages.size(), c.messages);

    if (c.hidden)
      w.mousemove(0, runtime::tray_click_xpos, 0);  // the tray's click
    else
      w.user_restore();  // from the taskbar
    EXPECT_EQ(w.returns, 1) << "the return steps ran once";
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(w.tray().hicon(), 0);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().message, runtime::nim_delete);

    // The next minimise tries the tray again, message and all.
    w.user_minimise();
    EXPECT_EQ(messages.size(), 2 * c.messages);
    EXPECT_EQ(!w.isVisible(), c.hidden);
  }
}

TEST_F(TrayFunctions, HidingTheShownWindowForTheWedgeFallsBackToMinimised) {
  services_test::tray_test_window w("no-such.ico", "Korvane 13.56M PC Demo");
  w.show();
  EXPECT_EQ(w.tray().hide_to_tray(), hide_outcome::left_on_taskbar);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isMinimized());
  EXPECT_EQ(messages, std::vector{cant_load}) << "the minimise it caused asked no second time";

  w.user_restore();
  EXPECT_EQ(w.returns, 1);
  EXPECT_EQ(w.tray().hide_to_tray(), hide_outcome::left_on_taskbar);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TrayFunctions, HidingTheShownWindowForTheWedgeWithATray) {
  services_test::tray_test_window w("korvane.ico", "Korvane 13.56M PC Demo");
  w.show();
  EXPECT_EQ(w.tray().hide_to_tray(), hide_outcome::hidden_in_tray);
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].message, runtime::nim_add);
  EXPECT_EQ(notices[0].record.hwnd, w.handle());
  EXPECT_FALSE(w.tray().restored_from_taskbar()) << "an ordinary restore runs no return steps";
}

}  // namespace
