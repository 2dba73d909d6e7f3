// Window handles: the numbers by which the Windows-style services (tray
// icon, OpenIcon, SetForegroundWindow) name a window.
#pragma once

class QWidget;

namespace runtime {

// What those services need of a window: its widget, and its mouse-move
// event, through which the tray icon's callback arrives.
class handle_target {
 public:
  virtual ~handle_target() = default;
  virtual QWidget* handle_widget() = 0;
  virtual void mousemove(unsigned long flags, int xpos, int ypos) = 0;
};

// A new handle for target, never 0.  The target unregisters before it goes.
long register_handle(handle_target& target);
void unregister_handle(long handle);
// nullptr for 0 and for handles that are not (or no longer) registered.
handle_target* find_handle(long handle);

}  // namespace runtime
