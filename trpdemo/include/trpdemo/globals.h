// trpdemo's globals.  They are 16-bit integers, where hfdemo's are longs;
// the serial object guo is reader_link::guo.
#pragma once

#include <cstdint>

namespace trpdemo {

extern std::int16_t gi_com;    // digits after "COM" of the chosen port; 0 when none
extern std::int16_t gi_index;  // separator choice 1..7
extern std::int16_t gi_lb;     // set to 1 at open; nothing reads it

}  // namespace trpdemo
