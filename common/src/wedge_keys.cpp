#include "common/wedge_keys.h"

#include "runtime/keybd_event.h"

#include <cstdint>

namespace common {
namespace {

constexpr std::int32_t vk_tab = 9;
constexpr std::int32_t vk_return = 13;
constexpr std::int32_t vk_shift = 16;
constexpr std::int32_t vk_blank = 32;
constexpr std::int32_t vk_semicolon = 186;
constexpr std::int32_t vk_comma = 188;
constexpr std::int32_t vk_period = 190;
constexpr std::int32_t vk_slash = 191;

void down(std::int32_t vk) { runtime::keybd_event(vk, 0, 0, 0); }
void up(std::int32_t vk) { runtime::keybd_event(vk, 0, runtime::keyeventf_keyup, 0); }

void tap(std::int32_t vk) {
  down(vk);
  up(vk);
}

// Shift goes up before the key does: the receiving program already has the
// character once the key went down with Shift held.
void shifted_tap(std::int32_t vk) {
  down(vk_shift);
  down(vk);
  up(vk_shift);
  up(vk);
}

void type_char(int c) {
  switch (c) {
    case ',': tap(vk_comma); return;
    case '.': tap(vk_period); return;
    case ':': shifted_tap(vk_semicolon); return;
    case ';': tap(vk_semicolon); return;
    case ' ': tap(vk_blank); return;
    case '&': tap(vk_tab); return;
    case '\r': tap(vk_return); return;
    case '/': tap(vk_slash); return;
    default: break;
  }
  if (c > 64 && c < 91)
    shifted_tap(c);
  else
    tap(c);
}

}  // namespace

void type_text(const std::string& text) {
  const runtime::keystroke_batch batch;
  for (const char c : text) type_char(static_cast<unsigned char>(c));
}

void type_enter() { tap(vk_return); }

}  // namespace common
