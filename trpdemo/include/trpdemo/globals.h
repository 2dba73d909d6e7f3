// trpdemo's globals; the serial object guo is reader_link::guo.  The port
// number is a long as in hfdemo (it is the serial line's port argument, and
// only ever holds a 16-bit number); the others are 16-bit integers.
#pragma once

#include <cstdint>

namespace trpdemo {

extern std::int32_t gi_com;    // digits after "COM" of the chosen port; 0 when none
extern std::int16_t gi_index;  // separator choice 1..7
extern std::int16_t gi_lb;     // set to 1 at open; nothing reads it

}  // namespace trpdemo
