// Turning to another tab page.
#include "hfdemo/app/w_main_jh.h"

namespace hfdemo::app {

// Not built yet: ending automatic reading.  0: the change goes ahead.
long w_main_jh::tab_1_selectionchanging(int /*oldindex*/, int /*newindex*/) { return 0; }

}  // namespace hfdemo::app
