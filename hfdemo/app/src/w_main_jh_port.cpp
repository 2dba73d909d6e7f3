// The "System Command" page's port controls: the Port, speed and
// Separator(s) lists and the Open/Close button.
#include "common/port_list.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "link/hf_line.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::app {

void w_main_jh::wf_initcom() { common::wf_initcom(tp_1.ddlb_1); }

void w_main_jh::ddlb_1_selectionchanged(int /*index*/) {
  gi_com = common::port_number_from_text(tp_1.ddlb_1.text());
}

void w_main_jh::ddlb_3_selectionchanged(int index) { gi_index = index; }

void w_main_jh::cb_1_clicked() {
  // The discarding read's buffer, made anew at each press.
  const std::string ls_buf = runtime::space(200);
  const auto li_len = static_cast<std::int32_t>(ls_buf.size());
  if (!ib_open) {
    const auto ll_baud = static_cast<std::int32_t>(runtime::to_long(tp_1.ddlb_2.text()));
    if (reader_link::guo->u232_open(gi_com) != 0) {
      runtime::messagebox("Error", "Can't Open The Port!");
      return;
    }
    reader_link::guo->u232_baud(gi_com, ll_baud);
    reader_link::guo->u232_setreadtimeouts(gi_com, 1, 0);
    reader_link::guo->u232_setwritetimeouts(gi_com, 1);
    // Whatever waits on the line from before is thrown away.
    reader_link::guo->u232_read(gi_com, ls_buf, li_len);
    reader_link::forget_hf_traffic();
    reader_link::guo->u232_setreadtimeouts(gi_com, 100, 0);
    reader_link::guo->u232_setwritetimeouts(gi_com, 100);
    tp_1.cb_1.set_text("Close");
    ib_open = true;
    opened_com_ = gi_com;
    wf_init();
  } else {
    // The port that was opened, whatever the list shows now: another
    // choice since then redirects the commands, not the close.
    reader_link::guo->u232_close(opened_com_);
    tp_1.cb_1.set_text("Open");
    ib_open = false;
  }
}

}  // namespace hfdemo::app
