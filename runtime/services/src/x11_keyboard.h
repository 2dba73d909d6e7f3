// The X server end of our keystrokes.  This is the one file that talks to
// Xlib, XKB and XTest; the rest of the runtime speaks keysyms.
#pragma once

#include <cstdint>
#include <memory>

namespace runtime {

class x11_keyboard {
 public:
  // nullptr when no display can be opened or it lacks XTest or XKB.
  static std::unique_ptr<x11_keyboard> open();
  // Gives any spare keycodes back, then closes the connection.
  ~x11_keyboard();
  x11_keyboard(const x11_keyboard&) = delete;
  x11_keyboard& operator=(const x11_keyboard&) = delete;

  // Reads the layout afresh: call it before each text, so that a layout
  // switched between two texts is seen.
  void begin_text();

  // Presses and releases the key that gives keysym in the current layout,
  // group and lock state, holding exactly the modifiers that key needs for
  // it.  A keysym the layout lacks is bound to a spare keycode, which stays
  // bound until release_spares(): rebinding a keycode while the receiver
  // has not yet read the previous press would turn that press into the new
  // character.  A keysym that cannot be typed at all types nothing.
  void type_keysym(std::uint32_t keysym);

  bool holds_spares() const;
  // Unbinds the spare keycodes bound so far, where they still carry what we
  // bound (a layout loaded meanwhile may have given them real keys).
  void release_spares();

 private:
  struct state;
  explicit x11_keyboard(std::unique_ptr<state> s);
  std::unique_ptr<state> s_;
};

}  // namespace runtime
