// The reader's configuration read-back after Open, the reply reader of the
// configuration commands, and the Beep box.
#include "hfdemo/app/w_main_jh.h"

namespace hfdemo::app {

// Not built yet: the read-back.  Open ends with the port open and nothing read.
void w_main_jh::wf_init() {}

// Not built yet: reads nothing and gives the empty text.
std::string w_main_jh::wf_getre(std::int16_t /*al_len*/) { return ""; }

// Not built yet: the Beep box sends nothing, and ib_beep keeps its value.
void w_main_jh::cbx_1_clicked() {}

}  // namespace hfdemo::app
