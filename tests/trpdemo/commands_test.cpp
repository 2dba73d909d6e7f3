// The command texts the window builds, the scan configuration byte, the
// binary-digit value and trpdemo's separators.
#include <gtest/gtest.h>

#include <string>

#include "common/separators.h"
#include "trpdemo/scan_config.h"
#include "trpdemo/trp_frame.h"

namespace {

// The check byte is the XOR of the bytes before it. For page 05, 04 ^ 01 ^ 05 is 00; page 17 goes
// out as byte 11, and 04 ^ 01 ^ 11 is 14. In a full write the bytes 00 to 77 cancel out, which
// leaves 03 ^ 09 ^ 01 = 0B. With ABC only AB is a whole byte, and 0B ^ AB is A0.
TEST(Commands, PageCommandsCarryThePageByteAndTheCheckByte) {
  struct {
    const char* name;
    std::string built;
    const char* expected;
  } const cases[] = {
      {"read page 01", trpdemo::read_page_command("01"), "04010104"},
      {"read page 05", trpdemo::read_page_command("05"), "04010500"},
      {"read page 17 is byte 11", trpdemo::read_page_command("17"), "04011114"},
      {"write eight bytes", trpdemo::write_page_command("01", "0011223344556677"),
       "03090100112233445566770B"},
      {"write nothing keeps the length 09", trpdemo::write_page_command("01", ""), "0309010B"},
      // The check byte leaves the lone last digit out.
      {"write an odd number of digits", trpdemo::write_page_command("01", "ABC"), "030901ABCA0"},
      {"write to page 17", trpdemo::write_page_command("17", "0000000000000000"),
       "030911"
       "0000000000000000"
       "1B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.built, c.expected);
  }
}

// Bit 7 of the configuration byte is the beep, bit 6 the continuous scan, bit 5 the scanning bit,
// and the low five bits are the page. Continuous scan without beep on page 17 is 40 + 20 + 11 =
// 71, and its check byte is 05 ^ 01 ^ 71 = 75.
TEST(ScanConfig, BeepKindAndPageMakeOneByteWithTheScanningBitSet) {
  struct {
    const char* name;
    bool beep;
    const char* kind;
    const char* page;
    const char* command;
    std::int32_t mode;
  } const cases[] = {
      {"button scan, beep, page 01", true, "Button Scan", "01", "0501A1A5", 2},
      {"continuous scan, no beep, page 17", false, "Continuous Scan", "17", "05017175", 3},
      {"continuous scan, beep, page 05", true, "Continuous Scan", "05", "0501E5E1", 3},
      {"button scan, no beep, page 10", false, "Button Scan", "10", "05012A2E", 2},
      {"only the exact text is Button Scan", true, "button scan", "01", "0501E1E5", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const trpdemo::scan_config_command built = trpdemo::build_scan_config(c.beep, c.kind, c.page);
    EXPECT_EQ(built.command, c.command);
    EXPECT_EQ(built.mode, c.mode);
  }
}

// The page field 10001 is 16 + 1 = 17. In 1x1 the x still holds the place worth 2, so the ends
// give 4 + 1 = 5.
TEST(ScanConfig, BinaryDigitsToTheirValue) {
  struct {
    const char* name;
    std::optional<std::string> bits;
    double value;
  } const cases[] = {
      {"null", std::nullopt, 0},
      {"empty", "", 0},
      {"101", "101", 5},
      {"any middle character adds nothing", "1x1", 5},
      {"page field 17", "10001", 17},
      {"a whole byte", "11111111", 255},
      {"leading zeros", "00000001", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trpdemo::wf_bintoint(c.bits), c.value);
  }
}

TEST(Separators, TheTabIsAnAmpersandThatTheLogShowsOnceAsATab) {
  const char* const expected[] = {"", ",", ".", ":", ";", " ", "&", "\r", ""};
  for (std::int16_t index = 0; index <= 8; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(common::separator_text(index, common::tab_form::ampersand), expected[index]);
  }
  EXPECT_EQ(common::first_ampersand_as_tab("AB&CD&12:00"), "AB\tCD&12:00");
  EXPECT_EQ(common::first_ampersand_as_tab("ABCD"), "ABCD");
}

}  // namespace
