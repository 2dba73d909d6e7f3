/*
 * Each tick rebuilds the whole text and sends it to part 2.
 */
#include "uo_time.h"

#include "hfdemo/app/runtime/clock.h"
#include "hfdemo/app/runtime/text.h"
#include "hfdemo/app/uo_comctl_statusbar.h"

namespace hfdemo::app {

void uo_time::timer() { bar_.of_settext(2, runtime::space(4) + runtime::now_ymd_hms()); }

}  // namespace hfdemo::app
