#include "runtime/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include "qt_text.h"
#include "runtime/event_boundary.h"
#include "runtime/layout_units.h"

namespace runtime {

window::window(const std::string& title, int width_units, int height_units)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(caption_to_qt(title));
  // The size is the window's client area: frames differ from one window
  // manager to the next, and the layout's controls must all fit inside.
  setFixedSize(x_to_pixels(width_units), y_to_pixels(height_units));
  handle_ = register_handle(*this);
}

window::~window() { unregister_handle(handle_); }

void window::open_window() {
  run_event([this] { open(); });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}

void window::close_window() { QWidget::close(); }

void window::closeEvent(QCloseEvent* event) {
  run_event([this] { close(); });
  event->accept();
  if (ends_program_) QCoreApplication::quit();
}

void window::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool was_minimised = change->oldState() & Qt::WindowMinimized;
  const bool minimised = windowState() & Qt::WindowMinimized;
  if (minimised == was_minimised) return;
  const unsigned long sizetype = minimised ? 1 : 0;
  const int w = x_from_pixels(width());
  const int h = y_from_pixels(height());
  run_event([this, sizetype, w, h] { resize(sizetype, w, h); });
}

bool program_has_keyboard_focus() {
  // A popup of the program's own (the tray icon's menu) takes the keys
  // while it is open, though no window of the program is active then.
  if (QApplication::activePopupWidget() != nullptr) return true;
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr || !active->isVisible() || active->isMinimized()) return false;
  // The program's own: its runtime windows and the dialogs they raise (the
  // message box, the save dialog).
  return dynamic_cast<const window*>(active) != nullptr ||
         qobject_cast<const QDialog*>(active) != nullptr;
}

}  // namespace runtime
