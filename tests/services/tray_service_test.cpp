#include "runtime/tray_service.h"

#include "common/tray_functions.h"
#include "runtime/runtime_error.h"
#include "runtime/window_handles.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The folder the tests run in is not the one the executable (and its data
// files) sit in, so that each place where an icon is looked for shows.
class IconFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    old_folder = QDir::currentPath();
    const QString exe_dir = QCoreApplication::applicationDirPath();
    // The copy gets a name of its own, so a load of only_here.ico can succeed through the current
    // folder alone.
    ASSERT_TRUE(QFile::copy(exe_dir + "/11.ico", folder.filePath("only_here.ico")));
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    absolute_icon = (exe_dir + "/11.ico").toStdString();
  }
  // Leaves the temporary folder before the fixture's destructor removes it.
  void TearDown() override { QDir::setCurrent(old_folder); }
  QTemporaryDir folder;
  QString old_folder;
  std::string absolute_icon;
};

struct load_case {
  const char* name;
  std::string file;
  std::int32_t type;
  bool loads;
};

// korvane.ico is not copied into the temporary folder, so its row passes only if the search goes
// on to the program's folder. Beep.wav separates a file that cannot be decoded from one that is
// missing.
TEST_F(IconFiles, LoadImageLooksInTheCurrentFolderThenBesideTheProgram) {
  const load_case cases[] = {
      {"an icon in the current folder", "only_here.ico", runtime::image_icon, true},
      {"an icon beside the program only", "korvane.ico", runtime::image_icon, true},
      {"an icon named with its whole path", absolute_icon, runtime::image_icon, true},
      {"no such file", "no-such.ico", runtime::image_icon, false},
      {"a file that is no image", "Beep.wav", runtime::image_icon, false},
      {"the empty name", "", runtime::image_icon, false},
      {"an image type other than an icon", "korvane.ico", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t handle =
        runtime::LoadImageA(0, c.file, c.type, 0, 0, runtime::lr_loadfromfile);
    EXPECT_EQ(handle != 0, c.loads);
    // Frees what the row loaded, and shows that the handle was live.
    if (handle > 0) {
      EXPECT_EQ(runtime::DestroyIcon(handle), 1);
    }
  }
}

TEST_F(IconFiles, EachLoadIsItsOwnHandleUntilDestroyed) {
  const std::int32_t a = runtime::LoadImageA(0, "korvane.ico", 1, 0, 0, 16);
  const std::int32_t b = runtime::LoadImageA(0, "korvane.ico", 1, 0, 0, 16);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  // Loading one file twice gives two handles with separate lives: destroying a leaves b valid, and
  // a second destroy of a gives 0.
  EXPECT_NE(a, b);
  EXPECT_EQ(runtime::DestroyIcon(a), 1);
  EXPECT_EQ(runtime::DestroyIcon(a), 0);
  EXPECT_EQ(runtime::DestroyIcon(b), 1);
  EXPECT_EQ(runtime::DestroyIcon(0), 0);
}

// A window that records its mouse-move events; its reaction can be set.
class target_window : public QWidget, public runtime::handle_target {
 public:
  // The handle is registered for exactly as long as the window lives, so a lookup cannot return a
  // destroyed window.
  target_window() : handle(runtime::register_handle(*this)) {}
  ~target_window() override { runtime::unregister_handle(handle); }
  QWidget* handle_widget() override { return this; }
  void mousemove(unsigned long flags, int xpos, int ypos) override {
    // Recorded before the reaction runs, so a reaction that throws or deletes the icon still
    // leaves the event counted.
    moves.push_back({static_cast<int>(flags), xpos, ypos});
    if (react) react();
  }
  const long handle;
  std::vector<std::vector<int>> moves;
  std::function<void()> react;
};

// No event loop runs in these tests, so objects passed to deleteLater would stay alive without
// this. The null receiver means the deferred deletions of any object are carried out.
void delete_later_objects() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The real tray service; under the offscreen platform nothing shows, but
// the icons, their tips and their clicks are all there.
class TrayService : public testing::Test {
 protected:
  void SetUp() override {
    test_support::record_messages(messages);
    hicon = runtime::LoadImageA(0, "korvane.ico", 1, 0, 0, 16);
    ASSERT_GT(hicon, 0);
  }
  void TearDown() override {
    runtime::Shell_NotifyIconA(runtime::nim_delete, record(0, ""));
    delete_later_objects();
    runtime::DestroyIcon(hicon);
    test_support::stop_recording();
  }
  runtime::notifyicondata record(std::int32_t callback, const std::string& tip) const {
    return common::setnotifyicondata(window.handle, 0, 7, callback, hicon, tip);
  }
  QSystemTrayIcon* tray_icon() { return window.findChild<QSystemTrayIcon*>("tray_icon"); }
  target_window window;
  std::int32_t hicon = 0;
  std::vector<test_support::message> messages;
};

TEST_F(TrayService, AddModifyAndDeleteTheIcon) {
  runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "QM7K Demo"));
  QSystemTrayIcon* icon = tray_icon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), "QM7K Demo");
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_TRUE(icon->isVisible());
  // A refused add must leave the old icon untouched, so the tip is read again below. Changing it
  // takes nim_modify.
  EXPECT_EQ(runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "again")), 0)
      << "an icon that is there already is not added twice";
  EXPECT_EQ(icon->toolTip(), "QM7K Demo");

  EXPECT_EQ(runtime::Shell_NotifyIconA(runtime::nim_modify, record(512, "changed")), 1);
  EXPECT_EQ(icon->toolTip(), "changed");
  EXPECT_EQ(runtime::Shell_NotifyIconA(7, record(512, "")), 0) << "no such message";
  auto unknown_window = record(512, "");
  // Moves the handle away from the registered one, so the record names no known window.
  unknown_window.hwnd += 1000;
  EXPECT_EQ(runtime::Shell_NotifyIconA(runtime::nim_add, unknown_window), 0);

  EXPECT_EQ(runtime::Shell_NotifyIconA(runtime::nim_delete, record(0, "")), 1);
  // The delete hides the icon at once but destroys it later, so this pointer is still valid here
  // and must not be used after the flush below.
  EXPECT_FALSE(icon->isVisible());
  delete_later_objects();
  EXPECT_EQ(tray_icon(), nullptr);
  EXPECT_EQ(runtime::Shell_NotifyIconA(runtime::nim_delete, record(0, "")), 0);
}

