// The main window's tray wiring: minimising hides it to the tray, the
// tray's callback brings it back and ends polling and wedge operation, and
// where no icon can show the window stays on the taskbar with a way back.
#include <QTemporaryDir>
#include <string>

#include "hfdemo/app/globals.h"
#include "recording_fixture.h"

namespace {

using automatic_test::icon_call;
using automatic_test::message;
using automatic_test::queue_reply_to_next_frame;
using automatic_test::recording_window;
using automatic_test::s50_card;

const message no_icon{"Error", "Can't load icon!"};

using TrayWiring = recording_window;

TEST_F(TrayWiring, MinimisingHidesToTheTrayAndTheClickOnTheIconBringsTheWindowBack) {
  auto& w = open();
  hfdemo::app::gi_index = 1;
  w.iuo_time->il_lb = 1;
  w.iuo_time->start(1.0);

  minimise();
  EXPECT_FALSE(w.visible());
  ASSERT_EQ(icons.size(), 1u);
  // A copy: the calls recorded below grow the vector, which moves its
  // records and would leave a reference pointing at freed memory.
  const runtime::notifyicondata added = icons[0].record;
  EXPECT_EQ(icons[0].message, runtime::nim_add);
  EXPECT_EQ(added.cbsize, 88);
  EXPECT_EQ(added.hwnd, w.handle());
  EXPECT_EQ(added.uid, 0);
  EXPECT_EQ(added.uflags, 7);
  EXPECT_EQ(added.ucallbackmessage, runtime::wm_mousemove);
  EXPECT_NE(added.hicon, 0);
  EXPECT_EQ(added.hicon, w.hicon());
  EXPECT_STREQ(added.sztip, "Korvane 13.56M PC Demo");

  // Minimising is not wedge operation: polling goes on into the hidden log.
  EXPECT_FALSE(w.ib_hide);
  EXPECT_TRUE(w.iuo_time->running());
  queue_reply_to_next_frame(s50_card);
  w.iuo_time->timer();
  EXPECT_EQ(log_lines(), std::vector<std::string>{automatic_test::scan_line("4B0F2A91", ",")});
  EXPECT_TRUE(keys.empty());

  w.mousemove(0, runtime::tray_click_xpos, 0);
  EXPECT_TRUE(w.visible());
  EXPECT_FALSE(w.isMinimized());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[1].message, runtime::nim_delete);
  EXPECT_EQ(icons[1].record.hicon, added.hicon);
  EXPECT_EQ(icons[1].record.ucallbackmessage, 0);
  EXPECT_STREQ(icons[1].record.sztip, "");
  EXPECT_EQ(w.hicon(), 0);
  EXPECT_FALSE(w.iuo_time->running());
  EXPECT_FALSE(w.ib_hide);

  // The icon was released: the next minimise loads it anew.
  minimise();
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[2].message, runtime::nim_add);
  EXPECT_NE(icons[2].record.hicon, 0);
  EXPECT_EQ(w.hicon(), icons[2].record.hicon);
  EXPECT_TRUE(messages.empty());
}

TEST_F(TrayWiring, OnlyTheTraysMouseMovesBringTheWindowBack) {
  struct row {
    const char* name;
    bool shown;
    int xpos;
    int ypos;
    bool back;
  } const rows[] = {
      {"50", false, 50, 0, true},
      {"306 leaves 50", false, 306, 0, true},
      {"2354 leaves 50", false, 2354, 0, true},
      {"91", false, 91, 0, true},
      {"-206 leaves -206", false, -206, 0, false},
      {"51", false, 51, 0, false},
      {"ypos 0 on the shown window", true, 50, 0, true},
      {"ordinary movement over the shown window", true, 50, 10, false},
      {"ypos not 0 on the hidden window", false, 50, 10, true},
  };
  auto& w = open();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    w.set_visible(r.shown);
    w.ib_hide = true;
    w.iuo_time->start(1.0);

    w.mousemove(0, r.xpos, r.ypos);

    EXPECT_EQ(w.visible(), r.back || r.shown);
    EXPECT_EQ(w.iuo_time->running(), !r.back);
    EXPECT_EQ(w.ib_hide, !r.back);
  }
}

// Where no icon can show, the window is never hidden: it stays minimised
// on the taskbar, and restoring it from there is its way back.
TEST_F(TrayWiring, WithoutAnIconTheWindowStaysOnTheTaskbarAndComesBackFromThere) {
  QTemporaryDir empty_folder;
  struct row {
    const char* name;
    bool notification_area;
    QString folder;
    std::vector<message> each_minimise;
  } const rows[] = {
      {"icon file missing", true, empty_folder.path(), {no_icon}},
      {"no notification area", false, KORVANE_DATA_DIR, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(QDir::setCurrent(r.folder));
    install_tray(r.notification_area);
    messages.clear();
    auto& w = open();

    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("minimise " + std::to_string(round));
      w.ib_hide = false;
      w.iuo_time->start(1.0);
      messages.clear();
      minimise();
      EXPECT_EQ(messages, r.each_minimise) << "one message for one minimise";
      EXPECT_TRUE(w.visible());
      EXPECT_TRUE(w.isMinimized());
      EXPECT_EQ(w.hicon(), 0);
      EXPECT_TRUE(w.iuo_time->running());

      w.showNormal();
      EXPECT_TRUE(w.visible());
      EXPECT_FALSE(w.isMinimized());
      EXPECT_FALSE(w.iuo_time->running()) << "the return steps ran";
      EXPECT_EQ(messages, r.each_minimise);
    }

    // Excel Wedge: the window goes to the taskbar and the ticks type.
    messages.clear();
    w.ib_open = true;
    click(s50().cb_3);
    click(s50().cb_6);
    EXPECT_EQ(messages, r.each_minimise);
    EXPECT_TRUE(w.ib_hide);
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.isMinimized());
    keys.clear();
    queue_reply_to_next_frame(s50_card);
    w.iuo_time->timer();
    EXPECT_FALSE(typed_text().empty());
    w.showNormal();
    EXPECT_FALSE(w.ib_hide);
    EXPECT_FALSE(w.iuo_time->running());
    EXPECT_EQ(messages, r.each_minimise);

    for (const auto& call : icons) EXPECT_NE(call.message, runtime::nim_add);
    window.reset();
  }
}

}  // namespace
