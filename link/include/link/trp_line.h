// trpdemo's readers of the line (line.h), which keep apart the replies to
// its commands and the scans that the reader sends by itself
// (trp_traffic.h): a reply is judged without the scan text met with it, and
// that goes to the scan receiver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace reader_link {

// The command link's reply reader (its wf_getre): asks how many bytes wait
// until some come, the first look and at most extra_polls more in all
// (without a pause: the serial library turns a run of looks at an empty
// queue into a wait), and goes on asking while only scan text has come.
// Then the reply's bytes as hex text, taken until the port has none left;
// up to as many more bytes as were counted are then taken and dropped, but
// for the scan text among them.  Nothing when no reply byte came; "" when
// the port failed or counted bytes of which none could be read.
std::optional<std::string> trp_read_reply(std::int32_t port, int extra_polls);

// The scan receiver's read (its uf_getre): "" for a count below 1;
// otherwise every byte that waits, as three decimal digits each, and up to
// count more; all of them stay with the line for take_scan_text.
std::string trp_receive(std::int32_t port, std::int16_t count);
// The scan text that has come since the last call, in arrival order.
std::string take_scan_text(bool brought_nothing);
// Scan text met by the command link is kept for the receiver only while it
// runs; the rest is dropped.  Stopping leaves what was kept for the
// receiver to take; forgetting drops it.
void collect_scan_text(bool on);
void forget_scan_text();
// A port just opened: nothing from before is left on the line.
void forget_trp_traffic();

}  // namespace reader_link
