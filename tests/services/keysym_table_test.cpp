#include "keysym_table.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// One call and its result. An expected value of 0 means that the code yields no keysym; 0 is also
// the value X11 reserves for NoSymbol.
struct keysym_case {
  const char* name;
  // A key code, not a character. A letter has the code of its capital whether Shift is down or
  // not: 65 gives XK_a without Shift and XK_A with it. A lower-case character passed as a code
  // would land on another key, as 97 does on keypad 1.
  int vk;
  bool shift;
  std::uint32_t expected;
};

TEST(KeysymTable, GivesWhatAUsLayoutWindowsUserGets) {
  // Shifted digits follow no fixed offset: 48 gives a parenthesis and 49 an exclamation mark, so
  // several are listed one by one. Range edges come with their outer neighbours: 185 and 193
  // enclose the run from 186 to 192, 223 follows 222, and 124 follows F12 at 123. Code 58 is tried
  // with Shift held, so that a colon cannot slip through as a character.
  const keysym_case cases[] = {
      {"digit 0", 48, false, XK_0},
      {"digit 9", 57, false, XK_9},
      {"shifted 0 is a closing parenthesis", 48, true, XK_parenright},
      {"shifted 1 is an exclamation mark", 49, true, XK_exclam},
      {"shifted 2 is an at sign", 50, true, XK_at},
      {"shifted 6 is a circumflex", 54, true, XK_asciicircum},
      {"shifted 7 is an ampersand", 55, true, XK_ampersand},
      {"shifted 9 is an opening parenthesis", 57, true, XK_parenleft},
      {"letter A without Shift is lower case", 65, false, XK_a},
      {"letter Z without Shift is lower case", 90, false, XK_z},
      {"letter A with Shift is a capital", 65, true, XK_A},
      {"letter Z with Shift is a capital", 90, true, XK_Z},
      {"186 is a semicolon", 186, false, XK_semicolon},
      {"shifted 186 is a colon", 186, true, XK_colon},
      {"187 is an equals sign", 187, false, XK_equal},
      {"shifted 187 is a plus", 187, true, XK_plus},
      {"188 is a comma", 188, false, XK_comma},
      {"shifted 188 is less-than", 188, true, XK_less},
      {"189 is a minus", 189, false, XK_minus},
      {"shifted 189 is an underscore", 189, true, XK_underscore},
      {"190 is a period", 190, false, XK_period},
      {"shifted 190 is greater-than", 190, true, XK_greater},
      {"191 is a slash", 191, false, XK_slash},
      {"shifted 191 is a question mark", 191, true, XK_question},
      {"192 is a grave accent", 192, false, XK_grave},
      {"shifted 192 is a tilde", 192, true, XK_asciitilde},
      {"219 is an opening bracket", 219, false, XK_bracketleft},
      {"shifted 219 is an opening brace", 219, true, XK_braceleft},
      {"220 is a backslash", 220, false, XK_backslash},
      {"shifted 220 is a bar", 220, true, XK_bar},
      {"221 is a closing bracket", 221, false, XK_bracketright},
      {"shifted 221 is a closing brace", 221, true, XK_braceright},
      {"222 is an apostrophe", 222, false, XK_apostrophe},
      {"shifted 222 is a double quote", 222, true, XK_quotedbl},
      {"8 is BackSpace", 8, false, XK_BackSpace},
      {"9 is Tab", 9, false, XK_Tab},
      {"13 is Return", 13, false, XK_Return},
      {"27 is Escape", 27, false, XK_Escape},
      {"32 is a blank", 32, false, XK_space},
      {"shifted 32 is still a blank", 32, true, XK_space},
      {"33 is Page Up", 33, false, XK_Prior},
      {"34 is Page Down", 34, false, XK_Next},
      {"35 is End", 35, false, XK_End},
      {"36 is Home", 36, false, XK_Home},
      {"37 is Left", 37, false, XK_Left},
      {"38 is Up", 38, false, XK_Up},
      {"39 is Right", 39, false, XK_Right},
      {"40 is Down", 40, false, XK_Down},
      {"45 is Insert", 45, false, XK_Insert},
      {"46 is Delete", 46, false, XK_Delete},
      {"96 is keypad 0", 96, false, XK_KP_0},
      {"97 ('a' as a code) is keypad 1", 97, false, XK_KP_1},
      {"105 is keypad 9", 105, false, XK_KP_9},
      {"106 is keypad multiply", 106, false, XK_KP_Multiply},
      {"107 is keypad add", 107, false, XK_KP_Add},
      {"108 is the keypad separator", 108, false, XK_KP_Separator},
      {"109 is keypad subtract", 109, false, XK_KP_Subtract},
      {"110 is the keypad decimal point", 110, false, XK_KP_Decimal},
      {"111 is keypad divide", 111, false, XK_KP_Divide},
      {"112 ('p' as a code) is F1", 112, false, XK_F1},
      {"123 is F12", 123, false, XK_F12},
      {"0 has no key", 0, false, 0},
      {"10 has no key", 10, false, 0},
      {"Shift itself types nothing", 16, false, 0},
      {"Control types nothing", 17, false, 0},
      {"47 ('/' as a code) has no key", 47, false, 0},
      {"58 (':' as a code) has no key", 58, true, 0},
      {"64 ('@' as a code) has no key", 64, false, 0},
      {"91, the Windows key, types nothing", 91, false, 0},
      {"124, F13, is not typed", 124, false, 0},
      {"185 is below the punctuation keys", 185, false, 0},
      {"193 is above them", 193, false, 0},
      {"223 is past the bracket keys", 223, false, 0},
      {"255 has no key", 255, false, 0},
  };
  for (const auto& c : cases) {
    // Puts the row's name into a failure, which would otherwise show two bare numbers.
    SCOPED_TRACE(c.name);
    // A mismatch does not stop the loop, so one run reports each wrong row.
    EXPECT_EQ(runtime::us_keysym(c.vk, c.shift), c.expected);
  }
}

}  // namespace
