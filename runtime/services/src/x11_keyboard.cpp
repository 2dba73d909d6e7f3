#include "x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace runtime {
namespace {

// One way of typing a keysym: the key, the keyboard group it is found in,
// and the level modifiers (Shift, the third-level modifier) to hold.
struct key_choice {
  KeyCode keycode = 0;
  int group = 0;
  unsigned mods = 0;
};

bool is_lock_keysym(KeySym sym) {
  switch (sym) {
    case XK_Caps_Lock:
    case XK_Shift_Lock:
    case XK_Num_Lock:
    case XK_Scroll_Lock:
    case XK_ISO_Lock:
    case XK_ISO_Level3_Lock:
    case XK_ISO_Level5_Lock:
    case XK_ISO_Group_Lock: return true;
    default: return false;
  }
}

bool key_is_down(const std::array<char, 32>& keymap, int keycode) {
  return (keymap[static_cast<std::size_t>(keycode / 8)] >> (keycode % 8)) & 1;
}

}  // namespace

struct x11_keyboard::state {
  Display* display = nullptr;
  XkbDescPtr xkb = nullptr;
  KeyCode shift_key = 0;
  KeyCode level3_key = 0;
  unsigned level3_mask = 0;
  // Keysyms the layout lacked, bound to spare keycodes; oldest first.
  std::vector<std::pair<KeySym, KeyCode>> spares;

  ~state() {
    if (xkb) XkbFreeKeyboard(xkb, 0, True);
    if (display) XCloseDisplay(display);
  }

  void fake(KeyCode keycode, bool down) const {
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    XFlush(display);
  }

  void lock_group(int group) const {
    XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group));
    XFlush(display);
  }

  KeySym first_keysym(int keycode) const {
    return XkbKeyNumSyms(xkb, keycode) > 0 ? XkbKeySymEntry(xkb, keycode, 0, 0) : NoSymbol;
  }

  bool is_modifier_key(int keycode) const { return xkb->map->modmap[keycode] != 0; }

  void refresh_map() {
    if (xkb) XkbFreeKeyboard(xkb, 0, True);
    xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd);
    shift_key = level3_key = 0;
    level3_mask = 0;
    if (!xkb) return;
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
      const unsigned modmap = xkb->map->modmap[kc];
      const KeySym sym = first_keysym(kc);
      if (!shift_key && (sym == XK_Shift_L || sym == XK_Shift_R) && (modmap & ShiftMask))
        shift_key = static_cast<KeyCode>(kc);
      if (!level3_key && sym == XK_ISO_Level3_Shift && modmap != 0) {
        level3_key = static_cast<KeyCode>(kc);
        level3_mask = modmap;
      }
    }
  }

  int group_count() const {
    int groups = 1;
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc)
      groups = std::max(groups, static_cast<int>(XkbKeyNumGroups(xkb, kc)));
    return groups;
  }

  // What a client of the layout sees for keycode in group with mods: the
  // key type picks the level, and a Caps Lock the level did not use turns
  // the keysym to upper case (as Xlib's and xkbcommon's lookups both do).
  KeySym translate(int keycode, int group, unsigned mods) const {
    unsigned consumed = 0;
    KeySym sym = NoSymbol;
    if (!XkbTranslateKeyCode(xkb, static_cast<KeyCode>(keycode), XkbBuildCoreState(mods, group),
                             &consumed, &sym))
      return NoSymbol;
    if ((mods & LockMask) && !(consumed & LockMask)) {
      KeySym lower = NoSymbol, upper = NoSymbol;
      XConvertCase(sym, &lower, &upper);
      sym = upper;
    }
    return sym;
  }

  // The current group first, then the others; within a group the fewest
  // modifiers first, so that plain keys are typed plainly.
  std::optional<key_choice> find_key(KeySym wanted, int current_group, unsigned locked) const {
    if (!xkb) return std::nullopt;
    // Only modifiers that some key of the layout gives can be held.
    std::vector<unsigned> level_mods = {0};
    if (shift_key) level_mods.push_back(ShiftMask);
    if (level3_key) level_mods.push_back(level3_mask);
    if (shift_key && level3_key) level_mods.push_back(ShiftMask | level3_mask);
    const int groups = group_count();
    for (int i = 0; i < groups; ++i) {
      const int group = (current_group + i) % groups;
      for (const unsigned mods : level_mods) {
        for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
          if (is_modifier_key(kc)) continue;
          if (translate(kc, group, mods | locked) == wanted)
            return key_choice{static_cast<KeyCode>(kc), group, mods};
        }
      }
    }
    return std::nullopt;
  }

  bool is_spare(int keycode) const {
    const auto ours = [keycode](const auto& s) { return s.second == keycode; };
    return XkbKeyNumSyms(xkb, keycode) == 0 && !is_modifier_key(keycode) &&
           std::none_of(spares.begin(), spares.end(), ours);
  }

  // Spares are taken from the top: some clients ignore the lowest keycode.
  KeyCode take_spare() {
    for (int kc = xkb->max_key_code; kc >= xkb->min_key_code; --kc)
      if (is_spare(kc)) return static_cast<KeyCode>(kc);
    // None left: reuse the spare bound longest ago, the one whose last
    // press the receiver has most likely read by now.
    if (spares.empty()) return 0;
    XSync(display, False);
    const KeyCode reused = spares.front().second;
    spares.erase(spares.begin());
    return reused;
  }

  void bind(KeyCode keycode, KeySym sym) {
    KeySym lower = NoSymbol, upper = NoSymbol;
    XConvertCase(sym, &lower, &upper);
    // A cased letter gets both cases, so that the server gives the key a
    // letter type and Caps Lock works on it as on any letter key.
    KeySym syms[2] = {lower, lower == upper ? lower : upper};
    XChangeKeyboardMapping(display, keycode, 2, syms, 1);
    XSync(display, False);
    spares.emplace_back(sym, keycode);
    refresh_map();
  }

  std::optional<key_choice> bind_spare(KeySym wanted, const XkbStateRec& st) {
    if (!xkb) return std::nullopt;
    const auto it = std::find_if(spares.begin(), spares.end(),
                                 [wanted](const auto& s) { return s.first == wanted; });
    KeyCode keycode = 0;
    if (it != spares.end()) {
      keycode = it->second;
      spares.erase(it);
    } else {
      keycode = take_spare();
    }
    if (!keycode) return std::nullopt;
    bind(keycode, wanted);
    return find_key(wanted, st.group, st.locked_mods);
  }

  // Lock keys are never pressed or released: that would toggle them.
  bool may_release(int keycode) const {
    return !is_lock_keysym(first_keysym(keycode)) && !(xkb->map->modmap[keycode] & LockMask);
  }

  void press(const key_choice& key, const XkbStateRec& st) const {
    std::array<char, 32> keymap{};
    XQueryKeymap(display, keymap.data());
    // Modifiers held down (by the user or a stuck key) that this key must
    // not see are let go for its press and taken up again after it.
    const unsigned held = st.base_mods;
    const unsigned unwanted = held & ~key.mods & ~static_cast<unsigned>(LockMask);
    std::vector<KeyCode> released;
    if (unwanted) {
      for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
        if (key_is_down(keymap, kc) && (xkb->map->modmap[kc] & unwanted) && may_release(kc)) {
          fake(static_cast<KeyCode>(kc), false);
          released.push_back(static_cast<KeyCode>(kc));
        }
      }
    }
    std::vector<KeyCode> pressed;
    if ((key.mods & ShiftMask) && !(held & ShiftMask)) pressed.push_back(shift_key);
    if ((key.mods & level3_mask) && !(held & level3_mask)) pressed.push_back(level3_key);
    if (key.group != st.group) lock_group(key.group);
    for (const KeyCode kc : pressed) fake(kc, true);
    fake(key.keycode, true);
    fake(key.keycode, false);
    for (auto kc = pressed.rbegin(); kc != pressed.rend(); ++kc) fake(*kc, false);
    for (const KeyCode kc : released) fake(kc, true);
    if (key.group != st.group) lock_group(st.locked_group);
  }
};

