// The Windows tray and window functions the programs call: icons loaded
// from files, the notification-area icon (a QSystemTrayIcon), and restoring
// and raising a window named by its handle (window_handles.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace runtime {

inline constexpr std::int32_t nim_add = 0;
inline constexpr std::int32_t nim_modify = 1;
inline constexpr std::int32_t nim_delete = 2;
inline constexpr std::int32_t nif_message = 1;
inline constexpr std::int32_t nif_icon = 2;
inline constexpr std::int32_t nif_tip = 4;
inline constexpr std::int32_t wm_mousemove = 512;
inline constexpr std::int32_t image_icon = 1;
inline constexpr std::int32_t lr_loadfromfile = 16;

// The notification-icon record in its first version, 88 bytes, field by
// field as the programs fill it.  sztip holds a UTF-8 text ended by a NUL.
struct notifyicondata {
  std::int32_t cbsize = 88;
  std::int32_t hwnd = 0;
  std::int32_t uid = 0;
  std::int32_t uflags = 0;
  std::int32_t ucallbackmessage = 0;
  std::int32_t hicon = 0;
  char sztip[64] = {};
};
static_assert(sizeof(notifyicondata) == 88);

// The mouse-move xpos by which a click on a tray icon (or its menu entry)
// reaches the window: the windows recognise it by its remainder 50 by 256.
inline constexpr int tray_click_xpos = 50;

// An icon read from the file name (hinst, cx, cy and flags are not used: the
// name is always a file, at the sizes it holds), looked for in the current
// folder, then beside the executable.  A handle above 0, or 0 when type is
// not image_icon or no such file loads as an image.
std::int32_t LoadImageA(std::int32_t hinst, const std::string& name, std::int32_t type,
                        std::int32_t cx, std::int32_t cy, std::int32_t flags);
// Releases an icon handle; 0 for a handle that is not loaded.
std::int32_t DestroyIcon(std::int32_t hicon);

// nim_add shows an icon for (record.hwnd, record.uid) with the record's icon
// and tip (as far as uflags says they are valid); the icon belongs to the
// window registered under hwnd and goes with it.  When the callback message
// is wm_mousemove, a click, double-click or middle click on the icon, or its
// menu's one entry "Restore", calls the window's mousemove(0,
// tray_click_xpos, 0) inside run_event.  nim_modify changes icon and tip;
// nim_delete removes the icon.  1 when done; 0 for an unknown message, an
// unknown window, an icon already there (nim_add) or not there, and for
// nim_add where no notification area exists (the icon then appears if a
// tray host comes up later).
std::int32_t Shell_NotifyIconA(std::int32_t message, const notifyicondata& record);

// Whether the desktop has a notification area to show icons in.
bool tray_available();

// Tests put a recorder in the shell's place: Shell_NotifyIconA then hands
// every record to it and answers 1, no icon is shown, and tray_available()
// answers `available`.  An empty function restores the real tray.
using notify_icon_recorder =
    std::function<void(std::int32_t message, const notifyicondata& record)>;
void install_notify_icon_recorder(notify_icon_recorder recorder, bool available = true);

// Restores the window if it is minimised (and shows it); 0 for an unknown
// handle.
std::int32_t OpenIcon(long hwnd);
// Raises the window and gives it the focus; 0 for an unknown handle.
std::int32_t SetForegroundWindow(long hwnd);

inline constexpr std::int32_t sw_hide = 0;
inline constexpr std::int32_t sw_showminimized = 2;
// sw_hide hides the window (its visible flag becomes false) and, if it was
// minimised, takes it out of that state (its state change comes while it is
// hidden), so that showing it again shows it restored; sw_showminimized
// shows it minimised, on the taskbar.  0 for an unknown handle or command.
std::int32_t ShowWindow(long hwnd, std::int32_t cmd);

}  // namespace runtime
