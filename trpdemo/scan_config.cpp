/*
 * Assembles the scan configuration as eight binary digits, then converts them to a number and a
 * checked command.
 */
#include "trpdemo/scan_config.h"

#include <cmath>

#include "hfdemo/app/runtime/text.h"
#include "hfdemo/s50/hextobin.h"
#include "link/hex.h"
#include "trpdemo/trp_frame.h"

namespace trpdemo {

double wf_bintoint(const std::optional<std::string>& as_bin) {
  if (!as_bin || as_bin->empty()) return 0;
  const std::string& bits = *as_bin;
  double value = 0;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    // The last digit weighs 1, so "101" gives 4 + 1 = 5.
    if (bits[i] == '1') value += std::ldexp(1.0, static_cast<int>(bits.size() - 1 - i));
  }
  return value;
}

scan_config_command build_scan_config(bool beep, const std::string& scan_kind_text,
                                      const std::string& is_page) {
  std::string bits = beep ? "1" : "0";
  std::int32_t mode = 0;
  if (scan_kind_text == button_scan_text) {
    bits += "01";
    mode = 2;
  } else {
    bits += "11";
    mode = 3;
  }
  // The low five bits are the page: beep, Button Scan and page 03 give 1 01 00011, which is A3, so
  // the command is 0501A3A7.
  bits += runtime::right(hfdemo::s50::wf_hextobin(page_byte(is_page)), 5);
  const auto config = static_cast<std::int16_t>(std::trunc(wf_bintoint(bits)));
  return {with_check("0501" + reader_link::gf_inttohex(config)), mode};
}

}  // namespace trpdemo
