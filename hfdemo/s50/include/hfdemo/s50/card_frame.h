// A card frame, the seven bytes that the reader sends by itself when a card
// comes in the Initiative and Keying modes: 02, the card number's four
// bytes B1 B2 B3 B4, one byte not looked at, 03.  The line (link/hf_line.h)
// cuts them out of what the reader sends.
#pragma once

#include <string>

namespace hfdemo::s50 {

// The card number B4 B3 B2 B1 of a frame (its 14 hex digits) that carries
// B1 B2 B3 B4.
std::string card_number_of_frame(const std::string& frame_hex);

}  // namespace hfdemo::s50
