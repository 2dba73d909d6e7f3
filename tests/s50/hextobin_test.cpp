// Hex text to binary digits and back to a number.
#include "hfdemo/s50/hextobin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using hfdemo::s50::wf_bintoint;
using hfdemo::s50::wf_hextobin;

// A hex digit gives four characters but any other character only one, so the result's length need
// not be a multiple of four: "0a" gives "0000" and one blank. Null and empty text both give the
// four zeros of a single 0.
TEST(HexToBin, FourDigitsAHexDigitAndABlankForAnyOther) {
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
    EXPECT_EQ(wf_hextobin(r.hex), r.bits);
  }
}

TEST(HexToBin, OnlyTheFirst32767CharactersAreConverted) {
  // One character more than the limit: the last F is dropped and 131068 digits remain.
  EXPECT_EQ(wf_hextobin(std::string(32768, 'F')).size(), 32767u * 4);
}

TEST(BinToInt, BinaryDigitsMostSignificantFirst) {
  struct row {
    const char* name;
    std::optional<std::string> bits;
    std::uint32_t value;
  } const rows[] = {
      {"null", std::nullopt, 0},
      {"empty", "", 0},
      {"0000", "0000", 0},
      {"1010", "1010", 10},
      {"a byte", "10100101", 0xA5},
      {"32 ones", std::string(32, '1'), 0xFFFFFFFFu},
      {"other characters count as 0", "1 1x", 0b1010},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // A character that is not 1 still takes up a place, so "1 1x" is read as 1010, which is 10.
    EXPECT_EQ(wf_bintoint(r.bits), r.value);
  }
}

TEST(BinToInt, ReadsBackWhatHexToBinWrote) {
  for (const char* hex : {"00", "7F", "80", "A5", "FF"}) {
    SCOPED_TRACE(hex);
    // stoul converts the same text independently: 80 becomes 10000000 and then 128 on both sides.
    EXPECT_EQ(wf_bintoint(wf_hextobin(std::string(hex))), std::stoul(hex, nullptr, 16));
  }
}

}  // namespace
