/*
 * Both functions share one pattern, built on first use, that checks digits and punctuation but no
 * ranges: 99:99:99 99/99/9999 matches too.
 */
#include "tests/support/time_stamps.h"

#include <regex>

namespace test_support {

namespace {

const std::regex& time_stamp() {
  static const std::regex form(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})");
  return form;
}

}  // namespace

bool is_time_stamp(const std::string& text) { return std::regex_match(text, time_stamp()); }

std::string mark_time_stamps(const std::string& text, const std::string& mark) {
  return std::regex_replace(text, time_stamp(), mark);
}

}  // namespace test_support
