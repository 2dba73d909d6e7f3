#include "common/result_lines.h"

#include "link/errtext.h"
#include "runtime/text.h"

namespace common {

bool reply_succeeded(const std::string& reply_text) {
  return runtime::mid(reply_text, 7, 2) == "00";
}

std::vector<std::string> success_lines(const std::string& time_hms,
                                       const std::vector<std::string>& data_lines) {
  std::vector<std::string> lines{"Success..  " + time_hms};
  lines.insert(lines.end(), data_lines.begin(), data_lines.end());
  lines.emplace_back();
  return lines;
}

std::vector<std::string> failure_lines(const std::string& time_hms, const std::string& reply_text) {
  const std::string reason = reply_text == "-1"
                                 ? std::string("no data receive...")
                                 : reader_link::gf_geterrtext(runtime::mid(reply_text, 9, 2));
  return {"False    " + time_hms, reason, ""};
}

}  // namespace common
