// The times the programs write, which change from run to run: the time
// stamp "hh:mm:ss dd/mm/yyyy" that ends every scan line, and the time of
// day "hh:mm:ss" in the first line of a block of result lines.
#pragma once

#include <string>

namespace test_support {

inline constexpr char time_stamp_form[] = "hh:mm:ss dd/mm/yyyy";
inline constexpr char time_of_day_form[] = "hh:mm:ss";

// The text with every time stamp written as time_stamp_form and every
// other time of day as time_of_day_form, so that a whole text compares at
// once.  Anything else, a stamp in another form included, stays as it is.
std::string mark_times(const std::string& text);

}  // namespace test_support
