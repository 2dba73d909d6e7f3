#include "common/scan_output.h"

#include "common/wedge_keys.h"
#include "runtime/multiline_edit.h"
#include "runtime/window.h"

namespace common {

scan_output::scan_output(runtime::multiline_edit& log, const bool& typing)
    : log_(log), typing_(typing) {}

// While one of the program's own windows has the focus (a message box that
// came up during wedge operation, say), keys would land in it: the result
// goes to the log instead, where nothing is lost and nothing is pressed.
bool scan_output::typing() const { return typing_ && !runtime::program_has_keyboard_focus(); }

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
