// The reader's configuration commands (read-back, beep, scan modes) are
// whole literal frames, written byte by byte without framing of their own;
// their replies come back as three decimal digits a byte.  What the main
// window's read-back and Beep box and the S50/S70 page's scan-mode buttons
// share, on port gi_com.
#pragma once

#include <cstdint>
#include <string>

namespace hfdemo::app {

// The reader's one answer that counts as success: status 00, data 80
// ("Command OK").  Compared whole: a byte more or less is failure.
inline constexpr const char* acknowledgement = "02000200808203";

inline constexpr const char* read_configuration_frame = "020001838203";
// Sent by the read-back (when the reader reports both scan modes on) and by
// the Passive and Keying buttons.
inline constexpr const char* initiative_off_frame = "0200020F020F03";
inline constexpr const char* beep_on_frame = "0200020E010D03";
inline constexpr const char* beep_off_frame = "0200020E020E03";

// The card-frame receiver ticks at this interval in Initiative and Keying.
inline constexpr double receiver_interval_seconds = 0.5;

// Puts each whole pair of the hex text on port gi_com, in order, as it
// stands (either case); a last lone digit is not sent.
void put_configuration_frame(const std::string& frame_hex);

// The pause after a frame, then the number of reply bytes waiting at
// gi_com (the card frames met with them go to the receiver).
std::int32_t wait_for_reply();

// Every reply byte waiting at gi_com as three decimal digits each ("" for
// a count below 1, and nothing is read); then up to al_len more bytes are
// read off and dropped, but for card frames.  The count does not limit the
// first read.
std::string read_reply_decimal_text(std::int16_t al_len);

// The pause, then the reply to the frame just written: true only when it is
// the acknowledgement.  Nothing is read when nothing waits.
bool read_acknowledgement();

}  // namespace hfdemo::app
