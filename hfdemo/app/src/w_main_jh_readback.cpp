// The reader's configuration read-back after Open, the reply reader of the
// configuration commands, and the Beep box.
#include "hfdemo/app/configuration_frames.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/hf_line.h"
#include "link/line.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::app {
namespace {

constexpr const char* setting_on = "01";

}  // namespace

std::string w_main_jh::wf_getre(std::int16_t al_len) { return read_reply_decimal_text(al_len); }

void w_main_jh::wf_init() {
  // A reader in the Initiative or Keying mode may send a card the moment
  // the port opens: its frames are kept while the configuration is read
  // back, for the receiver that the read-back starts, and dropped when it
  // starts none.
  reader_link::collect_card_frames(true);
  read_back_configuration();
  if (!iuo_zd->running()) {
    reader_link::collect_card_frames(false);
    reader_link::forget_card_frames();
  }
}

void w_main_jh::read_back_configuration() {
  put_configuration_frame(read_configuration_frame);
  const std::int32_t n = wait_for_reply();
  // No answer: the screen keeps what it showed.
  if (n < 1) return;

  // Only the three setting bytes after the status and the reader's own
  // four bytes are looked at; a pair that a short reply lacks reads as off.
  const std::string reader_config =
      runtime::mid(reader_link::hex_from_decimal_text(wf_getre(runtime::wrap16(n))), 17, 6);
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
  if (read_acknowledgement()) {
    ib_beep = tp_1.cbx_1.checked();
    return;
  }
  runtime::messagebox("Error", "Command FAILURE....");
  tp_1.cbx_1.set_checked(ib_beep);
}

}  // namespace hfdemo::app
