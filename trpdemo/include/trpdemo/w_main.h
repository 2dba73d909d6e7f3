// trpdemo's one window, "QM7K Demo": the port, the page read and write, the
// scanning mode, the separator, time stamp and Enter options, and the log
// box.  Its window_state is what the scan receiver reads; the receiver
// writes through its output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/scan_output.h"
#include "common/tray_functions.h"
#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/group_box.h"
#include "runtime/multiline_edit.h"
#include "runtime/object_ref.h"
#include "runtime/single_line_edit.h"
#include "runtime/static_text.h"
#include "runtime/window.h"
#include "trpdemo/window_state.h"

namespace trpdemo {

class uo_time;

class w_main : public runtime::window, public window_state {
 public:
  static constexpr const char* title = "QM7K Demo";
  static constexpr const char* icon_file = "11.ico";

  w_main();
  ~w_main() override;

  // Controls, in creation order.
  runtime::label st_4;  // "Port No.:"
  runtime::dropdown ddlb_1;
  runtime::single_line_edit sle_2;  // the data to write
  runtime::group_box gb_1;          // "Scanning Mode"
  runtime::radio_button rb_2;       // "Read/Write"
  runtime::radio_button rb_1;       // "Read Only"
  runtime::button cb_5;             // "Read Data"
  runtime::button cb_4;             // "Write Data"
  runtime::dropdown ddlb_3;         // scan kind
  runtime::check_box cbx_3;         // "Beep"
  runtime::label st_1;              // "Select Page:"
  runtime::dropdown ddlb_4;         // pages "01" to "17"
  runtime::label st_5;              // "Separator(s):"
  runtime::dropdown ddlb_2;         // separators
  runtime::check_box cbx_1;         // "TimeStamp"
  runtime::check_box cbx_2;         // "Enter"
  runtime::button cb_1;             // "Open port" / "Close Port"
  runtime::button cb_3;             // "EXCEL Wedge" / "Stop"
  runtime::button cb_2;             // "Exit"
  runtime::multiline_edit mle_1;    // the log box

  runtime::object_ref<uo_time> iuo;  // the scan receiver

  // The tray icon's handle, 0 while there is none.
  std::int32_t hicon() const { return tray_.hicon(); }

  // Window events.  There is no close event: closing the window just ends
  // the program, with the port as it is.
  void open() override;
  void resize(unsigned long sizetype, int newwidth, int newheight) override;
  void mousemove(unsigned long flags, int xpos, int ypos) override;

  // Window functions.
  void wf_initcom();
  std::string wf_sencom(const std::string& as_str);
  std::string wf_getre();
  std::int16_t wf_test();
  std::int16_t wf_init();
  std::string uf_getgg() const;
  // Hex text to binary digits (link/hex.h).
  std::string wf_hextobin(const std::optional<std::string>& as_hex) const;
  bool addtotray();
  void removefromtray();

  // Control events.
  void cb_1_clicked();   // Open port / Close Port
  void cb_2_clicked();   // Exit
  void cb_3_clicked();   // EXCEL Wedge / Stop
  void cb_4_clicked();   // Write Data
  void cb_5_clicked();   // Read Data
  void rb_1_clicked();   // Read Only
  void rb_2_clicked();   // Read/Write
  void cbx_1_clicked();  // TimeStamp
  void cbx_2_clicked();  // Enter
  void cbx_3_clicked();  // Beep
  void ddlb_1_selectionchanged(int index);
  void ddlb_2_selectionchanged(int index);
  void ddlb_3_selectionchanged(int index);
  void ddlb_4_selectionchanged(int index);

 private:
  void connect_events();
  // wf_init's reading and showing of the reader's configuration.
  std::int16_t read_back_configuration();
  void open_port();
  void close_port();
  void return_from_tray();
  // Builds the scan configuration from the window's settings and sends it;
  // takes_mode: the scan kind also becomes il_mode.  False, after
  // "Connection Fail!", when the reader refused it or did not answer.
  bool send_scan_config(bool takes_mode);

  common::tray_functions tray_;
  // The number of the port that Open port opened, for its close.
  std::int32_t opened_com_ = 0;
  // Where Read Data and the receiver put their items.
  common::scan_output output_{mle_1, ib_read};
};

}  // namespace trpdemo
