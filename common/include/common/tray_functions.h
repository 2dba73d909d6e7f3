// The tray functions both programs' main windows share: the icon record,
// adding and removing the tray icon, hiding the window when it is minimised
// (or switched to wedge operation), and telling the tray's callback from a
// mouse movement.
//
// A window (hfdemo's w_main_jh with "korvane.ico", trpdemo's w_main with
// "11.ico") holds one tray_functions and wires it like this:
//
//   resize(sizetype, ...):  sizetype 1 (minimised) -> hide_to_tray();
//                           sizetype 0 (restored)  -> if (restored_from_taskbar())
//                                                         run the return steps;
//   Excel Wedge:            hide_to_tray() in place of "visible = false,
//                           addtotray()";
//   mousemove(flags, xpos, ypos):
//                           if (is_return_from_tray(visible(), xpos, ypos))
//                             run the return steps;
//   return steps:           visible = true, OpenIcon, SetForegroundWindow,
//                           removefromtray(), then the window's own steps
//                           (stop polling, clear ib_hide / ib_read ...).
//
// The window is never left hidden with no way back: where the icon file
// cannot be loaded ("Can't load icon!") or the desktop has no notification
// area, hide_to_tray() leaves the window minimised on the taskbar instead of
// hiding it, and restoring it from there (resize with sizetype 0) runs the
// return steps.  Minimising raises resize again: while the window stays
// minimised that way, further hide_to_tray() calls do nothing, so there is
// no loop and no second message.  The return steps may run twice in a row
// (OpenIcon restoring the window raises resize 0 inside them); every step
// is harmless the second time.
#pragma once

#include "runtime/tray_service.h"

#include <cstdint>
#include <string>

namespace common {

// A new record: cbsize 88, then the arguments in field order, tip cut to
// 63 bytes and ended by a NUL.
runtime::notifyicondata setnotifyicondata(long hwnd, std::int16_t id, std::int32_t flags,
                                          std::int32_t callbackmessage, std::int32_t l_icon,
                                          const std::string& tip);

enum class hide_outcome {
  hidden_in_tray,   // the window is hidden, the icon shows
  left_on_taskbar,  // the window is minimised, no icon
};

class tray_functions {
 public:
  // hwnd: the window's handle (runtime::register_handle); icon_file: a name
  // in the current folder (or beside the program); tip: the icon's tip.
  tray_functions(long hwnd, std::string icon_file, std::string tip);

  // The loaded icon's handle, 0 while none is loaded.
  std::int32_t hicon() const { return hicon_; }

  // Loads the icon if none is loaded; without one, the box "Error" /
  // "Can't load icon!" and false.  Otherwise the icon is handed to the
  // shell (nim_add, flags 7, callback wm_mousemove) and true, whatever the
  // shell answered.
  bool addtotray();
  // Deletes the icon (nim_delete, flags 7, callback 0, empty tip) and
  // releases the loaded icon.
  void removefromtray();

  // Hides the window with its icon in the tray; falls back to leaving it
  // minimised on the taskbar (see above).
  hide_outcome hide_to_tray();
  // Called when the window comes back from minimised: true when it had
  // been left on the taskbar by hide_to_tray(), so the window runs its
  // return steps; false for an ordinary restore.
  bool restored_from_taskbar();

  // mousemove's test: an ordinary mouse movement over the shown window
  // (ypos not 0) is not the tray's; the tray's click has xpos % 256 (with
  // the sign of xpos) 50 or 91.
  static bool is_return_from_tray(bool visible, int xpos, int ypos);

 private:
  long hwnd_;
  std::string icon_file_;
  std::string tip_;
  std::int32_t hicon_ = 0;
  bool left_on_taskbar_ = false;
  bool hiding_ = false;
};

}  // namespace common
