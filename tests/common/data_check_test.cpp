// The card pages' check of the data to write: its length and its range,
// compared byte by byte.
#include "common/data_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DataCheck, ThirtyTwoDigitsInRangeByByteValue) {
  struct row {
    const char* name;
    std::string data;
    bool accepted;
  } const rows[] = {
      {"32 F", std::string(32, 'F'), true},
      {"32 zeros", std::string(32, '0'), true},
      {"hex digits", "00112233445566778899AABBCCDDEEFF", true},
      {"31 digits", std::string(31, 'F'), false},
      {"33 digits", std::string(33, '0'), false},
      {"empty", "", false},
      {"below 32 zeros", std::string(31, '0') + "/", false},
      {"above 32 F", std::string(31, 'F') + "G", false},
      {"lower case sorts above F", std::string(31, '0') + "a", true},
      {"lower case first", "a" + std::string(31, '0'), false},
      {"a byte above 127 first", "\xC0" + std::string(31, '0'), false},
      // The single characters are not tested: this goes out as it stands.
      {"no hex digit inside", "0:" + std::string(30, '0'), true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(common::within_data_range(r.data, 32), r.accepted);
  }
}

TEST(DataCheck, EightDigitsAreTestedAsAWholeNotDigitByDigit) {
  struct row {
    const char* name;
    std::string data;
    bool accepted;
  } const rows[] = {
      {"8 F", "FFFFFFFF", true},
      {"8 zeros", "00000000", true},
      {"no hex digit inside", "12345G78", true},
      {"seven digits", "1234567", false},
      {"nine digits", "123456789", false},
      {"above 8 F", "FFFFFFFG", false},
      {"a blank first", " 1234567", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(common::within_data_range(r.data, 8), r.accepted);
  }
}

}  // namespace
