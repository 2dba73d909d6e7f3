#include "runtime/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string_literals::operator""s;

// Holds a finished result rather than the input, so one table can mix calls to different helpers.
// The name is what SCOPED_TRACE prints when a row fails.
struct substring_case {
  const char* name;
  std::string result;
  std::string expected;
};

TEST(Text, SubstringsArePositionedFromOneAndNeverRunPastTheEnd) {
  const std::string t = "ABCDEF";
  // Positions count from 1: mid(t, 2, 3) takes characters 2 to 4, "BCD". A length past the end is
  // cut, so mid(t, 5, 10) gives "EF", while a start below 1 or past the end gives an empty text.
  const substring_case cases[] = {
      {"mid from 1 is the whole text", runtime::mid(t, 1), "ABCDEF"},
      {"mid from 3 runs to the end", runtime::mid(t, 3), "CDEF"},
      {"mid with a length", runtime::mid(t, 2, 3), "BCD"},
      {"mid running past the end is shorter", runtime::mid(t, 5, 10), "EF"},
      {"mid at the last character", runtime::mid(t, 6, 2), "F"},
      {"mid one past the end is empty", runtime::mid(t, 7), ""},
      {"mid far past the end is empty", runtime::mid(t, 100, 2), ""},
      {"mid from 0 is empty", runtime::mid(t, 0, 2), ""},
      {"mid from a negative position is empty", runtime::mid(t, -3), ""},
      {"mid of length 0 is empty", runtime::mid(t, 2, 0), ""},
      {"mid of negative length is empty", runtime::mid(t, 2, -1), ""},
      {"mid of the empty text", runtime::mid("", 1, 2), ""},
      {"left", runtime::left(t, 2), "AB"},
      {"left longer than the text", runtime::left(t, 9), "ABCDEF"},
      {"left of negative count", runtime::left(t, -1), ""},
      {"right", runtime::right(t, 2), "EF"},
      {"right longer than the text", runtime::right(t, 9), "ABCDEF"},
      {"right of 0", runtime::right(t, 0), ""},
      {"right of negative count", runtime::right(t, -2), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

TEST(Text, TrimDropsOnlyBlanksAtBothEnds) {
  // A blank is the space character alone. In "\tx\r\n " just the final space goes, and the tab and
  // line end stay.
  const substring_case cases[] = {
      {"blanks at both ends", runtime::trim("  COM3  "), "COM3"},
      {"inner blanks stay", runtime::trim(" a  b "), "a  b"},
      {"tab and line ends stay", runtime::trim("\tx\r\n "), "\tx\r\n"},
      {"only blanks", runtime::trim("    "), ""},
      {"empty", runtime::trim(""), ""},
      {"upper changes ASCII letters only", runtime::upper("ab1z\xe4"), "AB1Z\xe4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

// One input with its result in three types. The whole-number columns can differ for the same text:
// "65537" fits a 32-bit long but wraps to 1 as a 16-bit integer, since 65537 - 65536 = 1.
struct number_case {
  const char* text;
  long as_long;
  std::int16_t as_integer;
  double as_real;
};

TEST(Text, NumbersAreBlanksSignAndDigitsAnythingElseIsZero) {
  const number_case cases[] = {
      {"3", 3, 3, 3.0},
      {"  42 ", 42, 42, 42.0},
      {"-7", -7, -7, -7.0},
      {"+9", 9, 9, 9.0},
      {"0.25", 0, 0, 0.25},  // a point is no whole number
      {".5", 0, 0, 0.5},
      {"2.", 0, 0, 2.0},
      {" -1.5 ", 0, 0, -1.5},
      {"", 0, 0, 0.0},
      {"   ", 0, 0, 0.0},
      {"abc", 0, 0, 0.0},
      {"12abc", 0, 0, 0.0},
      {"1 2", 0, 0, 0.0},
      {"-", 0, 0, 0.0},
      {".", 0, 0, 0.0},
      {"1.2.3", 0, 0, 0.0},
      {"1e3", 0, 0, 0.0},
      {"\t5", 0, 0, 0.0},  // only code 32 counts as a blank
      {"32767", 32767, 32767, 32767.0},
      {"32768", 32768, -32768, 32768.0},  // an integer wraps in 16 bits
      {"65537", 65537, 1, 65537.0},
      {"2147483647", 2147483647, -1, 2147483647.0},
      {"4294967296", 0, 0, 4294967296.0},  // a long wraps in 32 bits
  };
  for (const auto& c : cases) {
    // Quotes around the input make rows such as the empty text and the three blanks visible in a
    // failure message.
    SCOPED_TRACE("\""s + c.text + "\"");
    EXPECT_EQ(runtime::to_long(c.text), c.as_long);
    EXPECT_EQ(runtime::to_integer(c.text), c.as_integer);
    // Compares within a few units in the last place, so a parser that builds fractions by
    // arithmetic need not match the literal bit for bit.
    EXPECT_DOUBLE_EQ(runtime::to_real(c.text), c.as_real);
  }
}

// The arguments are computed as int, where 32767 + 1 is still 32768; the wrap to -32768 happens in
// wrap16 alone.
TEST(Text, WholeNumbersWrapInSixteenBits) {
  EXPECT_EQ(runtime::wrap16(32767 + 1), -32768);
  EXPECT_EQ(runtime::wrap16(-32768 - 1), 32767);
  EXPECT_EQ(runtime::wrap16(65535), -1);
  EXPECT_EQ(runtime::wrap16(255), 255);
}

TEST(Text, DigitFormatPadsWithZerosSpaceAndCharacters) {
  // The digit count is a minimum: 12345 at width 3 keeps its five digits, and a minus sign comes
  // on top of the width, so -5 gives "-005". char_of keeps the low byte, hence 321 - 256 = 65,
  // "A". A zero byte must yield an empty text, because a std::string holding one NUL would not
  // equal "".
  const substring_case cases[] = {
      {"000 of 2", runtime::format_digits(2, 3), "002"},
      {"000 of 255", runtime::format_digits(255, 3), "255"},
      {"000 of 0", runtime::format_digits(0, 3), "000"},
      {"00 of 7", runtime::format_digits(7, 2), "07"},
      {"000 of a longer number", runtime::format_digits(12345, 3), "12345"},
      {"000 of a negative number", runtime::format_digits(-5, 3), "-005"},
      {"space", runtime::space(3), "   "},
      {"space of 0", runtime::space(0), ""},
      {"space of a negative count", runtime::space(-2), ""},
      {"char of 65", runtime::char_of(65), "A"},
      {"char of 9 is a tab", runtime::char_of(9), "\t"},
      {"char of 255", runtime::char_of(255), "\xff"},
      {"char of 0 ends the text", runtime::char_of(0), ""},
      {"char of 256 takes the low byte, 0", runtime::char_of(256), ""},
      {"char of 321 takes the low byte", runtime::char_of(321), "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

}  // namespace
