// The log box's text as the lines a test compares.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// Each line without its CR LF, its times marked (mark_times in
// time_stamps.h).  The programs end every line they log with CR LF: the
// empty end after the last CR LF is no line, the empty text has none, and
// an empty line (CR LF after CR LF) is kept.  Text after the last CR LF is
// a line not yet ended: it comes last, as it is, so a test that wants every
// line ended checks the text's end itself.
std::vector<std::string> log_lines(const std::string& text);

// A scan line as log_lines() gives it: the card number, the separator and
// the time stamp's form.
std::string scan_line(const std::string& card, const std::string& separator);

}  // namespace test_support
