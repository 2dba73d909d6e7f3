// The main window's second tab page, "S 5 0 / S 7 0": the read band (Read
// Blocks), the write band (Write) and the scan band (scan mode, automatic
// reading, Excel Wedge).  The page runs its controls' events itself, on
// the window state and services that the main window hands it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "hfdemo/app/card_page.h"
#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/group_box.h"
#include "runtime/single_line_edit.h"
#include "runtime/static_text.h"

namespace hfdemo::s50 {

class tp_2 : public QWidget, public app::card_page {
 public:
  explicit tp_2(app::card_page_services& services);
  ~tp_2() override;

  // card_page
  QWidget* widget() override { return this; }
  void select_startup_items() override;
  void end_automatic_reading() override;
  void check_scan_mode(std::int32_t mode) override;

  // The live controls, band by band.  Read band:
  runtime::group_box gb_6;
  runtime::radio_button rb_6;  // "Idle"
  runtime::radio_button rb_7;  // "All"
  runtime::group_box gb_7;
  runtime::radio_button rb_8;  // "Key A"
  runtime::radio_button rb_9;  // "Key B"
  runtime::dropdown ddlb_4;    // start block
  runtime::label st_17;
  runtime::dropdown ddlb_5;  // block count
  runtime::label st_18;
  runtime::dropdown ddlb_6;  // key
  runtime::label st_19;
  runtime::button cb_14;  // "Read Blocks"
  runtime::rule_line st_20;
  // Write band:
  runtime::group_box gb_10;
  runtime::radio_button rb_10;  // "Idle"
  runtime::radio_button rb_11;  // "All"
  runtime::group_box gb_11;
  runtime::radio_button rb_12;  // "Key A"
  runtime::radio_button rb_13;  // "Key B"
  runtime::dropdown ddlb_7;     // start block
  runtime::label st_21;
  runtime::dropdown ddlb_8;  // block count
  runtime::label st_22;
  runtime::dropdown ddlb_9;  // key
  runtime::label st_23;
  runtime::single_line_edit sle_10;  // the 16 data bytes as 32 hex digits
  runtime::label st_24;
  runtime::button cb_15;  // "Write"
  runtime::rule_line st_25;
  // Scan band:
  runtime::group_box gb_2;     // "Scan Mode"
  runtime::radio_button rb_1;  // "Passive "
  runtime::radio_button rb_2;  // "Initiative "
  runtime::radio_button rb_3;  // "Keying "
  runtime::dropdown ddlb_12;   // reading interval
  runtime::label st_4;
  runtime::button cb_3;  // "Start" / "Stop"
  runtime::button cb_6;  // "Excel Wedge"

  // Control events.
  void cb_14_clicked();  // Read Blocks
  void cb_15_clicked();  // Write
  void rb_1_clicked();   // Passive
  void rb_2_clicked();   // Initiative
  void rb_3_clicked();   // Keying
  void cb_3_clicked();   // Start / Stop
  void cb_6_clicked();   // Excel Wedge

 private:
  void connect_events();
  // After a refused mode switch: the clicked button loses the check mark,
  // and the button of the mode still in force gets it back, with that
  // mode's receiver and ib_key.
  void refuse_mode_switch(runtime::radio_button& clicked);
  // Before switching the reader away from Initiative or Keying.
  void leave_mode(const std::string& off_frame);

  app::card_page_services services_;
  app::window_state& state_;
};

}  // namespace hfdemo::s50
