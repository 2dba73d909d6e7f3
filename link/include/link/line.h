// The reader's serial line as both programs use it.  Every byte that they
// write to the reader or read from it passes through here, through the one
// serial object guo, on the port the caller names (its gi_com of the
// moment).  The replies' readers, which keep apart replies and what the
// reader sends by itself, stand on this: hf_line.h, trp_line.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace reader_link {

// Writing.  Each byte goes out with a call of its own, in text order; a
// character that is no hex digit counts as the digit 0 (gf_hextoint).

// The byte of each whole pair of hex digits; a last lone digit is not sent.
void put_hex_pairs(std::int32_t port, const std::string& hex);
// The same, but a last lone digit goes out as a byte of its own (0 to 15).
void put_hex_digits(std::int32_t port, const std::string& hex);
// A command_text in hfdemo's frame: 02, its pairs, their check byte, 03.
void put_reader_frame(std::int32_t port, const std::string& command_text);

// Waiting.

// The pause after a command: at most cap_seconds, over sooner once the
// reply is in (runtime::pause).  It reads nothing.
void pause_for_reply(std::int32_t port, double cap_seconds);

// Reading.

// Every byte that waits, taken one at a time until the port has none left
// (so bytes that arrive meanwhile are taken too), as raw bytes.
std::string take_waiting(std::int32_t port);
// Up to count more bytes, one at a time, ending where none waits: what the
// readers once threw away with a blind read, now kept with the line so that
// what the reader sent by itself among them is not lost.
std::string take_up_to(std::int32_t port, std::int32_t count);
// A receiver's read (its uf_getre): "" for a count below 1; otherwise every
// byte that waits, as three decimal digits each.  Those bytes and up to
// count more go to keep, in arrival order.
std::string receive(std::int32_t port, std::int16_t count,
                    const std::function<void(const std::string&)>& keep);

// Forms of read bytes.

// Two upper-case hex digits a byte (gf_inttohex).
std::string hex_text(const std::string& bytes);
// Three decimal digits a byte, "000" to "255".
std::string decimal_text(const std::string& bytes);
// A decimal text back to hex: each group of three digits read as a number
// and written as gf_inttohex writes it; a short last group is read as it
// stands.
std::string hex_from_decimal_text(const std::string& decimal_text);

}  // namespace reader_link
