// Read Blocks and Write.  Neither tests that the port is open: on a closed
// port the exchange finds no reply and the failure lines say so.
#include <string>
#include <vector>

#include "common/result_lines.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/iso15693/block_commands.h"
#include "hfdemo/iso15693/tp_3.h"
#include "link/sendcom.h"
#include "runtime/clock.h"
#include "runtime/message_box.h"
#include "runtime/sound.h"

namespace hfdemo::iso15693 {
namespace {

// Each line is appended on its own, then the last line is brought into view.
void log_result(runtime::multiline_edit& log, const std::vector<std::string>& lines) {
  for (const auto& line : lines) log.append_line(line);
  log.scroll_to_line(log.line_count());
}

}  // namespace

void tp_3::cb_22_clicked() {
  const std::string command =
      read_blocks_command(request_flag(ddlb_10.text()), sle_20.text(), sle_21.text());
  const std::string reply = reader_link::gf_sendcom(app::gi_com, command);
  if (common::reply_succeeded(reply)) {
    if (window_.ib_beep) {
      // The count is not used: with no device the sound is silent anyway.
      runtime::waveOutGetNumDevs();
      // Played to its end before the lines appear.
      runtime::sndPlaySoundA("Beep.wav", 0);
    }
    log_result(window_.mle_1, common::success_lines(runtime::now_hms(), read_data_lines(reply)));
  } else {
    log_result(window_.mle_1, common::failure_lines(runtime::now_hms(), reply));
  }
}

void tp_3::cb_23_clicked() {
  const std::string flag = request_flag(ddlb_11.text());
  const std::string start = sle_23.text();
  const std::string count = sle_24.text();
  const std::string data_text = sle_25.text();
  if (!write_data_acceptable(data_text)) {
    runtime::messagebox("Information", "Error Write Data ！");
    return;
  }
  const std::string reply =
      reader_link::gf_sendcom(app::gi_com, write_command(flag, start, count, data_text));
  if (common::reply_succeeded(reply)) {
    log_result(window_.mle_1, common::success_lines(runtime::now_hms(), {}));
  } else {
    log_result(window_.mle_1, common::failure_lines(runtime::now_hms(), reply));
  }
}

}  // namespace hfdemo::iso15693
