// Today's date with the current time in the three forms the programs show.
#pragma once

#include <ctime>
#include <string>

namespace runtime {

std::string now_hms();      // "hh:mm:ss"
std::string now_hms_dmy();  // "hh:mm:ss dd/mm/yyyy"
std::string now_ymd_hms();  // "yyyy-mm-dd hh:mm:ss"

// The same forms for a given local time, for tests and for the functions above.
std::string format_hms(const std::tm& t);
std::string format_hms_dmy(const std::tm& t);
std::string format_ymd_hms(const std::tm& t);

}  // namespace runtime
