#include "link/hex.h"

#include <algorithm>
#include <cmath>

namespace reader_link {

namespace {

// Each digit is matched on its own, upper and lower case listed; anything
// else, "0" included, adds nothing.
int digit_value(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

std::int16_t gf_hextoint(const std::optional<std::string>& as_hex) {
  if (!as_hex) return 0;
  // The value is a 16-bit integer: every step wraps, so only the last four
  // digits shape the result.
  std::uint16_t value = 0;
  for (const char c : *as_hex) {
    value = static_cast<std::uint16_t>(value * 16u);
    value = static_cast<std::uint16_t>(value + static_cast<unsigned>(digit_value(c)));
  }
  return static_cast<std::int16_t>(value);
}

std::string gf_inttohex(std::optional<std::int16_t> ai_int) {
  if (!ai_int || *ai_int == 0) return "00";
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  int number = *ai_int;  // a negative number never enters the loop: ""
  while (number > 0) {
    const int d = number % 16;
    text.insert(text.begin(), digits[d]);
    number = (number - d) / 16;
  }
  if (text.size() == 1) text.insert(text.begin(), '0');
  return text;
}

std::uint16_t gf_xor(std::uint16_t dataa, std::uint16_t datab) {
  unsigned a = dataa;
  unsigned b = datab;
  unsigned result = 0;
  for (int i = 1; i <= 16; ++i) {
    const unsigned flag = (a % 2 == b % 2) ? 0u : 1u;
    a /= 2;
    b /= 2;
    result += flag << (i - 1);
  }
  return static_cast<std::uint16_t>(result);
}

std::int16_t gf_getxor(const std::optional<std::string>& as_hex) {
  if (!as_hex) return 0;
  const std::string& text = *as_hex;
  std::uint16_t check = 0;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const std::int16_t pair = gf_hextoint(text.substr(i, 2));
    check = gf_xor(check, static_cast<std::uint16_t>(pair));
  }
  return static_cast<std::int16_t>(check);
}

std::string hex_to_bits(const std::optional<std::string>& as_hex) {
  if (!as_hex || as_hex->empty()) return "0000";
  static constexpr const char* nibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                              "0110", "0111", "1000", "1001", "1010", "1011",
                                              "1100", "1101", "1110", "1111"};
  std::string bits;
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

double bits_value(const std::optional<std::string>& as_bin) {
  if (!as_bin) return 0;
  const std::string& bits = *as_bin;
  double value = 0;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i] == '1') value += std::ldexp(1.0, static_cast<int>(bits.size() - 1 - i));
  }
  return value;
}

}  // namespace reader_link
