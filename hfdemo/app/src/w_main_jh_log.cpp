// The log box's buttons: Save and Clear.
#include "hfdemo/app/w_main_jh.h"
#include "runtime/save_dialog.h"
#include "runtime/text.h"

namespace hfdemo::app {

void w_main_jh::cb_5_clicked() {
  // Line ends and tabs stay; a cancelled dialog or a failed write shows nothing.
  runtime::save_as_text(runtime::trim(mle_1.text()));
}

void w_main_jh::cb_4_clicked() { mle_1.set_text(""); }

}  // namespace hfdemo::app
