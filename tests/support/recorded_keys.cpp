/*
 * Collects key events in the caller's vector, which must outlive the recording, and turns such a
 * list back into text.
 */
#include "tests/support/recorded_keys.h"

#include <cstdint>

namespace test_support {

void record_keys(std::vector<runtime::key_event>& into) {
  runtime::install_keystroke_recorder([&into](const runtime::key_event& e) { into.push_back(e); });
}

std::string typed_text(const std::vector<runtime::key_event>& keys) {
  constexpr std::uint32_t xk_tab = 0xff09;
  constexpr std::uint32_t xk_return = 0xff0d;
  std::string text;
  for (const runtime::key_event& e : keys) {
    // Key-ups and the Shift keys 16, 160 and 161 add no text, not even '?'.
    if (e.up || e.vk == 16 || e.vk == 160 || e.vk == 161) continue;
    // Keysyms below 0x100 equal their Latin-1 codes, so 0x41 gives 'A'; keypad 1 (0xffb1) gives
    // '?'.
    if (e.keysym == xk_tab)
      text += '\t';
    else if (e.keysym == xk_return)
      text += '\r';
    else if (e.keysym > 0 && e.keysym < 0x100)
      text += static_cast<char>(e.keysym);
    else
      text += '?';
  }
  return text;
}

}  // namespace test_support
