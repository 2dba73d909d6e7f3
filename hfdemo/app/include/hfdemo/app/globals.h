// hfdemo's globals: the chosen port number and separator index.  The serial
// object guo is reader_link::guo.
#pragma once

#include <cstdint>

namespace hfdemo::app {

extern std::int32_t gi_com;    // digits after "COM" of the chosen port; 0 when none
extern std::int32_t gi_index;  // separator choice 1..7

}  // namespace hfdemo::app
