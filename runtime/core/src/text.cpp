#include "runtime/text.h"

#include <cctype>
#include <charconv>

namespace runtime {

namespace {

bool is_blank(char c) { return c == ' '; }

// A number's text, as the programs' conversions accept it: blanks (code 32)
// around it, an optional sign, then decimal digits; to_real also takes one
// decimal point with a digit on at least one side of it.  Anything else (an
// empty text, a letter, a second sign, "12abc", "1e3") is no number.
struct number_text {
  bool negative = false;
  std::string whole;     // digits before the point
  std::string fraction;  // digits after it
  bool valid = false;
};

number_text scan_number(const std::string& text, bool allow_point) {
  number_text n;
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && is_blank(text[i])) ++i;
  std::size_t last = end;
  while (last > i && is_blank(text[last - 1])) --last;
  if (i < last && (text[i] == '+' || text[i] == '-')) {
    n.negative = text[i] == '-';
    ++i;
  }
  bool point = false;
  for (; i < last; ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      (point ? n.fraction : n.whole) += c;
    } else if (c == '.' && allow_point && !point) {
      point = true;
    } else {
      return number_text{};
    }
  }
  n.valid = !n.whole.empty() || !n.fraction.empty();
  return n;
}

}  // namespace

std::string mid(const std::string& text, long start) {
  return mid(text, start, static_cast<long>(text.size()));
}

std::string mid(const std::string& text, long start, long length) {
  if (start < 1 || length <= 0) return "";
  const auto from = static_cast<std::size_t>(start - 1);
  if (from >= text.size()) return "";
  return text.substr(from, static_cast<std::size_t>(length));
}

std::string left(const std::string& text, long count) {
  if (count <= 0) return "";
  return text.substr(0, static_cast<std::size_t>(count));
}

std::string right(const std::string& text, long count) {
  if (count <= 0) return "";
  const auto n = static_cast<std::size_t>(count);
  if (n >= text.size()) return text;
  return text.substr(text.size() - n);
}

std::string trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string upper(const std::string& text) {
  // Only ASCII letters change: card data shown as Latin-1 keeps its bytes.
  std::string out = text;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

long to_long(const std::string& text) {
  const number_text n = scan_number(text, false);
  if (!n.valid) return 0;
  // Too many digits wrap around in 32 bits, as the runtime's long
  // arithmetic does, instead of failing.
  std::uint32_t value = 0;
  for (const char c : n.whole) value = value * 10u + static_cast<std::uint32_t>(c - '0');
  if (n.negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::int16_t to_integer(const std::string& text) { return wrap16(to_long(text)); }

double to_real(const std::string& text) {
  const number_text n = scan_number(text, true);
  if (!n.valid) return 0.0;
  // from_chars, not strtod: the GUI library sets the user's locale, and a
  // German locale would make strtod stop at the point of "0.25".
  const std::string digits =
      (n.whole.empty() ? "0" : n.whole) + "." + (n.fraction.empty() ? "0" : n.fraction);
  double value = 0.0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return n.negative ? -value : value;
}

std::int16_t wrap16(long value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value)));
}

std::string format_digits(long value, int width) {
  // The sign stands before the zeros: -5 in "000" is "-005".
  const unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string digits = std::to_string(magnitude);
  if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

std::string space(long count) {
  if (count <= 0) return "";
  return std::string(static_cast<std::size_t>(count), ' ');
}

std::string char_of(int code) {
  // Only the low byte counts, as in the runtime's conversion of a number
  // to a character.
  const auto byte = static_cast<unsigned char>(code & 0xFF);
  if (byte == 0) return "";
  return std::string(1, static_cast<char>(byte));
}

}  // namespace runtime
