// hfdemo's main window, its only window: the log box with Save and Clear,
// the status bar, and the tab control with the "System Command" page and
// the two card pages.  The state that the pages share is its window_state;
// the timers write through its output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/result_log.h"
#include "common/scan_output.h"
#include "common/tray_functions.h"
#include "hfdemo/app/card_page.h"
#include "hfdemo/app/system_command_page.h"
#include "hfdemo/app/uo_comctl_statusbar.h"
#include "hfdemo/app/window_parts.h"
#include "hfdemo/app/window_state.h"
#include "runtime/buttons.h"
#include "runtime/group_box.h"
#include "runtime/multiline_edit.h"
#include "runtime/object_ref.h"
#include "runtime/tab_control.h"
#include "runtime/timing.h"
#include "runtime/window.h"

namespace hfdemo::app {

class uo_time;

class w_main_jh : public runtime::window, public window_state {
 public:
  static constexpr const char* title = "Korvane 13.56M PC Demo";

  explicit w_main_jh(window_parts parts = {});
  ~w_main_jh() override;

  // Controls, in creation order.  (No invisible data window: Save writes
  // the log's text through the runtime's text save.)
  runtime::button cb_5;  // "Save"
  runtime::button cb_4;  // "Clear"
  uo_comctl_statusbar uo_1;
  runtime::tab_control tab_1;
  runtime::multiline_edit mle_1;  // the log box
  runtime::group_box gb_8;
  // The pages of tab_1, in order.  Declared after tab_1, so they go before
  // it does.
  system_command_page tp_1;
  std::unique_ptr<card_page> tp_2;
  std::unique_ptr<card_page> tp_3;

  // The tray icon's handle, 0 while there is none.
  std::int32_t hicon() const { return tray_.hicon(); }

  // Window events.
  void open() override;
  void close() override;
  void resize(unsigned long sizetype, int newwidth, int newheight) override;
  void mousemove(unsigned long flags, int xpos, int ypos) override;

  // Window functions.
  void wf_initcom();
  void wf_init();
  std::string wf_getre(std::int16_t al_len);
  bool addtotray();
  void removefromtray();
  // The card pages' "Excel Wedge": sets ib_hide and hides the window to the
  // tray (or, where no icon can show, leaves it minimised on the taskbar),
  // in place of "ib_hide = true, visible = false, addtotray()".
  void hide_for_wedge();

  // Control events.
  void cb_5_clicked();  // Save
  void cb_4_clicked();  // Clear
  long tab_1_selectionchanging(int oldindex, int newindex);
  void cb_9_clicked();  // Exit
  void cb_1_clicked();  // Open / Close
  void ddlb_1_selectionchanged(int index);
  void ddlb_3_selectionchanged(int index);
  void cbx_1_clicked();  // Beep

 private:
  void connect_events();
  // wf_init's reading and showing of the reader's configuration.
  void read_back_configuration();
  // Shown again, the icon gone, polling stopped, ib_hide false.
  void return_from_tray();

  window_parts parts_;
  // The number of the port that Open opened, for its close.
  std::int32_t opened_com_ = 0;
  // The started status-bar clock: the open event keeps no variable for it,
  // and it ticks until the program ends.
  std::unique_ptr<uo_time> clock_;
  common::tray_functions tray_{handle(), "korvane.ico", title};
  // Where the block commands report and where automatic reading goes.
  common::result_log results_{mle_1};
  common::scan_output output_{mle_1, ib_hide};
  card_page_services services_{*this, results_, [this] { hide_for_wedge(); }};
};

}  // namespace hfdemo::app