struct click_case {
  const char* name;
  QSystemTrayIcon::ActivationReason reason;
  bool delivered;
};

// The signal is emitted by hand, because the offscreen platform has no tray to click on. The
// context reason delivers nothing, so that opening the menu does not also bring the window back.
TEST_F(TrayService, AClickOnTheIconReachesTheWindowAsTheTrayMouseMove) {
  const click_case cases[] = {
      {"click", QSystemTrayIcon::Trigger, true},
      {"double-click", QSystemTrayIcon::DoubleClick, true},
      {"middle click", QSystemTrayIcon::MiddleClick, true},
      {"the context menu's button", QSystemTrayIcon::Context, false},
      {"an unknown action", QSystemTrayIcon::Unknown, false},
  };
  runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "tip"));
  QSystemTrayIcon* icon = tray_icon();
  ASSERT_NE(icon, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.moves.clear();
    emit icon->activated(c.reason);
    if (!c.delivered) {
      EXPECT_TRUE(window.moves.empty());
      continue;
    }
    ASSERT_EQ(window.moves.size(), 1u);
    const int flags = window.moves[0][0], xpos = window.moves[0][1], ypos = window.moves[0][2];
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(ypos, 0);
    // This remainder is one of the two that is_return_from_tray accepts, and ypos 0 makes the
    // click count even while the window is shown.
    EXPECT_EQ(xpos % 256, 50);
  }
}

TEST_F(TrayService, TheIconsMenuHoldsOneEntryThatDoesWhatTheClickDoes) {
  runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "tip"));
  QSystemTrayIcon* icon = tray_icon();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->contextMenu(), nullptr);
  // trigger() stands for the user choosing the entry; the event must equal the one a click sends,
  // so that both ways back run the same steps.
  const auto actions = icon->contextMenu()->actions();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text(), "Restore");
  actions[0]->trigger();
  ASSERT_EQ(window.moves.size(), 1u);
  EXPECT_EQ(window.moves[0], (std::vector{0, runtime::tray_click_xpos, 0}));
}

TEST_F(TrayService, OnlyTheMouseMoveCallbackIsDelivered) {
  // The record asks for callback 0 instead of 512. The icon is still made, but its click must not
  // reach the window.
  runtime::Shell_NotifyIconA(runtime::nim_add, record(0, "tip"));
  ASSERT_NE(tray_icon(), nullptr);
  emit tray_icon()->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(window.moves.empty());
}

TEST_F(TrayService, TheClickRunsInsideTheEventBoundary) {
  // An exception must not travel out through Qt's signal code. It has to be caught around the
  // delivery and shown as a message box with the exception's text.
  window.react = [] { throw runtime::runtime_error("Cannot bind sio_open"); };
  runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "tip"));
  ASSERT_NE(tray_icon(), nullptr);
  emit tray_icon()->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(messages, (std::vector<test_support::message>{{"Error", "Cannot bind sio_open"}}));
}

TEST_F(TrayService, TheClickMayDeleteItsOwnIcon) {
  // The window's return steps do this in practice: they remove the icon while its own signal is
  // still being delivered. Destroying the icon at that point would leave Qt running inside a dead
  // object, so the deletion must wait for the flush.
  window.react = [this] { runtime::Shell_NotifyIconA(runtime::nim_delete, record(0, "")); };
  runtime::Shell_NotifyIconA(runtime::nim_add, record(512, "tip"));
  ASSERT_NE(tray_icon(), nullptr);
  emit tray_icon()->activated(QSystemTrayIcon::DoubleClick);
  delete_later_objects();
  EXPECT_EQ(tray_icon(), nullptr);
  EXPECT_EQ(window.moves.size(), 1u);
}

TEST_F(TrayService, OpenIconRestoresAndShowWindowHidesOrMinimises) {
  window.show();
  EXPECT_EQ(runtime::ShowWindow(window.handle, runtime::sw_showminimized), 1);
  EXPECT_TRUE(window.isMinimized());
  // A minimised window still counts as visible in Qt, which is what tells it apart from the hidden
  // one below.
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(runtime::OpenIcon(window.handle), 1);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_EQ(runtime::SetForegroundWindow(window.handle), 1);
  EXPECT_EQ(runtime::ShowWindow(window.handle, runtime::sw_hide), 1);
  EXPECT_FALSE(window.isVisible());

  const long unknown = window.handle + 1000;
  EXPECT_EQ(runtime::OpenIcon(unknown), 0);
  EXPECT_EQ(runtime::SetForegroundWindow(unknown), 0);
  EXPECT_EQ(runtime::ShowWindow(unknown, runtime::sw_hide), 0);
  // The handle is valid here, so the 0 comes from the unknown show command.
  EXPECT_EQ(runtime::ShowWindow(window.handle, 99), 0);
}

}  // namespace
