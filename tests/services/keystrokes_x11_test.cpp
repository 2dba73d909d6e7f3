// Typing into a focused window of our own under a private X server, in
// several keyboard layouts and lock states: what arrives must be what a
// US-layout Windows user would get, every time.
#include "common/wedge_keys.h"
#include "runtime/keybd_event.h"
#include "tools/key-recorder/key_recorder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Last: Xlib's macros (None, Bool, KeyPress) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using key_recorder::recorder_window;

struct locks {
  bool caps = false;
  bool num = false;
};

struct layout_case {
  const char* name;
  const char* layout;  // for setxkbmap -layout
  locks lock;
  int group = 0;  // the group to lock before typing
};

void PrintTo(const layout_case& c, std::ostream* out) { *out << c.name; }

// Characters that every row's text must come out as.
struct text_row {
  const char* name;
  std::string typed;
  std::string arrives;
};

// The wedge's texts: hex card numbers, the separators, the time.
const text_row wedge_rows[] = {
    {"a card number with letters and digits", "04A1B2C3", "04A1B2C3"},
    {"comma", ",", ","},
    {"period", ".", "."},
    {"colon", ":", ":"},
    {"semicolon", ";", ";"},
    {"blank", " ", " "},
    {"ampersand, typed as the Tab key", "&", "\t"},
    {"CR, typed as Enter", "\r", "\r"},
    {"slash", "/", "/"},
    {"the time", "09:05:07 31/12/2008", "09:05:07 31/12/2008"},
    {"a digit and a capital", "1A", "1A"},
    {"a whole scan line", "E004A1B2C3D4E5F6&31/12/2008 23:59:59\r",
     "E004A1B2C3D4E5F6\t31/12/2008 23:59:59\r"},
};

struct vk_press {
  int vk;
  bool shift;
};

// Every punctuation key of the US layout, plain and with Shift: the ones a
// layout lacks (de has ^ and ` only as dead keys) or keeps behind AltGr
// (fr: @ # { [ | \ ...) included.
const std::string us_punctuation = ";=,-./`[\\]':+<_>?~{|}\")!@#$%^&*(";
std::vector<vk_press> us_punctuation_keys() {
  std::vector<vk_press> keys;
  for (int vk = 186; vk <= 192; ++vk) keys.push_back({vk, false});
  for (int vk = 219; vk <= 222; ++vk) keys.push_back({vk, false});
  for (int vk = 186; vk <= 192; ++vk) keys.push_back({vk, true});
  for (int vk = 219; vk <= 222; ++vk) keys.push_back({vk, true});
  for (int vk = 48; vk <= 57; ++vk) keys.push_back({vk, true});
  return keys;
}

void press(const vk_press& k) {
  if (k.shift) runtime::keybd_event(16, 0, 0, 0);
  runtime::keybd_event(k.vk, 0, 0, 0);
  runtime::keybd_event(k.vk, 0, runtime::keyeventf_keyup, 0);
  if (k.shift) runtime::keybd_event(16, 0, runtime::keyeventf_keyup, 0);
}

// F12 ends each row: once it has arrived, everything typed before it has.
constexpr int end_of_row_vk = 123;

class Keystrokes : public testing::TestWithParam<layout_case> {
 protected:
  static void SetUpTestSuite() {
    display = XOpenDisplay(nullptr);
    recorder = std::make_unique<recorder_window>();
  }
  static void TearDownTestSuite() {
    recorder.reset();
    if (display) XCloseDisplay(display);
    display = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(display, nullptr) << "no X display: run under tests/xvfb/run-under-xvfb.sh";
    const std::string command = std::string("setxkbmap -layout ") + GetParam().layout;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    set_locks(GetParam().lock);
    if (GetParam().group != 0) {
      XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(GetParam().group));
      XSync(display, False);
    }
    ASSERT_TRUE(recorder->take_focus());
    unbound_keycodes = count_unbound_keycodes();
  }

  void TearDown() override {
    // The spare keycodes bound for missing characters go back a little
    // after the text.
    EXPECT_TRUE(recorder_window::wait_until([this] {
      return count_unbound_keycodes() == unbound_keycodes;
    })) << "spare keycodes still bound";
    set_locks({});
    XkbLockGroup(display, XkbUseCoreKbd, 0);
    XSync(display, False);
  }

  static void set_locks(locks l) {
    const unsigned num_lock = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask | num_lock,
                     (l.caps ? LockMask : 0) | (l.num ? num_lock : 0));
    XSync(display, False);
  }

  static int count_unbound_keycodes() {
    XkbDescPtr xkb = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
    int count = 0;
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc)
      if (XkbKeyNumSyms(xkb, kc) == 0) ++count;
    XkbFreeKeyboard(xkb, 0, True);
    return count;
  }

  // Types one row (inside one keystroke batch, as the wedge does), then the
  // end-of-row key, and waits for it.  What the row gave is left in
  // recorder's text and keys, the end-of-row key taken off.
  template <typename Typing>
  void type_row(Typing typing) {
    recorder->clear();
    typing();
    runtime::keybd_event(end_of_row_vk, 0, 0, 0);
    runtime::keybd_event(end_of_row_vk, 0, runtime::keyeventf_keyup, 0);
    ASSERT_TRUE(recorder_window::wait_until([] {
      return !recorder->keys().empty() && recorder->keys().back() == Qt::Key_F12;
    })) << "got only \""
        << recorder->text() << "\"";
    got_keys = recorder->keys();
    got_keys.pop_back();
    expect_keyboard_left_as_found();
  }

  // No key is down, no modifier is held, the locks and the group are as
  // the test set them.
  void expect_keyboard_left_as_found() {
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(keys[i], 0) << "a key of keycodes " << i * 8 << "-" << i * 8 + 7 << " is down";
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    EXPECT_EQ(state.base_mods, 0);
    EXPECT_EQ((state.locked_mods & LockMask) != 0, GetParam().lock.caps);
    EXPECT_EQ(state.locked_group, GetParam().group);
    EXPECT_EQ(recorder->keys_held(), 0);
  }

  static Display* display;
  static std::unique_ptr<recorder_window> recorder;
  int unbound_keycodes = 0;
  std::vector<int> got_keys;
};

