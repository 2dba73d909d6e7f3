// The main window's ISO 15693 page, "I S O 1 5 6 9 3": reading a run of a
// tag's blocks and writing one block, each with the request flag that a
// tag-type list gives, and below them the automatic inventory reading
// ("Start"/"Stop", "Excel Wedge") that drives the window's polling timer.
#pragma once

#include <QWidget>

#include "hfdemo/app/card_page.h"
#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/single_line_edit.h"
#include "runtime/static_text.h"

namespace hfdemo::iso15693 {

class tp_3 : public QWidget, public app::card_page {
 public:
  // services: the window state (port and beep flags, the polling timer)
  // and the log that the page's buttons use.
  explicit tp_3(app::card_page_services& services);
  ~tp_3() override;

  QWidget* widget() override { return this; }
  // "Philips" in both tag-type lists, "1" second in the interval list.
  void select_startup_items() override;
  void end_automatic_reading() override;

  // The controls in the page's creation order; the tab order is set apart.
  runtime::dropdown ddlb_13;  // reading interval, seconds
  runtime::button cb_7;       // "Excel Wedge"
  runtime::button cb_2;       // "Start" / "Stop"
  runtime::label st_3;
  runtime::rule_line st_51;
  runtime::single_line_edit sle_26;  // write: UID
  runtime::label st_50;
  runtime::single_line_edit sle_25;  // write: data, eight hex digits
  runtime::label st_49;
  runtime::button cb_23;             // "Write"
  runtime::single_line_edit sle_24;  // write: block count, always "01"
  runtime::label st_48;
  runtime::single_line_edit sle_23;  // write: block
  runtime::label st_47;
  runtime::dropdown ddlb_11;  // write: tag type
  runtime::label st_46;
  runtime::rule_line st_45;
  runtime::single_line_edit sle_22;  // read: UID
  runtime::label st_44;
  runtime::button cb_22;             // "Read Blocks"
  runtime::single_line_edit sle_21;  // read: block count
  runtime::label st_43;
  runtime::single_line_edit sle_20;  // read: first block
  runtime::label st_42;
  runtime::label st_41;
  runtime::dropdown ddlb_10;  // read: tag type

  // Control events.
  void cb_22_clicked();  // Read Blocks
  void cb_23_clicked();  // Write
  void ddlb_10_selectionchanged(int index);
  void ddlb_11_selectionchanged(int index);
  void cb_2_clicked();  // Start / Stop
  void cb_7_clicked();  // Excel Wedge

 private:
  void connect_events();
  void set_tab_order();

  app::card_page_services services_;
  app::window_state& state_;
};

}  // namespace hfdemo::iso15693
