#include "hfdemo/s50/uo_time_zd.h"

#include <cmath>

#include "common/wedge_keys.h"
#include "hfdemo/app/configuration_frames.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "link/hex.h"
#include "runtime/clock.h"
#include "runtime/text.h"

namespace hfdemo::s50 {

uo_time_zd::uo_time_zd(app::w_main_jh& window) : window_(window) {}

void uo_time_zd::timer() {
  const std::int32_t n = reader_link::guo->u232_iqueue(app::gi_com);
  if (n <= 0) {
    frames_.take("");
    return;
  }
  const std::string h = app::hex_from_decimal_text(uf_getre(runtime::wrap16(n)));
  for (const std::string& frame : frames_.take(h)) {
    const std::string line = card_number_of_frame(frame) + uf_getgg() + runtime::now_hms_dmy();
    if (!window_.ib_hide) {
      window_.mle_1.append_line(line);
      window_.mle_1.scroll_to_line(window_.mle_1.line_count());
    } else {
      common::type_text(line);
      common::type_enter();
    }
  }
}

std::string uo_time_zd::uf_getre(std::int16_t al_len) {
  return app::read_reply_decimal_text(al_len);
}

std::string uo_time_zd::uf_inttohex(std::optional<std::int16_t> ai_int) {
  return reader_link::gf_inttohex(ai_int);
}

std::string uo_time_zd::uf_getgg() {
  switch (app::gi_index) {
    case 1: return ",";
    case 2: return ".";
    case 3: return ":";
    case 4: return ";";
    case 5: return " ";
    case 6: return "\t\t";
    case 7: return "\r";
    default: return "";
  }
}

std::string uo_time_zd::wf_hextobin(const std::optional<std::string>& as_hex) {
  return reader_link::hex_to_bits(as_hex);
}

std::uint32_t uo_time_zd::wf_bintoint(const std::optional<std::string>& as_bin) {
  // An unsigned long keeps the lowest 32 bits of a longer text.
  return static_cast<std::uint32_t>(std::fmod(reader_link::bits_value(as_bin), 4294967296.0));
}

}  // namespace hfdemo::s50
