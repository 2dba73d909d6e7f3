// Read Blocks and Write.  Neither tests that the port is open: on a closed
// port the exchange finds no reply and the failure lines say so.
#include <string>

#include "common/data_check.h"
#include "common/result_lines.h"
#include "common/result_log.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/window_state.h"
#include "hfdemo/iso15693/block_commands.h"
#include "hfdemo/iso15693/tp_3.h"
#include "link/sendcom.h"
#include "runtime/message_box.h"

namespace hfdemo::iso15693 {
namespace {

constexpr std::size_t data_digits = 8;

}  // namespace

void tp_3::cb_22_clicked() {
  const std::string command =
      read_blocks_command(request_flag(ddlb_10.text()), sle_20.text(), sle_21.text());
  const std::string reply = reader_link::gf_sendcom(app::gi_com, command);
  if (common::reply_succeeded(reply)) {
    services_.results.success(read_data_lines(reply), state_.ib_beep);
  } else {
    services_.results.failure(reply);
  }
}

void tp_3::cb_23_clicked() {
  const std::string flag = request_flag(ddlb_11.text());
  const std::string start = sle_23.text();
  const std::string count = sle_24.text();
  const std::string data_text = sle_25.text();
  if (!common::within_data_range(data_text, data_digits)) {
    runtime::messagebox("Information", "Error Write Data ！");
    return;
  }
  const std::string reply =
      reader_link::gf_sendcom(app::gi_com, write_command(flag, start, count, data_text));
  if (common::reply_succeeded(reply)) {
    services_.results.success({});
  } else {
    services_.results.failure(reply);
  }
}

}  // namespace hfdemo::iso15693
