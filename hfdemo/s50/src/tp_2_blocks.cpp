// The read and write bands: Read Blocks and Write.
#include "common/data_check.h"
#include "common/result_lines.h"
#include "common/result_log.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/window_state.h"
#include "hfdemo/s50/block_commands.h"
#include "hfdemo/s50/tp_2.h"
#include "link/sendcom.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::s50 {
namespace {

constexpr std::size_t data_digits = 32;

std::string card_number(const std::string& reply_text) { return runtime::mid(reply_text, 9, 8); }

// Everything between the card number and the final check and end bytes.
std::string block_data(const std::string& reply_text) {
  return runtime::mid(reply_text, 17, static_cast<long>(reply_text.size()) - 20);
}

}  // namespace

void tp_2::cb_14_clicked() {
  const std::string command_text = read_blocks_text(mode_byte(rb_8.checked(), rb_6.checked()),
                                                    ddlb_5.text(), ddlb_4.text(), ddlb_6.text());
  const std::string reply_text = reader_link::gf_sendcom(app::gi_com, command_text);
  if (common::reply_succeeded(reply_text)) {
    services_.results.success(
        {"Card Number:" + card_number(reply_text), "Card Data:" + block_data(reply_text)},
        state_.ib_beep);
  } else {
    services_.results.failure(reply_text);
  }
}

void tp_2::cb_15_clicked() {
  const std::string write_data = runtime::trim(sle_10.text());
  if (!common::within_data_range(write_data, data_digits)) {
    runtime::messagebox("Information", "Error Write Data ！");
    return;
  }
  const std::string command_text =
      write_blocks_text(mode_byte(rb_12.checked(), rb_10.checked()), ddlb_8.text(), ddlb_7.text(),
                        ddlb_9.text(), write_data);
  const std::string reply_text = reader_link::gf_sendcom(app::gi_com, command_text);
  if (common::reply_succeeded(reply_text)) {
    services_.results.success({"Card Number:" + card_number(reply_text)});
  } else {
    services_.results.failure(reply_text);
  }
}

}  // namespace hfdemo::s50