std::unique_ptr<x11_keyboard> x11_keyboard::open() {
  int major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
  Display* display = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
  if (!display) return nullptr;
  auto s = std::make_unique<state>();
  s->display = display;
  int event_base = 0, error_base = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) return nullptr;
  // Our events must get through while another client grabs the server.
  XTestGrabControl(display, True);
  s->refresh_map();
  if (!s->xkb) return nullptr;
  return std::unique_ptr<x11_keyboard>(new x11_keyboard(std::move(s)));
}

x11_keyboard::x11_keyboard(std::unique_ptr<state> s) : s_(std::move(s)) {}

x11_keyboard::~x11_keyboard() { release_spares(); }

void x11_keyboard::begin_text() {
  // Binding spares makes the server send us mapping notices we never read.
  while (XPending(s_->display) > 0) {
    XEvent ignored;
    XNextEvent(s_->display, &ignored);
  }
  s_->refresh_map();
}

void x11_keyboard::type_keysym(std::uint32_t keysym) {
  XkbStateRec st{};
  if (XkbGetState(s_->display, XkbUseCoreKbd, &st) != Success) return;
  std::optional<key_choice> key = s_->find_key(keysym, st.group, st.locked_mods);
  if (!key) key = s_->bind_spare(keysym, st);
  if (key) s_->press(*key, st);
}

bool x11_keyboard::holds_spares() const { return !s_->spares.empty(); }

void x11_keyboard::release_spares() {
  if (s_->spares.empty()) return;
  s_->refresh_map();
  for (const auto& [sym, keycode] : s_->spares) {
    KeySym lower = NoSymbol, upper = NoSymbol;
    XConvertCase(sym, &lower, &upper);
    if (!s_->xkb || s_->first_keysym(keycode) != lower) continue;
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(s_->display, keycode, 1, &none, 1);
  }
  XSync(s_->display, False);
  s_->spares.clear();
  s_->refresh_map();
}

}  // namespace runtime
