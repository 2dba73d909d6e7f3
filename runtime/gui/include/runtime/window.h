// The runtime's window: fixed geometry in layout units, centred on the
// screen, a title bar with the control menu and the minimise box, no
// maximise box, not resizable.  Its events are the virtual functions below;
// each runs inside the event boundary.
#pragma once

#include <QWidget>
#include <string>

#include "runtime/window_handles.h"

namespace runtime {

class window : public QWidget, public handle_target {
 public:
  window(const std::string& title, int width_units, int height_units);
  ~window() override;

  long handle() const { return handle_; }

  // Runs the open event, then shows the window.
  void open_window();
  // The runtime's Close: the close event runs, then the window goes.
  void close_window();
  // The program's main window ends the program when it closes; no other
  // window (a message box, the window hidden in the tray) does.
  void set_ends_program(bool ends_program) { ends_program_ = ends_program; }

  bool visible() const { return isVisible(); }
  void set_visible(bool visible) { setVisible(visible); }

  // Events.  resize has sizetype 1 when the window was minimised and 0 when
  // it came back, with the size in layout units.  mousemove carries only
  // the tray icon's callback (the tray service calls it inside the event
  // boundary); ordinary mouse movement over the window does not reach it.
  virtual void open() {}
  virtual void close() {}
  virtual void resize(unsigned long /*sizetype*/, int /*newwidth*/, int /*newheight*/) {}
  void mousemove(unsigned long /*flags*/, int /*xpos*/, int /*ypos*/) override {}

  QWidget* handle_widget() override { return this; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  long handle_ = 0;
  bool ends_program_ = false;
};

// Whether one of the program's own windows (a runtime window, a message
// box or dialog it raised) is the active window: keystrokes sent now would
// reach the program itself.
bool program_has_keyboard_focus();

}  // namespace runtime
