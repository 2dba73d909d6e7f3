/*
 * Converts between bytes and hex text and builds the two kinds of reader frame. Both frame
 * builders append their data first and then run xor_of over what is already in the vector, so the
 * order of the appends decides what the check covers.
 */
#include "tools/sim/bytes.h"

namespace sim {

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

frame hex(std::string_view text) {
  frame bytes;
  // The first digit of a pair, or -1 between pairs. It survives skipped characters, so "4:1F"
  // gives 41 and drops the F.
  int high = -1;
  for (char c : text) {
    const int v = digit_value(c);
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return bytes;
}

std::string to_hex(const frame& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

std::string to_spaced_hex(const frame& bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (std::uint8_t b : bytes) {
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

std::uint8_t xor_of(const std::uint8_t* begin, const std::uint8_t* end) {
  // An empty range gives 0.
  std::uint8_t x = 0;
  for (const std::uint8_t* p = begin; p != end; ++p) x ^= *p;
  return x;
}

std::uint8_t xor_of(const frame& bytes) {
  return xor_of(bytes.data(), bytes.data() + bytes.size());
}

std::uint8_t xor_of(std::initializer_list<std::uint8_t> bytes) {
  return xor_of(bytes.begin(), bytes.end());
}

frame hf_frame(std::uint8_t status_or_command, const frame& data) {
  frame f;
  f.reserve(data.size() + 6);
  f.push_back(0x02);
  f.push_back(0x00);
  // The length counts the command byte too, which leaves room for 254 data bytes.
  f.push_back(static_cast<std::uint8_t>(data.size() + 1));
  f.push_back(status_or_command);
  f.insert(f.end(), data.begin(), data.end());
  // The check leaves out the leading 02: status 00 with data 80 gives 00^02^00^80 = 82.
  f.push_back(xor_of(f.data() + 1, f.data() + f.size()));
  f.push_back(0x03);
  return f;
}

frame trp_frame(std::uint8_t command, const frame& data) {
  frame f;
  f.reserve(data.size() + 3);
  f.push_back(command);
  f.push_back(static_cast<std::uint8_t>(data.size()));
  f.insert(f.end(), data.begin(), data.end());
  // Here the check starts at the command itself: 20 01 01 gives 20.
  f.push_back(xor_of(f));
  return f;
}

}  // namespace sim
