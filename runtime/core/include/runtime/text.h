// Text and number functions with the runtime's rules, used everywhere the
// programs cut, compare or convert texts.  Positions count from 1; nothing
// here throws or reads past the end of a text.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// Characters from position start (1-based) on, at most length of them.
// A start past the end, a start below 1 or a negative length give what the
// runtime gives: the text is shorter or empty, never an error.
std::string mid(const std::string& text, long start);
std::string mid(const std::string& text, long start, long length);
std::string left(const std::string& text, long count);
std::string right(const std::string& text, long count);

// Blanks (code 32) removed at both ends; tabs and line ends stay.
std::string trim(const std::string& text);

std::string upper(const std::string& text);

// Text to number: a text that is no number gives 0.  A number is optional
// blanks (code 32), an optional sign, decimal digits and optional blanks;
// to_real also takes one decimal point ("0.25", ".5", "2.").  Anything else
// ("12abc", "1e3", a tab, an empty text) is no number.  to_long wraps
// around in 32 bits and to_integer in 16 ("32768" gives -32768), as the
// runtime's whole-number arithmetic does.
long to_long(const std::string& text);
std::int16_t to_integer(const std::string& text);
double to_real(const std::string& text);

// 16-bit whole-number arithmetic wraps around and never reports overflow.
std::int16_t wrap16(long value);

// The number format "000" (and "00"): zero-padded decimal; a negative
// number keeps its sign in front of the zeros ("-005").
std::string format_digits(long value, int width);

// count blanks.
std::string space(long count);

// The one-character text of a byte value; a byte 0 ends a text, so it gives
// the empty text.
std::string char_of(int code);

}  // namespace runtime
