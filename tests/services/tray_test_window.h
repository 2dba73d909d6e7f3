// A window wired to the tray functions the way the programs' main windows
// are: minimising hides it to the tray, the tray's click (or a restore from
// the taskbar after the fallback) runs the return steps.  It records its
// mouse-move events and how often it came back.
#pragma once

#include "common/tray_functions.h"
#include "runtime/tray_service.h"
#include "runtime/window_handles.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <string>
#include <utility>
#include <vector>

namespace services_test {

struct mouse_move {
  int xpos;
  int ypos;
};

class tray_test_window : public QWidget, public runtime::handle_target {
 public:
  tray_test_window(std::string icon_file, std::string tip)
      : handle_(runtime::register_handle(*this)),
        tray_(handle_, std::move(icon_file), std::move(tip)) {
    resize(200, 100);
  }
  ~tray_test_window() override { runtime::unregister_handle(handle_); }

  long handle() const { return handle_; }

  // The user's minimise and restore, as the window manager makes them: the
  // window's state changes and nothing else (showMinimized() would show the
  // window again after its state change has hidden it).
  void user_minimise() { setWindowState(windowState() | Qt::WindowMinimized); }
  void user_restore() { setWindowState(windowState() & ~Qt::WindowMinimized); }
  common::tray_functions& tray() { return tray_; }

  QWidget* handle_widget() override { return this; }
  void mousemove(unsigned long /*flags*/, int xpos, int ypos) override {
    moves.push_back({xpos, ypos});
    if (common::tray_functions::is_return_from_tray(isVisible(), xpos, ypos)) return_from_tray();
  }

  std::vector<mouse_move> moves;
  int returns = 0;

 protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange) {
      const bool was_minimised =
          static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
      if (isMinimized() && !was_minimised) resize_event(1);
      if (!isMinimized() && was_minimised) resize_event(0);
    }
    QWidget::changeEvent(e);
  }

 private:
  void resize_event(int sizetype) {
    if (sizetype == 1)
      tray_.hide_to_tray();
    else if (tray_.restored_from_taskbar())
      return_from_tray();
  }

  void return_from_tray() {
    ++returns;
    setVisible(true);
    runtime::OpenIcon(handle_);
    runtime::SetForegroundWindow(handle_);
    tray_.removefromtray();
  }

  long handle_;
  common::tray_functions tray_;
};

}  // namespace services_test
