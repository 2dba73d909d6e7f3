#include "link/trp_traffic.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace reader_link {
namespace {

// What one scan may hold would never come near this; it bounds what a
// line flooded with text can make the program hold between two ticks.
constexpr std::size_t max_waiting_scan_text = 64 * 1024;

// The reader's frames hold at most nine data bytes (a page and its eight
// bytes); a longer length is no frame's.
constexpr std::size_t max_frame_data = 16;

// A scan holds whatever bytes the reader sends before its CR LF.  Only the
// control characters other than CR and LF (which begin the reader's
// frames) are not taken as scan text.
bool is_scan_text(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == '\r' || b == '\n' || b >= 0x20;
}

// Every command the reader answers with is a control character.
bool may_begin_frame(char c) { return static_cast<unsigned char>(c) < 0x20; }

enum class unit_kind { scan_text, frame, other, partial };

struct unit {
  unit_kind kind;
  std::size_t size;
};

// The first unit of bytes (not empty): a run of scan text, a whole frame
// whose check byte is right, a frame still arriving, or one byte of
// neither.
unit first_unit(std::string_view bytes) {
  if (is_scan_text(bytes[0])) {
    std::size_t n = 1;
    while (n < bytes.size() && is_scan_text(bytes[n])) ++n;
    return {unit_kind::scan_text, n};
  }
  if (!may_begin_frame(bytes[0])) return {unit_kind::other, 1};
  if (bytes.size() < 2) return {unit_kind::partial, bytes.size()};
  const std::size_t data = static_cast<std::uint8_t>(bytes[1]);
  if (data > max_frame_data) return {unit_kind::other, 1};
  const std::size_t size = data + 3;
  if (bytes.size() < size) return {unit_kind::partial, bytes.size()};
  std::uint8_t check = 0;
  for (std::size_t i = 0; i + 1 < size; ++i) check ^= static_cast<std::uint8_t>(bytes[i]);
  if (check == static_cast<std::uint8_t>(bytes[size - 1])) return {unit_kind::frame, size};
  return {unit_kind::other, 1};
}

}  // namespace

void trp_traffic::received(const std::string& bytes) { stream_ += bytes; }

void trp_traffic::keep_scan_text(const std::string& text) {
  if (!collecting_) return;
  scans_ += text;
  if (scans_.size() > max_waiting_scan_text) scans_.erase(0, scans_.size() - max_waiting_scan_text);
}

trp_traffic::reply_side trp_traffic::take_reply_side(bool settle) {
  reply_side out;
  std::size_t taken = 0;
  while (taken < stream_.size()) {
    const std::string_view rest = std::string_view(stream_).substr(taken);
    const unit u = first_unit(rest);
    if (u.kind == unit_kind::partial && !settle) break;
    const std::string bytes(rest.substr(0, u.size));
    if (u.kind == unit_kind::scan_text) {
      keep_scan_text(bytes);
    } else {
      out.bytes += bytes;
      out.whole = out.whole || u.kind == unit_kind::frame;
    }
    taken += u.size;
  }
  stream_.erase(0, taken);
  held_ -= std::min(held_, taken);
  return out;
}

bool trp_traffic::reply_received() const {
  for (std::string_view rest(stream_); !rest.empty();) {
    const unit u = first_unit(rest);
    if (u.kind == unit_kind::frame) return true;
    if (u.kind == unit_kind::partial) return false;
    rest.remove_prefix(u.size);
  }
  return false;
}

std::string trp_traffic::take_scan_text(bool brought_nothing) {
  std::string text = std::move(scans_);
  scans_.clear();
  std::size_t taken = 0;
  while (taken < stream_.size()) {
    const std::string_view rest = std::string_view(stream_).substr(taken);
    unit u = first_unit(rest);
    if (u.kind == unit_kind::partial) {
      // A frame's start that has waited a tick already is no frame's: its
      // first byte is text (a control character in a scan), and what
      // follows is looked at afresh.
      if (taken < held_) {
        u = {unit_kind::other, 1};
      } else if (!brought_nothing) {
        break;
      }
    }
    if (u.kind != unit_kind::frame) text += rest.substr(0, u.size);
    taken += u.size;
  }
  stream_.erase(0, taken);
  held_ = stream_.size();
  return text;
}

void trp_traffic::clear() {
  stream_.clear();
  scans_.clear();
  held_ = 0;
}

trp_traffic& trp_line() {
  static trp_traffic line;
  return line;
}

}  // namespace reader_link
