#include "link/reply_frame.h"

#include "link/hex.h"

namespace reader_link {
namespace {

constexpr std::uint8_t start_byte = 0x02;
constexpr std::uint8_t end_byte = 0x03;
// Start, address and length before the announced bytes; check and end after.
constexpr std::size_t head_bytes = 3;
constexpr std::size_t tail_bytes = 2;

}  // namespace

bool reply_frame::take(std::uint8_t byte) {
  if (whole_) return true;
  if (bytes_.empty() && byte != start_byte) return false;
  bytes_.push_back(static_cast<char>(byte));
  if (bytes_.size() < head_bytes) return false;
  const std::size_t announced = static_cast<std::uint8_t>(bytes_[2]);
  whole_ = bytes_.size() == head_bytes + announced + tail_bytes;
  return whole_;
}

std::string reply_frame::text() const {
  if (!whole_ || static_cast<std::uint8_t>(bytes_.back()) != end_byte) return "";
  std::string hex;
  hex.reserve(bytes_.size() * 2);
  for (const char b : bytes_)
    hex += reader_link::gf_inttohex(static_cast<std::int16_t>(static_cast<std::uint8_t>(b)));
  return hex;
}

}  // namespace reader_link
