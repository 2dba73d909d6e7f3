#include "link/line.h"

#include "link/guo.h"
#include "link/hex.h"
#include "runtime/pause.h"
#include "runtime/text.h"

namespace reader_link {

void put_hex_pairs(std::int32_t port, const std::string& hex) {
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    guo->u232_putch(port, gf_hextoint(hex.substr(i, 2)));
  }
}

void put_hex_digits(std::int32_t port, const std::string& hex) {
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    guo->u232_putch(port, gf_hextoint(hex.substr(i, 2)));
  }
}

void put_reader_frame(std::int32_t port, const std::string& command_text) {
  const std::int16_t check = gf_getxor(command_text);
  guo->u232_putch(port, 2);
  put_hex_pairs(port, command_text);
  guo->u232_putch(port, check);
  guo->u232_putch(port, 3);
}

void pause_for_reply(std::int32_t port, double cap_seconds) {
  runtime::pause(cap_seconds, [port] { return guo->u232_iqueue(port); });
}

std::string take_waiting(std::int32_t port) {
  std::string bytes;
  for (std::int32_t b = guo->u232_getch(port); b >= 0; b = guo->u232_getch(port)) {
    bytes += static_cast<char>(b);
  }
  return bytes;
}

std::string take_up_to(std::int32_t port, std::int32_t count) {
  std::string bytes;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t b = guo->u232_getch(port);
    if (b < 0) break;
    bytes += static_cast<char>(b);
  }
  return bytes;
}

std::string receive(std::int32_t port, std::int16_t count,
                    const std::function<void(const std::string&)>& keep) {
  if (count < 1) return "";
  const std::string bytes = take_waiting(port);
  keep(bytes);
  keep(take_up_to(port, count));
  return decimal_text(bytes);
}

std::string hex_text(const std::string& bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char b : bytes) hex += gf_inttohex(static_cast<std::uint8_t>(b));
  return hex;
}

std::string decimal_text(const std::string& bytes) {
  std::string digits;
  digits.reserve(bytes.size() * 3);
  for (const char b : bytes) digits += runtime::format_digits(static_cast<std::uint8_t>(b), 3);
  return digits;
}

std::string hex_from_decimal_text(const std::string& decimal_text) {
  std::string hex;
  for (std::size_t i = 1; i <= decimal_text.size(); i += 3) {
    const long value = runtime::to_long(runtime::mid(decimal_text, static_cast<long>(i), 3));
    hex += gf_inttohex(runtime::wrap16(value));
  }
  return hex;
}

}  // namespace reader_link
