#include "common/wedge_keys.h"

#include "runtime/keybd_event.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorders.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace runtime {
// Failures print the events readably.
std::ostream& operator<<(std::ostream& out, const key_event& e) {
  return out << e.vk << (e.up ? " up" : " down") << " keysym 0x" << std::hex << e.keysym
             << std::dec;
}
}  // namespace runtime

namespace {

using events = std::vector<runtime::key_event>;

events operator+(events a, const events& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A key pressed and released alone; keysym is what its press resolves to.
events tap(std::int32_t vk, std::uint32_t keysym) { return {{vk, false, keysym}, {vk, true, 0}}; }

// Shift down, key down, Shift up, key up: the wedge lets go of Shift first.
events shifted(std::int32_t vk, std::uint32_t keysym) {
  return {{16, false, 0}, {vk, false, keysym}, {16, true, 0}, {vk, true, 0}};
}

const events colon = shifted(186, XK_colon);
const events slash = tap(191, XK_slash);
const events blank = tap(32, XK_space);
events digit(char d) { return tap(d, static_cast<std::uint32_t>(d)); }

class WedgeKeys : public testing::Test {
 protected:
  void SetUp() override { test_support::record_keys(got); }
  void TearDown() override { test_support::stop_recording(); }
  events got;
};

struct wedge_case {
  const char* name;
  std::string text;
  events expected;
};

TEST_F(WedgeKeys, TypesEachCharacterAsItsExactKeyEvents) {
  const wedge_case cases[] = {
      {"a digit and a capital letter: Shift goes up before the letter key", "1A",
       tap(49, XK_1) + shifted(65, XK_A)},
      {"comma", ",", tap(188, XK_comma)},
      {"period", ".", tap(190, XK_period)},
      {"colon: Shift with the semicolon key", ":", colon},
      {"semicolon", ";", tap(186, XK_semicolon)},
      {"blank", " ", blank},
      {"ampersand is the Tab key", "&", tap(9, XK_Tab)},
      {"CR is Enter", "\r", tap(13, XK_Return)},
      {"slash", "/", slash},
      {"a TAB character is its own code, the Tab key", "\t", tap(9, XK_Tab)},
      {"a card number of hex digits", "04A1B2C3",
       digit('0') + digit('4') + shifted('A', XK_A) + digit('1') + shifted('B', XK_B) + digit('2') +
           shifted('C', XK_C) + digit('3')},
      {"the time with its colons, blank and slashes", "09:05:07 31/12/2008",
       digit('0') + digit('9') + colon + digit('0') + digit('5') + colon + digit('0') + digit('7') +
           blank + digit('3') + digit('1') + slash + digit('1') + digit('2') + slash + digit('2') +
           digit('0') + digit('0') + digit('8')},
      {"a lower-case letter is its code: 'a' is keypad 1", "a", tap(97, XK_KP_1)},
      {"'p' as a code is F1", "p", tap(112, XK_F1)},
      {"a byte with no key sends its events and types nothing", "\xC8", tap(200, 0)},
      {"the empty text sends nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    got.clear();
    common::type_text(c.text);
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(WedgeKeys, EnterIsOneTapOfKey13) {
  common::type_enter();
  EXPECT_EQ(got, tap(13, XK_Return));
}

}  // namespace
