#include "runtime/keybd_event.h"

#include "keysym_table.h"
#include "x11_keyboard.h"

#include <QGuiApplication>
#include <QTimer>

#include <memory>

namespace runtime {
namespace {

// Long enough for a busy receiver to read the last keys of a text before
// the spare keycodes that typed them lose their characters.
constexpr int spare_release_delay_ms = 500;

struct keystrokes {
  keystroke_recorder recorder;
  bool shift = false;
  int batch_depth = 0;
  // Counts outermost batches, so that a release scheduled after one text
  // does not fire in the middle of the next.
  unsigned long batch_serial = 0;
  bool tried_display = false;
  std::unique_ptr<x11_keyboard> keyboard;
};

keystrokes& keys() {
  static keystrokes k;
  return k;
}

// Under another Qt platform (offscreen window tests) keystrokes must not
// reach whatever X display the environment happens to name.
bool x11_wanted() { return !qGuiApp || QGuiApplication::platformName() == QStringLiteral("xcb"); }

x11_keyboard* keyboard() {
  auto& k = keys();
  if (k.recorder) return nullptr;
  if (!k.tried_display) {
    k.tried_display = true;
    if (x11_wanted()) k.keyboard = x11_keyboard::open();
  }
  return k.keyboard.get();
}

bool is_shift(int vk) { return vk == 16 || vk == 160 || vk == 161; }

void release_spares_later() {
  auto& k = keys();
  x11_keyboard* kb = k.keyboard.get();
  if (!kb || !kb->holds_spares()) return;
  if (!QCoreApplication::instance()) {
    kb->release_spares();
    return;
  }
  const unsigned long serial = k.batch_serial;
  QTimer::singleShot(spare_release_delay_ms, QCoreApplication::instance(), [serial] {
    auto& later = keys();
    if (later.batch_depth == 0 && later.batch_serial == serial && later.keyboard)
      later.keyboard->release_spares();
  });
}

}  // namespace

keystroke_batch::keystroke_batch() {
  auto& k = keys();
  if (k.batch_depth++ > 0) return;
  ++k.batch_serial;
  if (x11_keyboard* kb = keyboard()) kb->begin_text();
}

keystroke_batch::~keystroke_batch() {
  if (--keys().batch_depth == 0) release_spares_later();
}

void keybd_event(std::int32_t bvk, std::int32_t /*bscan*/, std::int32_t dwflags,
                 std::int32_t /*dwextrainfo*/) {
  auto& k = keys();
  const int vk = bvk & 0xFF;
  const bool up = (dwflags & keyeventf_keyup) != 0;
  if (is_shift(vk)) {
    k.shift = !up;
    if (k.recorder) k.recorder({vk, up, 0});
    return;
  }
  const std::uint32_t keysym = up ? 0 : us_keysym(vk, k.shift);
  if (k.recorder) {
    k.recorder({vk, up, keysym});
    return;
  }
  if (keysym == 0) return;
  const keystroke_batch one_key;
  if (x11_keyboard* kb = keyboard()) kb->type_keysym(keysym);
}

void install_keystroke_recorder(keystroke_recorder recorder) {
  auto& k = keys();
  k.recorder = std::move(recorder);
  k.shift = false;
}

}  // namespace runtime
