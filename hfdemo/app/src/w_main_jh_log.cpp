// The log box's buttons: Save and Clear.
#include "hfdemo/app/w_main_jh.h"
#include "runtime/message_box.h"
#include "runtime/save_dialog.h"
#include "runtime/text.h"

namespace hfdemo::app {

void w_main_jh::cb_5_clicked() {
  // Line ends and tabs stay; a cancelled dialog shows nothing.
  const runtime::save_result save = runtime::save_as_text(runtime::trim(mle_1.text()));
  if (!save.error.empty()) {
    runtime::messagebox("Error", "Can't save the log to " + save.path + ": " + save.error);
  }
}

void w_main_jh::cb_4_clicked() { mle_1.set_text(""); }

}  // namespace hfdemo::app
