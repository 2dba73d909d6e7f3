// The page's create event, its start-up selections, the tag-type lists'
// events and the page's part in a change of tab page.
#include "hfdemo/iso15693/tp_3.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hfdemo/app/automatic_reading.h"
#include "hfdemo/iso15693/block_commands.h"

namespace hfdemo::iso15693 {
namespace {

using runtime::text_case;

constexpr text_case upper = text_case::upper;

}  // namespace

tp_3::tp_3(app::card_page_services& services)
    : ddlb_13(this, "ddlb_13", {165, 1372, 293, 356}),
      cb_7(this, "cb_7", "Excel Wedge", {1266, 1532, 416, 92}),
      cb_2(this, "cb_2", "Start", {1266, 1372, 416, 92}),
      st_3(this, "st_3", "Reading Interval(S)", {485, 1384, 731, 52}),
      st_51(this, "st_51", {0, 1288, 2615, 8}),
      sle_26(this, "sle_26", "", {165, 744, 677, 88}, 0, upper),
      st_50(this, "st_50", "Uid Information", {896, 756, 553, 52}),
      sle_25(this, "sle_25", "FFFFFFFF", {165, 1096, 494, 88}, 8, upper),
      st_49(this, "st_49", "Data Writing", {713, 1108, 489, 52}),
      cb_23(this, "cb_23", "Write", {1266, 988, 416, 92}),
      sle_24(this, "sle_24", "01", {165, 980, 165, 88}, 0, upper),
      st_48(this, "st_48", "Number of Blocks", {375, 988, 558, 52}),
      sle_23(this, "sle_23", "05", {165, 864, 165, 88}, 0, upper),
      st_47(this, "st_47", "Starting Adress", {384, 884, 494, 52}),
      ddlb_11(this, "ddlb_11", {165, 628, 329, 324}),
      st_46(this, "st_46", "Flag", {567, 636, 251, 52}),
      st_45(this, "st_45", {0, 572, 2615, 8}),
      sle_22(this, "sle_22", "FFFFFFFFFFFFFFFF", {165, 180, 677, 88}, 0, upper),
      st_44(this, "st_44", "Uid Information", {896, 200, 645, 52}),
      cb_22(this, "cb_22", "Read Blocks", {1266, 380, 416, 92}),
      sle_21(this, "sle_21", "05", {165, 444, 165, 88}, 2, upper),
      st_43(this, "st_43", "Number of Blocks", {384, 456, 585, 52}),
      sle_20(this, "sle_20", "01", {165, 316, 165, 88}, 2, upper),
      st_42(this, "st_42", "Starting Adress", {384, 328, 494, 52}),
      st_41(this, "st_41", "Flag", {567, 72, 238, 52}),
      ddlb_10(this, "ddlb_10", {128, 60, 347, 320}),
      services_(services),
      state_(services.state) {
  setObjectName(QStringLiteral("tp_3"));
  for (const char* item : flag_items) {
    ddlb_10.add_item(item);
    ddlb_11.add_item(item);
  }
  for (const char* item : app::reading_intervals) ddlb_13.add_item(item);
  // The UID boxes wait for the user to choose "Uid"; the block count of a
  // write is always one block.
  sle_22.setEnabled(false);
  sle_26.setEnabled(false);
  sle_24.setEnabled(false);
  st_41.names(ddlb_10);
  st_44.names(sle_22);
  st_42.names(sle_20);
  st_43.names(sle_21);
  st_46.names(ddlb_11);
  st_50.names(sle_26);
  st_47.names(sle_23);
  st_48.names(sle_24);
  st_49.names(sle_25);
  st_3.names(ddlb_13);
  set_tab_order();
  connect_events();
}

tp_3::~tp_3() = default;

void tp_3::set_tab_order() {
  // By tab value; controls that share a value follow one another from the
  // top of the page down.  Labels and rule lines take no focus.
  std::array<std::pair<int, QWidget*>, 14> order{{
      {80, &ddlb_10},
      {60, &sle_22},
      {90, &sle_20},
      {100, &sle_21},
      {80, &cb_22},
      {80, &ddlb_11},
      {80, &sle_26},
      {90, &sle_23},
      {90, &sle_24},
      {70, &sle_25},
      {100, &cb_23},
      {170, &ddlb_13},
      {140, &cb_2},
      {160, &cb_7},
  }};
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
  }
}

void tp_3::connect_events() {
  cb_22.on_clicked([this] { cb_22_clicked(); });
  cb_23.on_clicked([this] { cb_23_clicked(); });
  ddlb_10.on_selectionchanged([this](int index) { ddlb_10_selectionchanged(index); });
  ddlb_11.on_selectionchanged([this](int index) { ddlb_11_selectionchanged(index); });
  cb_2.on_clicked([this] { cb_2_clicked(); });
  cb_7.on_clicked([this] { cb_7_clicked(); });
}

void tp_3::select_startup_items() {
  ddlb_10.select_item(2);
  ddlb_11.select_item(2);
  ddlb_13.select_item(app::one_second_item);
}

void tp_3::end_automatic_reading() { app::show_polling_idle(cb_2, cb_22); }

void tp_3::ddlb_10_selectionchanged(int index) { sle_22.setEnabled(index == uid_item); }

void tp_3::ddlb_11_selectionchanged(int index) { sle_26.setEnabled(index == uid_item); }

}  // namespace hfdemo::iso15693
