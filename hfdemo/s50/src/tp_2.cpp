// The page's create event: its controls, their items and the event wiring.
#include "hfdemo/s50/tp_2.h"

#include "hfdemo/app/automatic_reading.h"
#include "hfdemo/app/window_state.h"

namespace hfdemo::s50 {
namespace {

// Two upper-case hex digits for each of the card's 64 blocks.
void add_block_numbers(runtime::dropdown& list) {
  static constexpr char digits[] = "0123456789ABCDEF";
  for (int block = 0; block < 64; ++block) {
    list.add_item({digits[block / 16], digits[block % 16]});
  }
}

void add_block_counts(runtime::dropdown& list) {
  for (const char* count : {"01", "02", "03", "04"}) list.add_item(count);
}

// The card family's published application-directory keys A and B, then
// its factory transport key.
void add_keys(runtime::dropdown& list) {
  for (const char* key : {"A0A1A2A3A4A5", "B0B1B2B3B4B5", "FFFFFFFFFFFF"}) list.add_item(key);
}

constexpr int transport_key_item = 3;
constexpr int data_digits = 32;

}  // namespace

// Positions in layout units inside the page (1719 x 1804).  A list's
// height is that of its opened list.
tp_2::tp_2(app::card_page_services& services)
    : gb_6(this, "gb_6", "", {37, 16, 750, 150}),
      rb_6(gb_6, "rb_6", "Idle", {110, 68, 300, 64}, true),
      rb_7(gb_6, "rb_7", "All", {440, 68, 300, 64}, false),
      gb_7(this, "gb_7", "", {860, 16, 750, 150}),
      rb_8(gb_7, "rb_8", "Key A", {933, 68, 300, 64}, true),
      rb_9(gb_7, "rb_9", "Key B", {1263, 68, 300, 64}, false),
      ddlb_4(this, "ddlb_4", {37, 196, 320, 600}),
      st_17(this, "st_17", "Starting Adress", {393, 208, 700, 64}),
      ddlb_5(this, "ddlb_5", {37, 300, 320, 420}),
      st_18(this, "st_18", "Number of Blocks", {393, 312, 700, 64}),
      ddlb_6(this, "ddlb_6", {37, 404, 640, 420}),
      st_19(this, "st_19", "Block Key", {713, 416, 400, 64}),
      cb_14(this, "cb_14", "Read Blocks", {1185, 192, 425, 92}),
      st_20(this, "st_20", {0, 520, 1719, 8}),
      gb_10(this, "gb_10", "", {37, 548, 750, 150}),
      rb_10(gb_10, "rb_10", "Idle", {110, 600, 300, 64}, true),
      rb_11(gb_10, "rb_11", "All", {440, 600, 300, 64}, false),
      gb_11(this, "gb_11", "", {860, 548, 750, 150}),
      rb_12(gb_11, "rb_12", "Key A", {933, 600, 300, 64}, true),
      rb_13(gb_11, "rb_13", "Key B", {1263, 600, 300, 64}, false),
      ddlb_7(this, "ddlb_7", {37, 728, 320, 600}),
      st_21(this, "st_21", "Starting Adress", {393, 740, 700, 64}),
      ddlb_8(this, "ddlb_8", {37, 832, 320, 420}),
      st_22(this, "st_22", "Number of Blocks", {393, 844, 700, 64}),
      ddlb_9(this, "ddlb_9", {37, 936, 640, 420}),
      st_23(this, "st_23", "Block Key", {713, 948, 400, 64}),
      sle_10(this, "sle_10", std::string(data_digits, 'F'), {37, 1040, 1260, 88}, data_digits,
             runtime::text_case::upper),
      st_24(this, "st_24", "Data Writing", {1320, 1052, 390, 64}),
      cb_15(this, "cb_15", "Write", {1185, 724, 425, 92}),
      st_25(this, "st_25", {0, 1160, 1719, 8}),
      gb_2(this, "gb_2", "Scan Mode", {37, 1192, 1645, 190}),
      rb_1(gb_2, "rb_1", "Passive ", {110, 1292, 420, 64}, true),
      rb_2(gb_2, "rb_2", "Initiative ", {640, 1292, 420, 64}, false),
      rb_3(gb_2, "rb_3", "Keying ", {1170, 1292, 420, 64}, false),
      ddlb_12(this, "ddlb_12", {37, 1420, 320, 600}),
      st_4(this, "st_4", "Reading Interval(S)", {393, 1432, 700, 64}),
      cb_3(this, "cb_3", "Start", {1185, 1416, 425, 92}),
      cb_6(this, "cb_6", "Excel Wedge", {1185, 1536, 425, 92}),
      services_(services),
      state_(services.state) {
  setObjectName(QStringLiteral("tp_2"));
  add_block_numbers(ddlb_4);
  add_block_counts(ddlb_5);
  add_keys(ddlb_6);
  add_block_numbers(ddlb_7);
  add_block_counts(ddlb_8);
  add_keys(ddlb_9);
  for (const char* seconds : app::reading_intervals) ddlb_12.add_item(seconds);
  st_17.names(ddlb_4);
  st_18.names(ddlb_5);
  st_19.names(ddlb_6);
  st_21.names(ddlb_7);
  st_22.names(ddlb_8);
  st_23.names(ddlb_9);
  st_24.names(sle_10);
  st_4.names(ddlb_12);
  connect_events();
}

tp_2::~tp_2() = default;

void tp_2::connect_events() {
  cb_14.on_clicked([this] { cb_14_clicked(); });
  cb_15.on_clicked([this] { cb_15_clicked(); });
  rb_1.on_clicked([this] { rb_1_clicked(); });
  rb_2.on_clicked([this] { rb_2_clicked(); });
  rb_3.on_clicked([this] { rb_3_clicked(); });
  cb_3.on_clicked([this] { cb_3_clicked(); });
  cb_6.on_clicked([this] { cb_6_clicked(); });
}

void tp_2::select_startup_items() {
  ddlb_4.select_item(1);
  ddlb_5.select_item(1);
  ddlb_6.select_item(transport_key_item);
  ddlb_7.select_item(1);
  ddlb_8.select_item(1);
  ddlb_9.select_item(transport_key_item);
  ddlb_12.select_item(app::one_second_item);
}

void tp_2::end_automatic_reading() { app::show_polling_idle(cb_3, cb_14); }

void tp_2::check_scan_mode(std::int32_t mode) {
  switch (mode) {
    case 1: rb_1.set_checked(true); break;
    case 2: rb_2.set_checked(true); break;
    case 3: rb_3.set_checked(true); break;
    default: break;
  }
}

}  // namespace hfdemo::s50
