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

void scan_output::put(const std::string& item, bool line_end, const form& logged_form) {
  put_all({item}, line_end, logged_form);
}

void scan_output::put_all(const std::vector<std::string>& items, bool line_end,
                          const form& logged_form) {
  if (items.empty()) return;
  if (!typing()) {
    append_logged(items, line_end, logged_form);
    return;
  }
  std::size_t keys = 0;
  auto item = items.begin();
  for (; item != items.end(); ++item) {
    const std::size_t cost = item->size() + (line_end ? 1 : 0);
    if (keys > 0 && keys + cost > max_typed_keys) break;
    type_text(*item);
    if (line_end) type_enter();
    keys += cost;
  }
  if (item != items.end()) append_logged({item, items.end()}, line_end, logged_form);
}

void scan_output::log(const std::string& item, bool line_end) {
  append_logged({item}, line_end, {});
}

std::size_t scan_output::last_line_length() const {
  const std::string& text = log_.text();
  const std::size_t end = text.rfind("\r\n");
  return end == std::string::npos ? text.size() : text.size() - end - 2;
}

void scan_output::append_logged(const std::vector<std::string>& items, bool line_end,
                                const form& logged_form) {
  std::string text;
  std::size_t line = last_line_length();
  for (const std::string& item : items) {
    const std::string logged = logged_form ? logged_form(item) : item;
    if (!line_end && line > 0 && line + logged.size() > max_log_line) {
      text += "\r\n";
      line = 0;
    }
    text += logged;
    if (line_end) text += "\r\n";
    line = line_end ? 0 : line + logged.size();
  }
  log_.append(text);
  log_.scroll_to_line(log_.line_count());
}

}  // namespace common
