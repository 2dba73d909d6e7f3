// Keystrokes as the Windows function keybd_event makes them, delivered to
// the window that holds the keyboard focus.  The receiving program sees what
// a Windows user with the US layout would get from the same key events,
// whatever layout the X server runs (see keysym_table.h).
#pragma once

#include <cstdint>
#include <functional>

namespace runtime {

inline constexpr std::int32_t keyeventf_keyup = 2;

// One key event: virtual-key code bvk (its low byte) going down, or up when
// dwflags holds keyeventf_keyup; bscan and dwextrainfo are not used.
// Shift (16, and the left and right Shift codes 160, 161) is remembered, not
// sent: at each other key-down the character or named key that the US
// layout gives for the code and that Shift state is typed with whatever key
// and modifiers the current layout needs, pressed and released at once.
// Key-ups other than Shift's, and codes with no key, type nothing.
// Without an X display (or under another Qt platform, such as offscreen)
// nothing is typed.
void keybd_event(std::int32_t bvk, std::int32_t bscan, std::int32_t dwflags,
                 std::int32_t dwextrainfo);

// Brackets one text typed with keybd_event.  Characters that the layout
// lacks get spare keycodes for the whole text; those are given back a
// little after the outermost batch ends, once the receiver has had time to
// read the keys (at once when there is no Qt application to wait in).
// Batches nest; a keybd_event outside any batch is a batch of its own.
class keystroke_batch {
 public:
  keystroke_batch();
  ~keystroke_batch();
  keystroke_batch(const keystroke_batch&) = delete;
  keystroke_batch& operator=(const keystroke_batch&) = delete;
};

// What keybd_event received, with the keysym it resolved.
struct key_event {
  std::int32_t vk = 0;
  bool up = false;
  // At a key-down other than Shift: the US layout's keysym for vk with the
  // Shift state of that moment, 0 for a code with no key.  0 otherwise.
  std::uint32_t keysym = 0;
  friend bool operator==(const key_event&, const key_event&) = default;
};

// Tests put a recorder in the X server's place: every event then goes to it
// and none to X.  Installing or removing one lets go of a remembered Shift.
using keystroke_recorder = std::function<void(const key_event& event)>;
void install_keystroke_recorder(keystroke_recorder recorder);

}  // namespace runtime
