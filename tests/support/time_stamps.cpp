#include "tests/support/time_stamps.h"

#include <regex>

namespace test_support {

std::string mark_times(const std::string& text) {
  static const std::regex time_stamp(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})");
  static const std::regex time_of_day(R"(\d\d:\d\d:\d\d)");
  return std::regex_replace(std::regex_replace(text, time_stamp, time_stamp_form), time_of_day,
                            time_of_day_form);
}

}  // namespace test_support
