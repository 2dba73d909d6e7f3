// The block commands' texts.
#include "hfdemo/s50/block_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hfdemo::s50::mode_byte;
using hfdemo::s50::read_blocks_text;
using hfdemo::s50::write_blocks_text;

// The first digit is 0 for Key A and 1 for Key B, the second 0 for Idle and 1 for All, so Key B
// with Idle gives "10".
TEST(ModeByte, KeyDigitThenRequestDigit) {
  struct row {
    const char* name;
    bool key_a;
    bool idle;
    const char* mode;
  } const rows[] = {
      {"Key A, Idle", true, true, "00"},
      {"Key A, All", true, false, "01"},
      {"Key B, Idle", false, true, "10"},
      {"Key B, All", false, false, "11"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(mode_byte(r.key_a, r.idle), r.mode);
  }
}

TEST(CommandTexts, CountComesBeforeStartAndWriteAlwaysCarriesOneBlock) {
  // After 20 come mode 11, count 02, start 08 and the key. The leading 000A matches the ten bytes
  // that follow it: four single bytes and six of key.
  EXPECT_EQ(read_blocks_text("11", "02", "08", "FFFFFFFFFFFF"), "000A20110208FFFFFFFFFFFF");
  EXPECT_EQ(read_blocks_text("00", "04", "3F", "A0A1A2A3A4A5"), "000A2000043FA0A1A2A3A4A5");
  const std::string data = "00112233445566778899AABBCCDDEEFF";
  for (const char* count : {"01", "02", "03", "04"}) {
    SCOPED_TRACE(count);
    const std::string text = write_blocks_text("10", count, "05", "B0B1B2B3B4B5", data);
    EXPECT_EQ(text, std::string("001A2110") + count + "05B0B1B2B3B4B5" + data);
    // 56 digits are 28 bytes: two of length and the 26 (001A) they announce, which are the ten of
    // a read plus 16 of data. Count 04 does not lengthen it.
    EXPECT_EQ(text.size(), 56u);
  }
}

}  // namespace
