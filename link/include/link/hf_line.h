// hfdemo's readers of the line (line.h), which keep apart the replies to
// its commands and the card frames that the reader sends by itself
// (hf_traffic.h): a reply is judged without the card frames met with it,
// and those go to the card-frame receiver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reader_link {

// The pause after a command, and more of it while only card frames (or
// part of the reply) have come: at most cap_seconds in all, over once a
// whole reply is in.  Then how many reply bytes wait: 0 for none (card
// frames do not count), the port's negative count when it failed.
std::int32_t hf_wait_for_reply(std::int32_t port, double cap_seconds);

// Every reply byte that waits, taken until the port has none left, in
// arrival order: a command's whole reply text as gf_sendcom reads it.
std::string hf_take_reply(std::int32_t port);

// The configuration replies' reader (hfdemo's wf_getre): "" for a count
// below 1, and nothing is read; otherwise the reply's bytes as three
// decimal digits each, then up to count more bytes taken off the port and
// dropped, but for the card frames among them.
std::string hf_read_reply_decimal(std::int32_t port, std::int16_t count);

// The polling timer's gatherer: one reply frame, taken byte by byte as it
// arrives and no further, within passes looks at the queue (the serial
// library turns a run of looks at an empty queue into a wait).  Its hex
// text, or "" when none was whole (or its end byte was wrong); a reply
// still arriving at the last pass is dropped.
std::string gather_reply_frame(std::int32_t port, int passes);

// The card-frame receiver's read (its uf_getre): "" for a count below 1;
// otherwise every byte that waits, as three decimal digits each, and up
// to count more; all of them stay with the line for take_card_frames.
std::string hf_receive(std::int32_t port, std::int16_t count);
// The card frames that have come since the last call, in arrival order,
// seven bytes each: those that replies were read with first.  A piece of
// a frame waits for its rest until a call that brought nothing.
std::vector<std::string> take_card_frames(bool brought_nothing);
// Card frames met by reply readers are kept for the receiver only while
// it runs; the rest are dropped.  Stopping leaves what was kept for the
// receiver to take; forgetting drops it.
void collect_card_frames(bool on);
void forget_card_frames();
// A port just opened: nothing from before is left on the line.
void forget_hf_traffic();

}  // namespace reader_link
