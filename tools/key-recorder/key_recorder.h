// A small window that takes the keyboard focus and records what it is
// typed, so that tests can compare the text that arrived with the text that
// was sent.  Used in-process by tests (under a private X server) and by the
// key-recorder program.
#pragma once

#include <QWidget>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace key_recorder {

class recorder_window : public QWidget {
  Q_OBJECT

 public:
  recorder_window();

  // Shows the window, gives it the focus and waits (running the event loop)
  // until it has it; false when that did not happen before the deadline.
  bool take_focus(std::chrono::milliseconds deadline = std::chrono::seconds(10));

  // Runs the event loop until at least count bytes of text have arrived, or
  // the deadline has passed; true when they did.
  bool wait_for_text(std::size_t count,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10));

  // Runs the event loop until done() holds or the deadline has passed; true
  // when it held.
  template <typename Done>
  static bool wait_until(Done done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      process_events();
    }
    return true;
  }

  // The text of every key press, as UTF-8: Tab gives "\t", Enter "\r",
  // keys without a character (F1, the arrows) give nothing.
  const std::string& text() const { return text_; }
  // The Qt key of every key press, in order (modifier keys left out).
  const std::vector<int>& keys() const { return keys_; }
  // Key presses minus key releases seen (modifier keys left out).
  int keys_held() const { return held_; }
  void clear();

 signals:
  void typed(const QString& text, int key);

 protected:
  // Key events are taken before QWidget's own handling, which would spend
  // Tab on moving the focus.
  bool event(QEvent* e) override;

 private:
  static void process_events();

  std::string text_;
  std::vector<int> keys_;
  int held_ = 0;
};

}  // namespace key_recorder
