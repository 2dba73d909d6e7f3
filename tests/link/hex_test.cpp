#include "link/hex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using reader_link::gf_getxor;
using reader_link::gf_hextoint;
using reader_link::gf_inttohex;
using reader_link::gf_xor;

const std::optional<std::string> null_text;

// Each digit shifts the value by four bits, and only the low sixteen are kept, read as signed.
// "12345" thus loses its 1 and gives 0x2345, or 9029, while "8000" gives -32768. "G1" is 0 * 16 +
// 1 = 1.
TEST(Hex, HexToIntWrapsInSixteenBitsAndCountsStrangeCharactersAsZero) {
  struct {
    const char* name;
    std::optional<std::string> text;
    std::int16_t expected;
  } const cases[] = {
      {"null", null_text, 0},
      {"empty", "", 0},
      {"single zero", "0", 0},
      {"pair of zeros", "00", 0},
      {"single digit", "1", 1},
      {"lower case pair", "ff", 255},
      {"upper case pair", "FF", 255},
      {"mixed case", "Ab", 171},
      {"largest integer", "7FFF", 32767},
      {"wraps to the smallest integer", "8000", -32768},
      {"all bits set is -1", "FFFF", -1},
      {"only the last four digits count", "12345", 9029},
      {"letter past F counts as 0", "G1", 1},
      {"blank counts as 0", " 1", 1},
      {"each digit value", "9a", 154},
      {"lower case f is 15", "f", 15},
      {"upper and lower case alike", "aBcD", static_cast<std::int16_t>(0xABCD)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gf_hextoint(c.text), c.expected);
  }
}

// Negative values give an empty text, so the way back from gf_hextoint fails above "7FFF": "FFFF"
// becomes -1, and -1 becomes "". Null counts as zero.
TEST(Hex, IntToHexWritesUpperCaseWithAtLeastTwoDigits) {
  struct {
    const char* name;
    std::optional<std::int16_t> value;
    const char* expected;
  } const cases[] = {
      {"zero", 0, "00"},     {"one", 1, "01"},         {"nine", 9, "09"},
      {"ten", 10, "0A"},     {"fifteen", 15, "0F"},    {"sixteen", 16, "10"},
      {"171", 171, "AB"},    {"255", 255, "FF"},       {"256", 256, "100"},
      {"4095", 4095, "FFF"}, {"4096", 4096, "1000"},   {"largest", 32767, "7FFF"},
      {"minus one", -1, ""}, {"smallest", -32768, ""}, {"null", std::nullopt, "00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gf_inttohex(c.value), c.expected);
  }
}

TEST(Hex, XorOfSixteenBitValues) {
  struct {
    std::uint16_t a, b, expected;
  } const cases[] = {
      {0, 0, 0},         {5, 3, 6},           {255, 15, 240},           {65535, 1, 65534},
      {65535, 65535, 0}, {0x8000, 0, 0x8000}, {0xAAAA, 0x5555, 0xFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " xor " + std::to_string(c.b));
    EXPECT_EQ(gf_xor(c.a, c.b), c.expected);
  }
}

// The pairs are XORed as bytes: for "000410060000", 04 xor 10 is 14, and 14 xor 06 is 12. A last
// digit without a partner adds nothing, so "A5F" gives the same as "A5".
TEST(Hex, GetXorIsTheCheckByteOfTheWholePairs) {
  struct {
    const char* name;
    std::optional<std::string> text;
    std::int16_t expected;
  } const cases[] = {
      {"inventory poll", "000410060000", 0x12},
      {"second poll cancels out", "0003252600", 0},
      {"acknowledgement", "00020080", 0x82},
      {"one pair", "A5", 165},
      {"lone last digit ignored", "A5F", 165},
      {"lower case like upper case", "000a20", 0x2A},
      {"one character", "F", 0},
      {"empty", "", 0},
      {"null", null_text, 0},
      {"pairs that cancel", "5A5A", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gf_getxor(c.text), c.expected);
  }
  // A check byte of zero must still be written as two digits, or the byte would have no whole pair
  // of its own.
  EXPECT_EQ(gf_inttohex(gf_getxor("5A5A")), "00");
}

TEST(Hex, HexToBitsFourDigitsAHexDigitAndABlankForAnyOther) {
  struct row {
    const char* name;
    std::optional<std::string> hex;
    std::string bits;
  } const rows[] = {
      {"null", std::nullopt, "0000"},
      {"empty", "", "0000"},
      {"A5", "A5", "10100101"},
      {"every digit", "0123456789ABCDEF",
       "0000000100100011010001010110011110001001101010111100110111101111"},
      {"lower case is no digit", "0a", "0000 "},
      {"one character that is no digit", "G", " "},
      {"blank and sign", " -", "  "},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(reader_link::hex_to_bits(r.hex), r.bits);
  }
}

TEST(Hex, HexToBitsConvertsOnlyTheFirst32767Characters) {
  EXPECT_EQ(reader_link::hex_to_bits(std::string(32768, 'F')).size(), 32767u * 4);
}

TEST(Hex, BitsValueReadsBinaryDigitsMostSignificantFirst) {
  struct row {
    const char* name;
    std::optional<std::string> bits;
    double value;
  } const rows[] = {
      {"null", std::nullopt, 0},
      {"empty", "", 0},
      {"0000", "0000", 0},
      {"1010", "1010", 10},
      {"a byte", "10100101", 0xA5},
      {"32 ones", std::string(32, '1'), 4294967295.0},
      {"other characters count as 0", "1 1x", 0b1010},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(reader_link::bits_value(r.bits), r.value);
  }
}

TEST(Hex, BitsValueReadsBackWhatHexToBitsWrote) {
  for (const char* hex : {"00", "7F", "80", "A5", "FF"}) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(reader_link::bits_value(reader_link::hex_to_bits(std::string(hex))),
              static_cast<double>(std::stoul(hex, nullptr, 16)));
  }
}

}  // namespace
