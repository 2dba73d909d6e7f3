#include "trpdemo/globals.h"

namespace trpdemo {

std::int32_t gi_com = 0;
std::int16_t gi_index = 0;
std::int16_t gi_lb = 0;

}  // namespace trpdemo
