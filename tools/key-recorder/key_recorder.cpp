/*
 * Turns the key events that reach a window into text, a list of keys and a signal. A test calls
 * take_focus first, sends its keys, then waits; the waits run the event loop, which is what lets
 * event() fill the fields they check.
 */
#include "key_recorder.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace key_recorder {
namespace {

bool is_modifier(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
  }
}

}  // namespace

// Runs the event loop for a short while: long enough not to spin, short
// enough that a waiting test notices at once what it waits for.
void recorder_window::process_events() {
  QEventLoop loop;
  QTimer::singleShot(10, &loop, &QEventLoop::quit);
  loop.exec();
}

recorder_window::recorder_window() {
  setObjectName(QStringLiteral("key_recorder"));
  setWindowTitle(QStringLiteral("key recorder"));
  setFocusPolicy(Qt::StrongFocus);
  resize(240, 80);
}

bool recorder_window::take_focus(std::chrono::milliseconds deadline) {
  show();
  raise();
  activateWindow();
  setFocus();
  // Activation is up to the window system and arrives as an event, so the focus has to be waited
  // for.
  return wait_until([this] { return isActiveWindow() && hasFocus(); }, deadline);
}

bool recorder_window::wait_for_text(std::size_t count, std::chrono::milliseconds deadline) {
  return wait_until([this, count] { return text_.size() >= count; }, deadline);
}

void recorder_window::clear() {
  text_.clear();
  keys_.clear();
  held_ = 0;
}

bool recorder_window::event(QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return QWidget::event(e);
  const auto* key = static_cast<QKeyEvent*>(e);
  // Modifiers are taken before any counting, so Shift+A leaves one key held, not two.
  if (is_modifier(key->key())) return true;
  if (e->type() == QEvent::KeyRelease) {
    if (!key->isAutoRepeat()) --held_;
    return true;
  }
  // A key held through three auto-repeats counts once here but adds four entries to keys_.
  if (!key->isAutoRepeat()) ++held_;
  text_ += key->text().toStdString();
  keys_.push_back(key->key());
  emit typed(key->text(), key->key());
  return true;
}

}  // namespace key_recorder
