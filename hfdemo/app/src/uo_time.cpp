#include "hfdemo/app/uo_time.h"

#include "hfdemo/app/uo_comctl_statusbar.h"
#include "runtime/clock.h"
#include "runtime/text.h"

namespace hfdemo::app {

void uo_time::timer() { bar_.of_settext(2, runtime::space(4) + runtime::now_ymd_hms()); }

}  // namespace hfdemo::app
