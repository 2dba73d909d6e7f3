// What a Windows user with the US keyboard layout gets from a virtual-key
// code: the X keysym of that character or named key.  Our keystrokes start
// from here, so the receiving program sees the same text whatever layout
// the X server runs.
#pragma once

#include <cstdint>

namespace runtime {

// The keysym for virtual-key code vk (0-255) pressed while Shift is held or
// not; 0 for codes with no key (10, for example) and for the modifier keys
// themselves.  Caps Lock and NumLock play no part: the result is the same
// in every lock state.
std::uint32_t us_keysym(int vk, bool shift);

}  // namespace runtime
