// Start-up, opening and closing the port, Exit, and the options.
#include "common/port_list.h"
#include "link/guo.h"
#include "link/trp_line.h"
#include "runtime/message_box.h"
#include "runtime/text.h"
#include "trpdemo/globals.h"
#include "trpdemo/uo_time.h"
#include "trpdemo/w_main.h"

namespace trpdemo {
namespace {

using reader_link::guo;

std::int32_t port_number(const std::string& port_text) {
  return common::port_number_from_text(port_text);
}

}  // namespace

void w_main::open() {
  wf_initcom();

  // Selections made here run no selectionchanged, so the values that
  // depend on them are set below.
  ddlb_1.select_item(1);
  ddlb_2.select_item(6);
  ddlb_3.select_item(1);
  ddlb_4.select_item(1);

  il_index = 1;
  gi_index = 6;
  gi_lb = 1;

  gi_com = port_number(ddlb_1.text());

  guo.create();
  iuo.create(*this, output_);

  cb_3.set_enabled(false);

  ib_time = true;
  ib_enter = true;
  ib_125 = true;
  ib_beep = true;

  is_page = "01";
  il_mode = 1;
}

void w_main::wf_initcom() { common::wf_initcom(ddlb_1); }

void w_main::cb_1_clicked() {
  if (ib_open)
    close_port();
  else
    open_port();
}

void w_main::open_port() {
  const std::string buffer = runtime::space(20);
  const std::int32_t length = 20;

  if (guo->u232_open(gi_com) != 0) {
    runtime::messagebox("Error", "Can't Open Port!");
    return;
  }
  guo->u232_baud(gi_com, 9600);
  guo->u232_setreadtimeouts(gi_com, 1, 0);
  guo->u232_setwritetimeouts(gi_com, 1);
  guo->u232_read(gi_com, buffer, length);
  reader_link::forget_trp_traffic();
  guo->u232_setreadtimeouts(gi_com, 100, 0);
  guo->u232_setwritetimeouts(gi_com, 100);

  if (wf_test() < 0) {
    guo->u232_close(gi_com);
    runtime::messagebox("Error", "Connection Fail!");
    return;
  }
  cb_1.set_text("Close Port");
  ib_open = true;
  opened_com_ = gi_com;

  // A failed read-back shows its own message; the port stays open.
  wf_init();
}

void w_main::close_port() {
  iuo->stop();
  if (ib_read) {
    ib_read = false;
    cb_3.set_text("EXCEL Wedge");
  }
  // The port that was opened, whatever the list shows now: another choice
  // since then redirects the commands, not the close.
  guo->u232_close(opened_com_);
  cb_1.set_text("Open Port");
  ib_open = false;
  cb_3.set_enabled(false);
}

void w_main::cb_2_clicked() {
  if (ib_open) guo->u232_close(opened_com_);
  close_window();
}

void w_main::ddlb_1_selectionchanged(int /*index*/) { gi_com = port_number(ddlb_1.text()); }

void w_main::ddlb_2_selectionchanged(int index) { gi_index = runtime::wrap16(index); }

void w_main::cbx_1_clicked() {
  ib_time = cbx_1.checked();
  ddlb_2.setEnabled(ib_time);
}

void w_main::cbx_2_clicked() { ib_enter = cbx_2.checked(); }

}  // namespace trpdemo