Display* Keystrokes::display = nullptr;
std::unique_ptr<recorder_window> Keystrokes::recorder;

TEST_P(Keystrokes, WedgeTextsArriveAsTypedOnAUsLayout) {
  for (const auto& row : wedge_rows) {
    SCOPED_TRACE(row.name);
    type_row([&] { common::type_text(row.typed); });
    EXPECT_EQ(recorder->text(), row.arrives);
  }
  SCOPED_TRACE("Enter after a line");
  type_row([] {
    common::type_text("04A1B2C3");
    common::type_enter();
  });
  EXPECT_EQ(recorder->text(), "04A1B2C3\r");
}

TEST_P(Keystrokes, EveryUsPunctuationKeyArrivesAsItsCharacter) {
  type_row([] {
    const runtime::keystroke_batch text;
    for (const vk_press& k : us_punctuation_keys()) press(k);
  });
  EXPECT_EQ(recorder->text(), us_punctuation);
}

TEST_P(Keystrokes, NamedAndKeypadKeysArriveAsThoseKeys) {
  const std::vector<int> named_vks = {8,   9,   13,  27,  32,  33,  34,  35,  36,
                                      37,  38,  39,  40,  45,  46,  112, 113, 114,
                                      115, 116, 117, 118, 119, 120, 121, 122};
  const std::vector<int> named_keys = {
      Qt::Key_Backspace, Qt::Key_Tab,      Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
      Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_End,    Qt::Key_Home,   Qt::Key_Left,
      Qt::Key_Up,        Qt::Key_Right,    Qt::Key_Down,   Qt::Key_Insert, Qt::Key_Delete,
      Qt::Key_F1,        Qt::Key_F2,       Qt::Key_F3,     Qt::Key_F4,     Qt::Key_F5,
      Qt::Key_F6,        Qt::Key_F7,       Qt::Key_F8,     Qt::Key_F9,     Qt::Key_F10,
      Qt::Key_F11};
  {
    SCOPED_TRACE("named keys");
    type_row([&] {
      for (const int vk : named_vks) press({vk, false});
    });
    EXPECT_EQ(got_keys, named_keys);
  }
  {
    SCOPED_TRACE("keypad keys, whatever NumLock says");
    type_row([] {
      for (int vk = 96; vk <= 111; ++vk) press({vk, false});
    });
    EXPECT_EQ(recorder->text(), "0123456789*+,-./");
  }
  {
    SCOPED_TRACE("codes with no key type nothing");
    type_row([] {
      for (const int vk : {0, 10, 17, 47, 58, 91, 124, 200, 255}) press({vk, false});
    });
    EXPECT_TRUE(got_keys.empty());
  }
}

TEST_P(Keystrokes, AShiftTheUserHoldsDownDoesNotChangeTheTypedText) {
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  ASSERT_NE(shift, 0);
  recorder->clear();
  XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XSync(display, False);
  common::type_text("1,.;/ 0");
  const bool arrived = recorder->wait_for_text(7);
  std::array<char, 32> keys{};
  XQueryKeymap(display, keys.data());
  XTestFakeKeyEvent(display, shift, False, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(arrived) << "got only \"" << recorder->text() << "\"";
  EXPECT_EQ(recorder->text(), "1,.;/ 0");
  EXPECT_TRUE((keys[shift / 8] >> (shift % 8)) & 1) << "the user's Shift is held again";
  type_row([] {});
}

const layout_case layouts[] = {
    {"us", "us", {}},
    {"us_caps_lock", "us", {true, false}},
    {"us_caps_and_num_lock", "us", {true, true}},
    {"de", "de", {}},
    {"de_caps_lock", "de", {true, false}},
    {"de_caps_and_num_lock", "de", {true, true}},
    {"fr", "fr", {}},
    {"fr_caps_lock", "fr", {true, false}},
    {"fr_caps_and_num_lock", "fr", {true, true}},
    // The Latin keys are in the second group only while the first is active.
    {"ru_us_in_the_ru_group", "ru,us", {}},
    {"ru_us_in_the_ru_group_caps_lock", "ru,us", {true, false}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, Keystrokes, testing::ValuesIn(layouts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
