#include "link/hf_traffic.h"

#include <algorithm>
#include <string_view>

#include "link/hf_units.h"

namespace reader_link {
namespace {

// Card frames wait only from one receiver tick to the next (half a
// second), so this is never reached by a reader; it bounds what a line
// flooded with them can make the program hold.
constexpr std::size_t max_waiting_card_frames = 4096;

// The longest reply frame is 260 bytes.  What a reply reader takes beyond
// this (line noise that came with it) is dropped, so that no log line made
// of a reply grows without bound.
constexpr std::size_t max_reply_side = hf_traffic::max_reply_bytes;

bool may_begin_reply(std::string_view bytes) {
  return bytes.size() < 2 || static_cast<std::uint8_t>(bytes[1]) == 0x00;
}

// Too short to say whether a reply begins: 02, or 02 00 without a length.
bool no_length_yet(std::string_view bytes) { return bytes.size() < 3; }

}  // namespace

void hf_traffic::received(const std::string& bytes) {
  if (bytes.empty()) return;
  stream_ += bytes;
  grown_since_tick_ = true;
}

void hf_traffic::collect_card_frames(bool on) { collecting_ = on; }

void hf_traffic::keep_card_frame(std::string frame) {
  if (!collecting_) return;
  if (cards_.size() == max_waiting_card_frames) cards_.pop_front();
  cards_.push_back(std::move(frame));
}

void hf_traffic::consume(std::size_t count) {
  stream_.erase(0, count);
  carried_ -= std::min(carried_, count);
}

hf_traffic::reply_side hf_traffic::take_reply_side(bool settle) { return take(settle, {}); }

void hf_traffic::drop_after_reply() { take(true, {.bytes = {}, .whole = true}); }

hf_traffic::reply_side hf_traffic::take(bool settle, reply_side out) {
  const auto keep = [&out](const std::string& bytes) {
    out.bytes.append(bytes, 0, max_reply_side - std::min(max_reply_side, out.bytes.size()));
  };
  while (!stream_.empty()) {
    // A reader that waits no longer takes an undecided piece as joined.
    if (const carried_piece p = piece_before_reply(); p == carried_piece::stale) {
      consume(carried_);
      continue;
    } else if (p == carried_piece::undecided && !settle) {
      return out;
    }
    const std::string_view front(stream_);
    hf_unit u = first_hf_unit(front);
    if (u.kind == hf_unit_kind::partial) {
      // After the reply it is the start of a card frame, no part of the
      // reply: it waits, for the receiver if it runs or starts now (as
      // after a switch to the Initiative mode).  So it is, while the
      // receiver runs, where no reply can begin or it is too short to
      // tell.  Otherwise a reply still arriving, taken as it stands.
      if (!settle || out.whole ||
          (collecting_ && (!may_begin_reply(front) || no_length_yet(front)))) {
        return out;
      }
      u = settled_hf_unit(front);
    }
    const std::string bytes(front.substr(0, u.size));
    switch (u.kind) {
      case hf_unit_kind::partial:
        keep(stream_);
        consume(stream_.size());
        return out;
      case hf_unit_kind::card_frame: keep_card_frame(bytes); break;
      case hf_unit_kind::reply:
        keep(bytes);
        out.whole = true;
        break;
      case hf_unit_kind::broken_reply: keep(bytes); break;
      case hf_unit_kind::other:
        if (carried_ == 0) keep(bytes);
        break;
    }
    consume(u.size);
  }
  return out;
}

hf_traffic::carried_piece hf_traffic::piece_before_reply() const {
  if (carried_ == 0 || carried_ >= stream_.size()) return carried_piece::none;
  const std::string_view all(stream_);
  const hf_unit front = first_hf_unit(all);
  if (front.kind != hf_unit_kind::partial && front.size <= carried_) return carried_piece::none;
  // Only a reply that begins right after the piece, whole and with its
  // check byte right, tells that the piece's rest never came.
  const std::string_view after = all.substr(carried_);
  if (static_cast<std::uint8_t>(after[0]) != 0x02) return carried_piece::none;
  if (after.size() > 1 && static_cast<std::uint8_t>(after[1]) != 0x00) return carried_piece::none;
  if (begins_checked_reply(after)) return carried_piece::stale;
  if (first_hf_unit(after).kind != hf_unit_kind::partial) return carried_piece::none;
  // And a whole unit after the piece joined to its rest, that it was one.
  if (front.kind != hf_unit_kind::partial && front.size < all.size()) {
    const std::string_view joined_next = all.substr(front.size);
    if (begins_checked_reply(joined_next) ||
        first_hf_unit(joined_next).kind == hf_unit_kind::card_frame) {
      return carried_piece::none;
    }
  }
  return carried_piece::undecided;
}

bool hf_traffic::reply_received() const {
  std::string_view rest(stream_);
  if (piece_before_reply() == carried_piece::stale) rest.remove_prefix(carried_);
  while (!rest.empty()) {
    const hf_unit u = first_hf_unit(rest);
    if (u.kind == hf_unit_kind::reply) return true;
    if (u.kind == hf_unit_kind::partial) return false;
    rest.remove_prefix(u.size);
  }
  return false;
}

hf_traffic::frame_result hf_traffic::take_reply_frame(std::string& frame) {
  while (!stream_.empty()) {
    if (const carried_piece p = piece_before_reply(); p != carried_piece::none) {
      if (p == carried_piece::undecided) return frame_result::none;
      consume(carried_);
      continue;
    }
    const hf_unit u = first_hf_unit(stream_);
    switch (u.kind) {
      case hf_unit_kind::partial: return frame_result::none;
      case hf_unit_kind::card_frame: keep_card_frame(stream_.substr(0, u.size)); break;
      case hf_unit_kind::reply:
        frame = stream_.substr(0, u.size);
        consume(u.size);
        return frame_result::whole;
      case hf_unit_kind::broken_reply: consume(u.size); return frame_result::broken;
      case hf_unit_kind::other: break;  // remains of a reply that an earlier reader gave up on
    }
    consume(u.size);
  }
  return frame_result::none;
}

void hf_traffic::abandon_reply() {
  while (!stream_.empty()) {
    // A card frame that is whole stays one, even where it could also have
    // begun the reply.
    const hf_unit u = settled_hf_unit(stream_);
    if (u.kind == hf_unit_kind::card_frame) {
      keep_card_frame(stream_.substr(0, u.size));
      consume(u.size);
      continue;
    }
    if (u.kind == hf_unit_kind::partial && may_begin_reply(stream_)) consume(stream_.size());
    return;
  }
}

std::vector<std::string> hf_traffic::take_card_frames(bool brought_nothing) {
  // The rest of a frame never comes that late.
  if (brought_nothing && !grown_since_tick_) consume(stream_.size());
  std::vector<std::string> frames(cards_.begin(), cards_.end());
  cards_.clear();
  while (!stream_.empty()) {
    // A start that may still become a card frame waits for its rest, even
    // where its bytes could also be taken for a short reply now.
    const hf_unit first = first_hf_unit(stream_);
    const hf_unit u = first.kind == hf_unit_kind::partial ? settled_hf_unit(stream_) : first;
    if (u.kind == hf_unit_kind::partial) break;
    if (u.kind != hf_unit_kind::card_frame && first.may_be_card_frame) break;
    if (u.kind == hf_unit_kind::card_frame) frames.push_back(stream_.substr(0, u.size));
    consume(u.size);
  }
  grown_since_tick_ = false;
  return frames;
}

void hf_traffic::clear() {
  stream_.clear();
  carried_ = 0;
  cards_.clear();
  held_reply_.reset();
  grown_since_tick_ = false;
}

hf_traffic& hf_line() {
  static hf_traffic line;
  return line;
}

}  // namespace reader_link
