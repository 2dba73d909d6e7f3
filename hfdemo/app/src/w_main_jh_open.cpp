// The window's open and close events and the Exit button.
#include "common/port_list.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/uo_time.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "runtime/clock.h"
#include "runtime/text.h"

namespace hfdemo::app {

void w_main_jh::open() {
  auto clock = std::make_unique<uo_time>(uo_1);

  iuo_time.create(output_);
  std::unique_ptr<runtime::timing> receiver;
  if (parts_.iuo_zd) receiver = parts_.iuo_zd(output_);
  iuo_zd.reset(receiver ? std::move(receiver) : std::make_unique<runtime::timing>());

  ib_beep = true;
  ib_hide = false;
  ib_key = false;
  il_mode = 1;

  wf_initcom();

  tp_1.ddlb_1.select_item(1);
  tp_1.ddlb_2.select_item(1);
  tp_1.ddlb_3.select_item(6);
  tp_2->select_startup_items();
  tp_3->select_startup_items();

  const std::vector<std::int32_t> edges{100, 500, -1};

  gi_index = 6;
  gi_com = common::port_number_from_text(tp_1.ddlb_1.text());

  reader_link::guo.create();

  uo_1.of_setparts(edges);
  uo_1.of_settext(0, runtime::space(10));
  uo_1.of_settext(1, runtime::space(18) + title + runtime::space(3));
  uo_1.of_settext(2, runtime::space(4) + runtime::now_ymd_hms());

  clock->start(1.0);
  clock_ = std::move(clock);
}

void w_main_jh::close() {
  // Timers, the tray icon and ib_open stay as they are: the program ends.
  if (ib_open) reader_link::guo->u232_close(opened_com_);
}

void w_main_jh::cb_9_clicked() { close_window(); }

}  // namespace hfdemo::app
