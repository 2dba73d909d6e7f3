// What hfdemo's reader puts on the line, told apart.  Its replies to the
// program's commands are reader frames: 02, address 00, length L, the L
// bytes it announces (status and data), the check byte, 03.  In the
// Initiative and Keying scan modes it also sends card frames by itself,
// whenever a card comes: seven bytes, 02, the card number's four bytes, one
// byte, 03.  Both share the line, so a card frame may stand before, after
// or between replies; this cuts a byte stream into the two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reader_link {

enum class hf_unit_kind {
  reply,         // a whole reader frame: its end byte 03 where its length puts it
  broken_reply,  // 02 00 L and L + 2 more bytes, but the last is not 03
  card_frame,    // 02, five bytes, 03, and no reply that fits them better
  other,         // one byte that begins neither
  partial,       // the whole text may still become a reply or a card frame
};

struct hf_unit {
  hf_unit_kind kind = hf_unit_kind::other;
  std::size_t size = 0;  // bytes of the text the unit takes, from its start
  // partial only: the text may still become a card frame (it is no reply,
  // or not yet known to be one).
  bool may_be_card_frame = false;
};

// The first unit of bytes (not empty).  A reply's check byte decides where
// the two fit the same bytes: seven bytes 02 00 02 a b c 03 are a reply
// when c is the XOR of 00 02 a b (the acknowledgement 02 00 02 00 80 82 03
// is one), a card frame otherwise.  A reply whose check byte is right wins
// over a card frame of other length; one whose check byte is wrong, or
// whose length puts its end on a byte other than 03, loses to a card frame.
// While a better-fitting reply may still come with more bytes, the text is
// partial, unless a whole unit (a checked reply, a card frame) follows the
// seven: a card frame whose first card byte is 00 and the start of a longer
// reply look alike, and only the bytes after them tell.
hf_unit first_hf_unit(std::string_view bytes);

// The same for a reader that can wait no longer: a partial text becomes
// what its bytes make of it now (a card frame that is whole, a reply that
// is whole though its check byte is wrong, or a broken reply); it stays
// partial only where no unit is whole yet.
hf_unit settled_hf_unit(std::string_view bytes);

// Whether bytes begin with a whole reply whose end byte and check byte are
// right: the one proof that they are a reply, whatever else they may be.
bool begins_checked_reply(std::string_view bytes);

}  // namespace reader_link
