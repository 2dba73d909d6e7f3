#include "keysym_table.h"

// Only the keysym numbers are taken from X; nothing here talks to a server.
#include <X11/keysym.h>

namespace runtime {
namespace {

// The US layout's two rows of punctuation keys, without and with Shift.
constexpr char oem_plain[] = ";=,-./`";  // 186-192
constexpr char oem_shifted[] = ":+<_>?~";
constexpr char bracket_plain[] = "[\\]'";  // 219-222
constexpr char bracket_shifted[] = "{|}\"";
constexpr char digit_shifted[] = ")!@#$%^&*(";  // 48-57

// Latin-1 keysyms are the characters' own codes.
std::uint32_t latin1(char c) { return static_cast<unsigned char>(c); }

std::uint32_t named_key(int vk) {
  switch (vk) {
    case 8: return XK_BackSpace;
    case 9: return XK_Tab;
    case 13: return XK_Return;
    case 27: return XK_Escape;
    case 32: return XK_space;
    case 33: return XK_Prior;
    case 34: return XK_Next;
    case 35: return XK_End;
    case 36: return XK_Home;
    case 37: return XK_Left;
    case 38: return XK_Up;
    case 39: return XK_Right;
    case 40: return XK_Down;
    case 45: return XK_Insert;
    case 46: return XK_Delete;
    case 106: return XK_KP_Multiply;
    case 107: return XK_KP_Add;
    case 108: return XK_KP_Separator;
    case 109: return XK_KP_Subtract;
    case 110: return XK_KP_Decimal;
    case 111: return XK_KP_Divide;
    default: return 0;
  }
}

}  // namespace

std::uint32_t us_keysym(int vk, bool shift) {
  if (vk >= '0' && vk <= '9') return shift ? latin1(digit_shifted[vk - '0']) : latin1(char(vk));
  if (vk >= 'A' && vk <= 'Z') return shift ? latin1(char(vk)) : latin1(char(vk - 'A' + 'a'));
  if (vk >= 186 && vk <= 192) return latin1((shift ? oem_shifted : oem_plain)[vk - 186]);
  if (vk >= 219 && vk <= 222) return latin1((shift ? bracket_shifted : bracket_plain)[vk - 219]);
  if (vk >= 96 && vk <= 105) return XK_KP_0 + static_cast<std::uint32_t>(vk - 96);
  if (vk >= 112 && vk <= 123) return XK_F1 + static_cast<std::uint32_t>(vk - 112);
  return named_key(vk);
}

}  // namespace runtime
