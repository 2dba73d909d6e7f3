#include "runtime/clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// struct tm counts years from 1900 and months from 0, so March 2024 is stored as tm_year 124 and
// tm_mon 2. Fields not set here stay zero.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(Clock, ThreeFormsWithLeadingZeros) {
  struct {
    const char* name;
    std::tm time;
    const char* hms;
    const char* hms_dmy;
    const char* ymd_hms;
  } const cases[] = {
      {"single digits everywhere", at(2024, 3, 5, 7, 8, 9), "07:08:09", "07:08:09 05/03/2024",
       "2024-03-05 07:08:09"},
      {"midnight on new year", at(2025, 1, 1, 0, 0, 0), "00:00:00", "00:00:00 01/01/2025",
       "2025-01-01 00:00:00"},
      {"last second of the year", at(1999, 12, 31, 23, 59, 59), "23:59:59", "23:59:59 31/12/1999",
       "1999-12-31 23:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime::format_hms(c.time), c.hms);
    EXPECT_EQ(runtime::format_hms_dmy(c.time), c.hms_dmy);
    EXPECT_EQ(runtime::format_ymd_hms(c.time), c.ymd_hms);
  }
}

TEST(Clock, NowHasTheFormsShape) {
  EXPECT_TRUE(std::regex_match(runtime::now_hms(), std::regex(R"(\d\d:\d\d:\d\d)")));
  EXPECT_TRUE(
      std::regex_match(runtime::now_hms_dmy(), std::regex(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})")));
  EXPECT_TRUE(
      std::regex_match(runtime::now_ymd_hms(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

}  // namespace
