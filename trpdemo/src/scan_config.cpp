#include "trpdemo/scan_config.h"

#include <cmath>

#include "link/hex.h"
#include "runtime/text.h"
#include "trpdemo/trp_frame.h"

namespace trpdemo {

double wf_bintoint(const std::optional<std::string>& as_bin) {
  return reader_link::bits_value(as_bin);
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
  bits += runtime::right(reader_link::hex_to_bits(page_byte(is_page)), 5);
  const auto config = static_cast<std::int16_t>(std::trunc(wf_bintoint(bits)));
  return {with_check("0501" + reader_link::gf_inttohex(config)), mode};
}

}  // namespace trpdemo
