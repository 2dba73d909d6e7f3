// What hfdemo's main window gets from the folders above hfdemo/app: the
// S50/S70 page with its card-frame receiver and the ISO 15693 page.
#pragma once

#include "hfdemo/app/window_parts.h"

namespace hfdemo {

app::window_parts hfdemo_parts();

}  // namespace hfdemo
