// The command exchange with the 13.56 MHz reader: a command_text (hex of
// address, length, command and data) framed as 02 .. check 03 and written
// byte by byte through guo.
#pragma once

#include <cstdint>
#include <string>

namespace reader_link {

// Frames, sends, pauses (0.5 s at most) and returns every byte then waiting
// as hex text; "-1" when nothing waited, "" when bytes were reported but
// none could be read.
std::string gf_sendcom(std::int32_t ai_com, const std::string& as_str);

// Frames and sends; reads nothing.
void gf_sendcom2(std::int32_t ai_com, const std::string& as_str);

// Sends the bytes of a hex text as they stand, without a frame.
void gf_sendcom3(std::int32_t ai_com, const std::string& as_str);

}  // namespace reader_link
