// The programs' time stamp "hh:mm:ss dd/mm/yyyy", which ends every scan
// line and changes from run to run.
#pragma once

#include <string>

namespace test_support {

// Whether the whole text is one time stamp.
bool is_time_stamp(const std::string& text);

// The text with every time stamp replaced by mark, so that a whole log
// compares at once.
std::string mark_time_stamps(const std::string& text, const std::string& mark);

}  // namespace test_support
