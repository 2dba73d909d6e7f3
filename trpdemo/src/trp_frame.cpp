#include "trpdemo/trp_frame.h"

#include "link/hex.h"
#include "runtime/text.h"

namespace trpdemo {

std::string with_check(const std::string& text) {
  return text + reader_link::gf_inttohex(reader_link::gf_getxor(text));
}

std::string page_byte(const std::string& is_page) {
  return reader_link::gf_inttohex(runtime::to_integer(is_page));
}

std::string read_page_command(const std::string& is_page) {
  return with_check("0401" + page_byte(is_page));
}

std::string write_page_command(const std::string& is_page, const std::string& data_text) {
  return with_check("0309" + page_byte(is_page) + data_text);
}

}  // namespace trpdemo
