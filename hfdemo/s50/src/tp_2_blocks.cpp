// The read and write bands: Read Blocks and Write.
#include "common/result_lines.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/s50/block_commands.h"
#include "hfdemo/s50/tp_2.h"
#include "link/sendcom.h"
#include "runtime/clock.h"
#include "runtime/message_box.h"
#include "runtime/sound.h"
#include "runtime/text.h"

namespace hfdemo::s50 {
namespace {

std::string card_number(const std::string& reply_text) { return runtime::mid(reply_text, 9, 8); }

// Everything between the card number and the final check and end bytes.
std::string block_data(const std::string& reply_text) {
  return runtime::mid(reply_text, 17, static_cast<long>(reply_text.size()) - 20);
}

}  // namespace

void tp_2::log_result(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) window_.mle_1.append_line(line);
  window_.mle_1.scroll_to_line(window_.mle_1.line_count());
}

void tp_2::cb_14_clicked() {
  const std::string command_text = read_blocks_text(mode_byte(rb_8.checked(), rb_6.checked()),
                                                    ddlb_5.text(), ddlb_4.text(), ddlb_6.text());
  const std::string reply_text = reader_link::gf_sendcom(app::gi_com, command_text);
  if (common::reply_succeeded(reply_text)) {
    if (window_.ib_beep) {
      // Played to its end before the lines appear; what either call
      // reports changes nothing.
      runtime::waveOutGetNumDevs();
      runtime::sndPlaySoundA("Beep.wav", 0);
    }
    log_result(common::success_lines(runtime::now_hms(), {"Card Number:" + card_number(reply_text),
                                                          "Card Data:" + block_data(reply_text)}));
  } else {
    log_result(common::failure_lines(runtime::now_hms(), reply_text));
  }
}

void tp_2::cb_15_clicked() {
  const std::string write_data = runtime::trim(sle_10.text());
  if (!write_data_accepted(write_data)) {
    runtime::messagebox("Information", "Error Write Data ！");
    return;
  }
  const std::string command_text =
      write_blocks_text(mode_byte(rb_12.checked(), rb_10.checked()), ddlb_8.text(), ddlb_7.text(),
                        ddlb_9.text(), write_data);
  const std::string reply_text = reader_link::gf_sendcom(app::gi_com, command_text);
  if (common::reply_succeeded(reply_text)) {
    log_result(
        common::success_lines(runtime::now_hms(), {"Card Number:" + card_number(reply_text)}));
  } else {
    log_result(common::failure_lines(runtime::now_hms(), reply_text));
  }
}

}  // namespace hfdemo::s50
