#include "hfdemo/app/globals.h"

namespace hfdemo::app {

std::int32_t gi_com = 0;
std::int32_t gi_index = 0;

}  // namespace hfdemo::app
