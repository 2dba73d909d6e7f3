// hfdemo's main window, its only window: the log box with Save and Clear,
// the status bar, and the tab control with the "System Command" page and
// the two card pages.  All state that the pages and timers share lives here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/tray_functions.h"
#include "hfdemo/app/card_page.h"
#include "hfdemo/app/system_command_page.h"
#include "hfdemo/app/uo_comctl_statusbar.h"
#include "hfdemo/app/uo_timing.h"
#include "hfdemo/app/window_parts.h"
#include "runtime/buttons.h"
#include "runtime/group_box.h"
#include "runtime/multiline_edit.h"
#include "runtime/object_ref.h"
#include "runtime/tab_control.h"
#include "runtime/timing.h"
#include "runtime/window.h"

namespace hfdemo::app {

class uo_time;

class w_main_jh : public runtime::window {
 public:
  static constexpr const char* title = "Korvane 13.56M PC Demo";

  explicit w_main_jh(window_parts parts = {});
  ~w_main_jh() override;

  // Controls, in creation order.  (The original's invisible data window
  // dw_1 served only Save; the runtime's text save takes its place.)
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

  // Window state; the open event sets the starting values.
  bool ib_open = false;      // the serial port is open
  bool ib_beep = false;      // play the sound after a successful block read
  bool ib_read = false;      // automatic reading runs
  bool ib_key = false;       // the reader is in the Keying scan mode
  bool ib_hide = false;      // hidden for wedge operation: results are typed, not logged
  std::int32_t il_mode = 0;  // 1 Passive, 2 Initiative, 3 Keying
  runtime::object_ref<uo_timing> iuo_time;      // polling timer of both card pages
  runtime::object_ref<runtime::timing> iuo_zd;  // card-frame receiver
  std::int32_t hicon = 0;                       // the tray icon's handle, 0 when none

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
  // Shown again, the icon gone, polling stopped, ib_hide false.
  void return_from_tray();

  window_parts parts_;
  // The started status-bar clock: the open event keeps no variable for it,
  // and it ticks until the program ends.
  std::unique_ptr<uo_time> clock_;
  // hicon above mirrors the handle this holds.
  common::tray_functions tray_{handle(), "korvane.ico", title};
};

}  // namespace hfdemo::app
