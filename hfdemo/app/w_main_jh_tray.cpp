// Minimising to the tray and coming back from it.
#include "hfdemo/app/w_main_jh.h"

namespace hfdemo::app {

// Not built yet: minimising only minimises.
void w_main_jh::resize(unsigned long /*sizetype*/, int /*newwidth*/, int /*newheight*/) {}

// Not built yet: the tray icon's callback does nothing.
void w_main_jh::mousemove(unsigned long /*flags*/, int /*xpos*/, int /*ypos*/) {}

// Not built yet: no icon is added.
bool w_main_jh::addtotray() { return false; }

// Not built yet.
void w_main_jh::removefromtray() {}

}  // namespace hfdemo::app
