// The reader's serial line as both programs use it.  Every byte that they
// write to the reader or read from it passes through here, through the one
// serial object guo, on the port the caller names (its gi_com of the
// moment).  Bytes travel as they stand: a byte read here is in the text it
// returns, in arrival order, and nothing is read beyond what is asked for.
#pragma once

#include <cstdint>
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
// The pause, then how many bytes wait (a negative count: the port failed).
std::int32_t wait_for_reply(std::int32_t port, double cap_seconds);
// Asks how many bytes wait until the answer is not 0: the first look and at
// most extra_polls more, without a pause (the serial library turns a run of
// looks at an empty queue into one wait).  The answer that ended the
// asking; 0 when nothing came.
std::int32_t poll_for_input(std::int32_t port, int extra_polls);

// Reading.

// Every byte that waits, taken one at a time until the port has none left
// (so bytes that arrive meanwhile are taken too), as raw bytes.
std::string take_waiting(std::int32_t port);
// Takes up to count more bytes off the port and throws them away.
void drop_waiting(std::int32_t port, std::int32_t count);
// The configuration replies' reader (hfdemo's wf_getre, both receivers'
// uf_getre): "" for a count below 1, and nothing is read; otherwise every
// waiting byte as three decimal digits, then up to count more bytes dropped.
std::string read_reply_decimal(std::int32_t port, std::int16_t count);
// One hfdemo reply frame, taken byte by byte as it arrives and no further
// (see reply_frame.h), within passes looks at the queue; its hex text, or
// "" when none was whole (or its end byte was wrong).
std::string gather_reply_frame(std::int32_t port, int passes);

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
