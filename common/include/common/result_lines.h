// The block of lines that a card page's command button appends to the log
// box after one exchange: success with the time and the page's data lines,
// or failure with the time and the reason, then an empty line.
#pragma once

#include <string>
#include <vector>

namespace common {

// status_code "00" is success.
bool reply_succeeded(const std::string& reply_text);

// success: "Success.." + 2 blanks + time, data_lines..., "".
std::vector<std::string> success_lines(const std::string& time_hms,
                                       const std::vector<std::string>& data_lines);

// failure: "False" + 4 blanks + time, then "no data receive..." for "-1"
// or the error code's text (empty for an unknown code), then "".
std::vector<std::string> failure_lines(const std::string& time_hms, const std::string& reply_text);

}  // namespace common
