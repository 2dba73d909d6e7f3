#include "hfdemo/s50/card_frame_cutter.h"

#include "runtime/text.h"

namespace hfdemo::s50 {
namespace {

constexpr std::size_t frame_bytes = 7;
constexpr const char* start_byte = "02";
constexpr const char* end_byte = "03";

}  // namespace

std::vector<std::string> card_frame_cutter::take(const std::string& hex) {
  std::vector<std::string> frames;
  if (hex.empty()) {
    kept_.clear();
    return frames;
  }
  const std::string bytes_hex = kept_ + hex;
  kept_.clear();
  const auto byte_at = [&bytes_hex](std::size_t i) { return bytes_hex.substr(2 * i, 2); };
  const std::size_t count = bytes_hex.size() / 2;
  std::size_t i = 0;
  while (i < count) {
    if (byte_at(i) != start_byte) {
      ++i;
    } else if (count - i < frame_bytes) {
      kept_ = bytes_hex.substr(2 * i, 2 * (count - i));
      break;
    } else if (byte_at(i + frame_bytes - 1) == end_byte) {
      frames.push_back(bytes_hex.substr(2 * i, 2 * frame_bytes));
      i += frame_bytes;
    } else {
      // An 02 inside other bytes: the next start byte may begin the frame.
      ++i;
    }
  }
  return frames;
}

std::string card_number_of_frame(const std::string& frame_hex) {
  return runtime::mid(frame_hex, 9, 2) + runtime::mid(frame_hex, 7, 2) +
         runtime::mid(frame_hex, 5, 2) + runtime::mid(frame_hex, 3, 2);
}

}  // namespace hfdemo::s50
