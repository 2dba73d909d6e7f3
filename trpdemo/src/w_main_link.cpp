// The command link to the transponder reader: send a frame, pause, read the
// reply back whole; the link test and the read-back of the reader's scan
// configuration after the port opens.
#include <cmath>

#include "common/separators.h"
#include "link/guo.h"
#include "link/hex.h"
#include "runtime/message_box.h"
#include "runtime/pause.h"
#include "runtime/text.h"
#include "trpdemo/globals.h"
#include "trpdemo/scan_config.h"
#include "trpdemo/trp_frame.h"
#include "trpdemo/uo_time.h"
#include "trpdemo/w_main.h"

namespace trpdemo {
namespace {

using reader_link::guo;

// The pause is a cap: it ends once the reply is in and the line is quiet.
constexpr double reply_pause_seconds = 1;

// The first look at the queue and this many more before the reply counts
// as missing.  The serial library turns a run of looks at an empty queue
// into one wait of about half a second, so they take a real time.
constexpr int extra_polls = 10000;

}  // namespace

std::string w_main::wf_sencom(const std::string& as_str) {
  if (as_str.empty()) return "";
  const long length = static_cast<long>(as_str.size());
  // A lone last digit goes out as a byte of its own.
  for (long i = 1; i <= length; i += 2) {
    guo->u232_putch(gi_com, reader_link::gf_hextoint(runtime::mid(as_str, i, 2)));
  }
  runtime::pause(reply_pause_seconds, [] { return static_cast<long>(guo->u232_iqueue(gi_com)); });
  return wf_getre();
}

std::string w_main::wf_getre() {
  std::int32_t count = guo->u232_iqueue(gi_com);
  // Any count but 0, an error included, ends the wait.
  for (int polls = 0; count == 0;) {
    if (++polls > extra_polls) return no_reply_marker;
    count = guo->u232_iqueue(gi_com);
  }
  std::string reply;
  for (std::int32_t b = guo->u232_getch(gi_com); b >= 0; b = guo->u232_getch(gi_com)) {
    reply += reader_link::gf_inttohex(static_cast<std::int16_t>(b));
  }
  // Whatever arrived after the loop above is dropped.
  guo->u232_read(gi_com, runtime::space(count), count);
  return reply;
}

std::int16_t w_main::wf_test() { return wf_sencom(test_command) == test_answer ? 1 : -1; }

std::int16_t w_main::wf_init() {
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

std::string w_main::uf_getgg() const { return common::separator_text(gi_index); }

}  // namespace trpdemo
