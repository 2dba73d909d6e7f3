// Page read and write, the page list, and the scanning settings: the
// Read/Write and Read Only buttons, the scan kind list and the Beep box.
#include "common/separators.h"
#include "runtime/clock.h"
#include "runtime/message_box.h"
#include "runtime/text.h"
#include "trpdemo/scan_config.h"
#include "trpdemo/trp_frame.h"
#include "trpdemo/uo_time.h"
#include "trpdemo/w_main.h"

namespace trpdemo {
namespace {

// The reader's failure answer, or nothing at all: the marker after the
// polls ran out, or the empty text when the port could not be read (a
// closed or vanished port).  Either way the reader has not done what the
// command asked: no page read or written, no setting made.
bool failed(const std::string& reply) {
  return reply == error_reply || reply == no_reply_marker || reply.empty();
}

}  // namespace

bool w_main::send_scan_config(bool takes_mode) {
  const scan_config_command built = build_scan_config(ib_beep, ddlb_3.text(), is_page);
  if (takes_mode) il_mode = built.mode;
  if (!failed(wf_sencom(built.command))) return true;
  runtime::messagebox("Error", "Connection Fail!");
  return false;
}

void w_main::cb_5_clicked() {
  std::string reply = wf_sencom(read_page_command(is_page));
  // No reply is a failed read too: nothing was read, so there is nothing to
  // beep about or to log.
  if (failed(reply)) {
    runtime::messagebox("Error", "Read Data Fail!");
    return;
  }
  if (ib_beep) {
    wf_sencom(beep_on_command);
    wf_sencom(beep_off_command);
  }
  // A late answer to the link test may lead the reply.
  if (runtime::left(reply, 6) == test_answer) reply = runtime::mid(reply, 7);
  std::string page_data = runtime::mid(reply, 7, 16);
  if (ib_time) {
    page_data += uf_getgg() + runtime::now_hms_dmy();
    page_data = common::first_ampersand_as_tab(page_data);
  }
  output_.log(page_data, ib_enter);
}

void w_main::cb_4_clicked() {
  if (il_mode > 1) return;
  const std::string reply = wf_sencom(write_page_command(is_page, sle_2.text()));
  // Without a reply the reader cannot have taken the page.
  if (failed(reply)) {
    runtime::messagebox("Error", "Write Data Fail!");
  } else {
    runtime::messagebox("Information", "Write Data Success!");
  }
}

void w_main::ddlb_4_selectionchanged(int /*index*/) {
  is_page = ddlb_4.text();
  // In the Read/Write mode the reader learns the page with each read or
  // write.
  if (il_mode == 1) return;
  send_scan_config(false);
}

void w_main::rb_2_clicked() {
  if (!rb_2.checked()) return;
  if (failed(wf_sencom(read_write_mode_command))) {
    runtime::messagebox("Error", "Connection Fail!");
    return;
  }
  iuo->stop();
  il_mode = 1;
  ddlb_3.setEnabled(false);
  cb_5.set_enabled(true);
  cb_3.set_enabled(false);
}

void w_main::rb_1_clicked() {
  if (!rb_1.checked()) return;
  if (!send_scan_config(true)) return;
  iuo->start(1.0);
  ddlb_3.setEnabled(true);
  cb_5.set_enabled(false);
  cb_3.set_enabled(true);
}

void w_main::ddlb_3_selectionchanged(int /*index*/) { send_scan_config(true); }

void w_main::cbx_3_clicked() {
  ib_beep = cbx_3.checked();
  if (il_mode == 1) return;
  send_scan_config(false);
}

}  // namespace trpdemo
