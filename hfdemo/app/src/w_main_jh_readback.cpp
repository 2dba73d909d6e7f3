// The reader's configuration read-back after Open, the reply reader of the
// configuration commands, and the Beep box; with them the steps that every
// configuration command shares (configuration_frames.h).
#include "hfdemo/app/configuration_frames.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "link/hex.h"
#include "runtime/message_box.h"
#include "runtime/pause.h"
#include "runtime/text.h"

namespace hfdemo::app {
namespace {

// hfdemo's pause argument, the same cap as after every command frame: the
// pause ends sooner once the reply is in.
constexpr double reply_pause_seconds = 0.5;

// The receiver ticks at this interval in Initiative and Keying.
constexpr double receiver_interval_seconds = 0.5;

constexpr const char* read_configuration_frame = "020001838203";
constexpr const char* initiative_off_frame = "0200020F020F03";
constexpr const char* beep_on_frame = "0200020E010D03";
constexpr const char* beep_off_frame = "0200020E020E03";

constexpr const char* setting_on = "01";

}  // namespace

void put_configuration_frame(const std::string& frame_hex) {
  for (std::size_t i = 0; i + 1 < frame_hex.size(); i += 2) {
    reader_link::guo->u232_putch(gi_com, reader_link::gf_hextoint(frame_hex.substr(i, 2)));
  }
}

std::int32_t wait_for_reply() {
  runtime::pause(reply_pause_seconds, [] { return reader_link::guo->u232_iqueue(gi_com); });
  return reader_link::guo->u232_iqueue(gi_com);
}

std::string read_reply_decimal_text(std::int16_t al_len) {
  if (al_len < 1) return "";
  std::string digits;
  for (std::int32_t b = reader_link::guo->u232_getch(gi_com); b >= 0;
       b = reader_link::guo->u232_getch(gi_com)) {
    digits += runtime::format_digits(b, 3);
  }
  reader_link::guo->u232_read(gi_com, runtime::space(al_len), al_len);
  return digits;
}

std::string hex_from_decimal_text(const std::string& decimal_text) {
  std::string hex;
  for (std::size_t i = 1; i <= decimal_text.size(); i += 3) {
    const long value = runtime::to_long(runtime::mid(decimal_text, static_cast<long>(i), 3));
    hex += reader_link::gf_inttohex(runtime::wrap16(value));
  }
  return hex;
}

bool read_acknowledgement(w_main_jh& window) {
  const std::int32_t n = wait_for_reply();
  if (n < 1) return false;
  return hex_from_decimal_text(window.wf_getre(runtime::wrap16(n))) == acknowledgement;
}

std::string w_main_jh::wf_getre(std::int16_t al_len) { return read_reply_decimal_text(al_len); }

void w_main_jh::wf_init() {
  put_configuration_frame(read_configuration_frame);
  const std::int32_t n = wait_for_reply();
  // No answer: the screen keeps what it showed.
  if (n < 1) return;

  // Only the three setting bytes after the status and the reader's own
  // four bytes are looked at; a pair that a short reply lacks reads as off.
  const std::string reader_config =
      runtime::mid(hex_from_decimal_text(wf_getre(runtime::wrap16(n))), 17, 6);
  const bool initiative = runtime::mid(reader_config, 1, 2) == setting_on;
  const bool keying = runtime::mid(reader_config, 3, 2) == setting_on;
  const bool beep = runtime::mid(reader_config, 5, 2) == setting_on;

  // Checking a box or button from here runs none of its events, so no
  // beep or mode command goes out but the one below.
  tp_1.cbx_1.set_checked(beep);
  ib_beep = beep;

  if (initiative) {
    tp_2->check_scan_mode(2);
    il_mode = 2;
    iuo_zd->start(receiver_interval_seconds);
  } else {
    tp_2->check_scan_mode(1);
    il_mode = 1;
  }

  if (keying) {
    // The reader reports both modes on: Keying wins, and Initiative is
    // switched off; its reply is not judged.
    if (initiative) {
      put_configuration_frame(initiative_off_frame);
      wf_getre(runtime::wrap16(wait_for_reply()));
    }
    tp_2->check_scan_mode(3);
    il_mode = 3;
    ib_key = true;
    iuo_zd->start(receiver_interval_seconds);
  }
}

void w_main_jh::cbx_1_clicked() {
  put_configuration_frame(tp_1.cbx_1.checked() ? beep_on_frame : beep_off_frame);
  if (read_acknowledgement(*this)) {
    ib_beep = tp_1.cbx_1.checked();
    return;
  }
  runtime::messagebox("Error", "Command FAILURE....");
  tp_1.cbx_1.set_checked(ib_beep);
}

}  // namespace hfdemo::app
