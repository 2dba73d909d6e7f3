// The window's controls, their places and starting states, and the wiring
// of their events.
#include "trpdemo/w_main.h"

#include "common/separators.h"

#include "runtime/layout_units.h"
#include "trpdemo/uo_time.h"

namespace trpdemo {
namespace {

using runtime::layout_rect;

void add_items(runtime::dropdown& list, std::initializer_list<const char*> items) {
  for (const char* item : items) list.add_item(item);
}

}  // namespace

w_main::w_main()
    : runtime::window(title, 2254, 1728),
      st_4(this, "st_4", "Port No.:", layout_rect{59, 56, 347, 52}),
      ddlb_1(this, "ddlb_1", layout_rect{549, 44, 695, 388}),
      sle_2(this, "sle_2", "", layout_rect{1280, 32, 914, 96}),
      gb_1(this, "gb_1", "Scanning Mode", layout_rect{37, 128, 1243, 288}),
      rb_2(gb_1, "rb_2", "Read/Write", layout_rect{73, 192, 457, 64}, true),
      rb_1(gb_1, "rb_1", "Read Only", layout_rect{73, 300, 457, 64}, false),
      cb_5(this, "cb_5", "Read Data", layout_rect{549, 172, 457, 92}),
      cb_4(this, "cb_4", "Write Data", layout_rect{1317, 172, 457, 92}),
      ddlb_3(this, "ddlb_3", layout_rect{549, 288, 695, 324}),
      cbx_3(this, "cbx_3", "Beep", layout_rect{73, 448, 238, 64}, true),
      st_1(this, "st_1", "Select Page:", layout_rect{439, 448, 457, 52}),
      ddlb_4(this, "ddlb_4", layout_rect{841, 432, 402, 324}),
      st_5(this, "st_5", "Separator(s):", layout_rect{59, 588, 457, 52}),
      ddlb_2(this, "ddlb_2", layout_rect{549, 576, 695, 324}),
      cbx_1(this, "cbx_1", "TimeStamp", layout_rect{549, 704, 402, 64}, true),
      cbx_2(this, "cbx_2", "Enter", layout_rect{987, 704, 274, 64}, true),
      cb_1(this, "cb_1", "Open port", layout_rect{37, 800, 366, 96}),
      cb_3(this, "cb_3", "EXCEL Wedge", layout_rect{494, 800, 416, 96}),
      cb_2(this, "cb_2", "Exit", layout_rect{965, 800, 311, 96}),
      mle_1(this, "mle_1", layout_rect{37, 928, 2158, 704}),
      tray_(handle(), icon_file, title) {
  add_items(ddlb_3, {"Button Scan", "Continuous Scan"});
  ddlb_3.setEnabled(false);
  for (int page = 1; page <= 17; ++page) {
    ddlb_4.add_item(std::string(page < 10 ? "0" : "") + std::to_string(page));
  }
  for (const char* item : common::separator_items) ddlb_2.add_item(item);
  cb_3.set_enabled(false);
  st_4.names(ddlb_1);
  st_1.names(ddlb_4);
  st_5.names(ddlb_2);
  connect_events();
}

w_main::~w_main() = default;

void w_main::connect_events() {
  cb_1.on_clicked([this] { cb_1_clicked(); });
  cb_2.on_clicked([this] { cb_2_clicked(); });
  cb_3.on_clicked([this] { cb_3_clicked(); });
  cb_4.on_clicked([this] { cb_4_clicked(); });
  cb_5.on_clicked([this] { cb_5_clicked(); });
  rb_1.on_clicked([this] { rb_1_clicked(); });
  rb_2.on_clicked([this] { rb_2_clicked(); });
  cbx_1.on_clicked([this] { cbx_1_clicked(); });
  cbx_2.on_clicked([this] { cbx_2_clicked(); });
  cbx_3.on_clicked([this] { cbx_3_clicked(); });
  ddlb_1.on_selectionchanged([this](int index) { ddlb_1_selectionchanged(index); });
  ddlb_2.on_selectionchanged([this](int index) { ddlb_2_selectionchanged(index); });
  ddlb_3.on_selectionchanged([this](int index) { ddlb_3_selectionchanged(index); });
  ddlb_4.on_selectionchanged([this](int index) { ddlb_4_selectionchanged(index); });
}

}  // namespace trpdemo
