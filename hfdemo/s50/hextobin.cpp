/*
 * Converts hex text to a text of binary digits, and binary digits to a number.
 */
#include "hextobin.h"

#include <algorithm>

namespace hfdemo::s50 {

// "1A" gives "00011010"; "1a" gives "0001" and one blank, so the result is four times the input's
// length only for valid digits.
std::string wf_hextobin(const std::optional<std::string>& as_hex) {
  if (!as_hex || as_hex->empty()) return "0000";
  static constexpr const char* nibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                              "0110", "0111", "1000", "1001", "1010", "1011",
                                              "1100", "1101", "1110", "1111"};
  std::string bits;
  // The original counts positions in a 16-bit integer, so only the first
  // 32767 characters are ever converted.
  const std::size_t limit = std::min<std::size_t>(as_hex->size(), 32767);
  for (std::size_t i = 0; i < limit; ++i) {
    const char c = (*as_hex)[i];
    if (c >= '0' && c <= '9') {
      bits += nibbles[c - '0'];
    } else if (c >= 'A' && c <= 'F') {
      bits += nibbles[c - 'A' + 10];
    } else {
      bits += ' ';
    }
  }
  return bits;
}

// "00011010" gives 26. A character other than "1" still shifts the value like a 0, and beyond 32
// digits the unsigned value wraps, leaving just the last 32 to count.
std::uint32_t wf_bintoint(const std::optional<std::string>& as_bin) {
  if (!as_bin) return 0;
  std::uint32_t value = 0;
  for (const char c : *as_bin) value = value * 2 + (c == '1' ? 1 : 0);
  return value;
}

}  // namespace hfdemo::s50
