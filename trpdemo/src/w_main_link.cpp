// The command link to the transponder reader: send a frame, pause, read the
// reply back whole; the link test and the read-back of the reader's scan
// configuration after the port opens.
#include <cmath>

#include "common/separators.h"
#include "link/hex.h"
#include "link/line.h"
#include "link/trp_line.h"
#include "runtime/message_box.h"
#include "runtime/text.h"
#include "trpdemo/globals.h"
#include "trpdemo/scan_config.h"
#include "trpdemo/trp_frame.h"
#include "trpdemo/uo_time.h"
#include "trpdemo/w_main.h"

namespace trpdemo {
namespace {

// The pause is a cap: it ends once the reply is in and the line is quiet.
constexpr double reply_pause_seconds = 1;

// The first look at the queue and this many more before the reply counts
// as missing.  The serial library turns a run of looks at an empty queue
// into one wait of about half a second, so they take a real time.
constexpr int extra_polls = 10000;

}  // namespace

std::string w_main::wf_sencom(const std::string& as_str) {
  if (as_str.empty()) return "";
  reader_link::put_hex_digits(gi_com, as_str);
  reader_link::pause_for_reply(gi_com, reply_pause_seconds);
  return wf_getre();
}

std::string w_main::wf_getre() {
  return reader_link::trp_read_reply(gi_com, extra_polls).value_or(no_reply_marker);
}

std::int16_t w_main::wf_test() { return wf_sencom(test_command) == test_answer ? 1 : -1; }

std::int16_t w_main::wf_init() {
  // A scanning reader may send a scan the moment the port opens: the text
  // is kept while the configuration is read back, for the receiver that
  // the read-back starts, and dropped when it starts none.
  reader_link::collect_scan_text(true);
  const std::int16_t result = read_back_configuration();
  if (!iuo->running()) {
    reader_link::collect_scan_text(false);
    reader_link::forget_scan_text();
  }
  return result;
}

std::int16_t w_main::read_back_configuration() {
  const std::string reply = wf_sencom(read_config_command);
  if (reply == no_reply_marker || reply == error_reply) {
    runtime::messagebox("Error", "Connection Fail!" + reply);
    return -1;
  }
  const std::string config = runtime::mid(reply, 5, 2);
  if (config.size() != 2) return -1;

  const std::string bits = wf_hextobin(config);
  auto page = static_cast<std::int32_t>(std::trunc(wf_bintoint(runtime::mid(bits, 4, 5))));
  if (page > 17) return -1;
  if (page == 0) page = 1;
  ddlb_4.select_item(page);
  is_page = runtime::format_digits(page, 2);

  if (runtime::mid(bits, 3, 1) == "0") {
    // Read/Write: the beep bit and the receiver are left as they are.
    rb_2.set_checked(true);
    il_mode = 1;
    ddlb_3.setEnabled(false);
    cb_5.set_enabled(true);
    return 1;
  }

  rb_1.set_checked(true);
  ddlb_3.setEnabled(true);
  cb_5.set_enabled(false);
  if (runtime::mid(bits, 2, 1) == "0") {
    il_mode = 2;
    ddlb_3.select_item(1);
  } else {
    il_mode = 3;
    ddlb_3.select_item(2);
  }
  if (runtime::mid(bits, 1, 1) == "0") {
    cbx_3.set_checked(false);
    ib_beep = false;
  } else {
    cbx_3.set_checked(true);
    ib_beep = true;
  }
  iuo->start(1.0);
  cb_3.set_enabled(true);
  return 1;
}

std::string w_main::wf_hextobin(const std::optional<std::string>& as_hex) const {
  return reader_link::hex_to_bits(as_hex);
}

std::string w_main::uf_getgg() const {
  return common::separator_text(gi_index, common::tab_form::ampersand);
}

}  // namespace trpdemo
