#include "common/scan_output.h"

#include "common/wedge_keys.h"
#include "runtime/multiline_edit.h"

namespace common {

scan_output::scan_output(runtime::multiline_edit& log, const bool& typing)
    : log_(log), typing_(typing) {}

bool scan_output::typing() const { return typing_; }

void scan_output::put(const std::string& item, bool line_end,
                      const std::function<std::string(const std::string&)>& logged_form) {
  if (typing()) {
    type_text(item);
    if (line_end) type_enter();
    return;
  }
  log(logged_form ? logged_form(item) : item, line_end);
}

void scan_output::log(const std::string& item, bool line_end) {
  log_.append(line_end ? item + "\r\n" : item);
  log_.scroll_to_line(log_.line_count());
}

}  // namespace common
