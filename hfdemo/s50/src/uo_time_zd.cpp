#include "hfdemo/s50/uo_time_zd.h"

#include "hfdemo/s50/card_frame.h"

#include <cmath>

#include "common/scan_output.h"
#include "common/separators.h"
#include "hfdemo/app/globals.h"
#include "link/guo.h"
#include "link/hex.h"
#include "link/hf_line.h"
#include "link/line.h"
#include "runtime/clock.h"
#include "runtime/text.h"

namespace hfdemo::s50 {

uo_time_zd::uo_time_zd(common::scan_output& output) : output_(output) {}

void uo_time_zd::timer() {
  const std::int32_t n = reader_link::guo->u232_iqueue(app::gi_com);
  if (n > 0) uf_getre(runtime::wrap16(n));
  put_lines(n <= 0);
}

void uo_time_zd::start(double seconds) {
  reader_link::collect_card_frames(true);
  timing::start(seconds);
}

void uo_time_zd::stop() {
  timing::stop();
  reader_link::collect_card_frames(false);
  put_lines(false);
}

void uo_time_zd::put_lines(bool brought_nothing) {
  std::vector<std::string> lines;
  for (const std::string& frame : reader_link::take_card_frames(brought_nothing)) {
    lines.push_back(card_number_of_frame(reader_link::hex_text(frame)) + uf_getgg() +
                    runtime::now_hms_dmy());
  }
  output_.put_all(lines, true);
}

std::string uo_time_zd::uf_getre(std::int16_t al_len) {
  return reader_link::hf_receive(app::gi_com, al_len);
}

std::string uo_time_zd::uf_inttohex(std::optional<std::int16_t> ai_int) {
  return reader_link::gf_inttohex(ai_int);
}

// The tab choice is two TAB characters, logged or typed alike.
std::string uo_time_zd::uf_getgg() {
  return common::separator_text(app::gi_index, common::tab_form::two_tabs);
}

std::string uo_time_zd::wf_hextobin(const std::optional<std::string>& as_hex) {
  return reader_link::hex_to_bits(as_hex);
}

std::uint32_t uo_time_zd::wf_bintoint(const std::optional<std::string>& as_bin) {
  // An unsigned long keeps the lowest 32 bits of a longer text.
  return static_cast<std::uint32_t>(std::fmod(reader_link::bits_value(as_bin), 4294967296.0));
}

}  // namespace hfdemo::s50
