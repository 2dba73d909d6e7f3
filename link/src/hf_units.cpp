#include "link/hf_units.h"

#include <cstdint>

namespace reader_link {
namespace {

constexpr std::uint8_t start_byte = 0x02;
constexpr std::uint8_t end_byte = 0x03;
constexpr std::uint8_t reader_address = 0x00;
// Start, address and length before the announced bytes; check and end after.
constexpr std::size_t reply_overhead = 5;
constexpr std::size_t card_frame_size = 7;

std::uint8_t at(std::string_view bytes, std::size_t i) {
  return static_cast<std::uint8_t>(bytes[i]);
}

enum class fit { impossible, pending, whole, whole_but_suspect };

struct reply_fit {
  fit how = fit::impossible;
  std::size_t size = 0;
  bool broken = false;  // whole, but its last byte is not 03
};

reply_fit fit_reply(std::string_view bytes) {
  const std::size_t n = bytes.size();
  if (n >= 2 && at(bytes, 1) != reader_address) return {};
  if (n < 3) return {fit::pending};
  const std::size_t size = at(bytes, 2) + reply_overhead;
  if (n < size) return {fit::pending, size};
  if (at(bytes, size - 1) != end_byte) return {fit::whole_but_suspect, size, true};
  std::uint8_t check = 0;
  for (std::size_t i = 1; i + 2 < size; ++i) check ^= at(bytes, i);
  return {check == at(bytes, size - 2) ? fit::whole : fit::whole_but_suspect, size};
}

fit fit_card_frame(std::string_view bytes) {
  if (bytes.size() < card_frame_size) return fit::pending;
  return at(bytes, card_frame_size - 1) == end_byte ? fit::whole : fit::impossible;
}

}  // namespace

bool begins_checked_reply(std::string_view bytes) {
  return !bytes.empty() && at(bytes, 0) == start_byte && fit_reply(bytes).how == fit::whole;
}

namespace {

// Whether a whole unit begins right after the seven bytes of a card frame:
// a reply whose check byte is right, or another card frame.  Then the
// seven were a card frame and not the start of a longer reply, which would
// have had to hold those bytes as its data.
bool whole_unit_follows(std::string_view bytes) {
  if (bytes.size() <= card_frame_size) return false;
  const std::string_view next = bytes.substr(card_frame_size);
  if (at(next, 0) != start_byte) return false;
  return begins_checked_reply(next) || fit_card_frame(next) == fit::whole;
}

hf_unit unit(hf_unit_kind kind, std::size_t size) { return {kind, size, false}; }

hf_unit partial(std::size_t size, fit card) {
  return {hf_unit_kind::partial, size, card != fit::impossible};
}

}  // namespace

hf_unit first_hf_unit(std::string_view bytes) {
  if (at(bytes, 0) != start_byte) return unit(hf_unit_kind::other, 1);
  const reply_fit reply = fit_reply(bytes);
  const fit card = fit_card_frame(bytes);

  if (reply.how == fit::whole) return unit(hf_unit_kind::reply, reply.size);
  if (card == fit::whole) {
    // A reply that may still come whole and checked would fit better,
    // unless a whole unit follows the seventh byte.
    if (reply.how == fit::pending && !whole_unit_follows(bytes)) return partial(bytes.size(), card);
    return unit(hf_unit_kind::card_frame, card_frame_size);
  }
  if (card == fit::pending) return partial(bytes.size(), card);
  switch (reply.how) {
    case fit::pending: return partial(bytes.size(), card);
    case fit::whole_but_suspect:
      return unit(reply.broken ? hf_unit_kind::broken_reply : hf_unit_kind::reply, reply.size);
    default: return unit(hf_unit_kind::other, 1);
  }
}

hf_unit settled_hf_unit(std::string_view bytes) {
  const hf_unit first = first_hf_unit(bytes);
  if (first.kind != hf_unit_kind::partial) return first;
  if (fit_card_frame(bytes) == fit::whole) return unit(hf_unit_kind::card_frame, card_frame_size);
  const reply_fit reply = fit_reply(bytes);
  if (reply.how == fit::whole_but_suspect) {
    return unit(reply.broken ? hf_unit_kind::broken_reply : hf_unit_kind::reply, reply.size);
  }
  return first;
}

}  // namespace reader_link
