// The transponder reader's frames as the program holds them: upper-case hex
// text of command, length, data and check byte, with no start or end byte.
#pragma once

#include <string>

namespace trpdemo {

// Whole commands, check byte included.
inline constexpr const char* test_command = "000000";               // the link test
inline constexpr const char* read_config_command = "070007";        // the scan_config read-back
inline constexpr const char* read_write_mode_command = "05010004";  // scan_config 00
inline constexpr const char* beep_on_command = "06010106";          // first of the beep pair
inline constexpr const char* beep_off_command = "06010007";         // second of the beep pair

// Replies with a meaning of their own.
inline constexpr const char* test_answer = "000000";
inline constexpr const char* error_reply = "010001";  // the reader's failure answer
inline constexpr const char* no_reply_marker = "03";  // wf_getre: nothing came

// The text followed by its check byte: the XOR of its whole byte pairs
// (a lone last digit is left out), as two digits.
std::string with_check(const std::string& text);

// The page byte of is_page ("01" to "17", read as a number): "01" to "11".
std::string page_byte(const std::string& is_page);

// "0401" + page + check.
std::string read_page_command(const std::string& is_page);
// "0309" + page + the data text as typed + check.  The length byte stays 09
// whatever was typed: the reader judges the frame, not the program.
std::string write_page_command(const std::string& is_page, const std::string& data_text);

}  // namespace trpdemo
