// The reader's configuration commands (read-back, beep, scan modes) are
// whole literal frames, written byte by byte without framing of their own;
// their replies come back as three decimal digits a byte.  The steps they
// share, used by the main window's read-back and Beep box and by the S50/S70
// page's scan-mode buttons.
#pragma once

#include <cstdint>
#include <string>

namespace hfdemo::app {

class w_main_jh;

// The reader's one answer that counts as success: status 00, data 80
// ("Command OK").  Compared whole: a byte more or less is failure.
inline constexpr const char* acknowledgement = "02000200808203";

// Puts each whole pair of the hex text on port gi_com, in order, as it
// stands (either case); a last lone digit is not sent.
void put_configuration_frame(const std::string& frame_hex);

// The pause after a frame, then the number of bytes waiting at gi_com.
std::int32_t wait_for_reply();

// Every byte waiting at gi_com as three decimal digits each ("" for a count
// below 1, and nothing is read); then up to al_len more bytes are read off
// and dropped.  The count does not limit the first read.
std::string read_reply_decimal_text(std::int16_t al_len);

// A reply_decimal_text back to hex text: two upper-case digits a byte.
std::string hex_from_decimal_text(const std::string& decimal_text);

// The pause, then the reply to the frame just written, read with the
// window's wf_getre: true only when it is the acknowledgement.  Nothing is
// read when nothing waits.
bool read_acknowledgement(w_main_jh& window);

}  // namespace hfdemo::app
