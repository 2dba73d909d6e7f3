#include "common/separators.h"

namespace common {

std::string separator_text(std::int32_t index, tab_form tab) {
  switch (index) {
    case 1: return ",";
    case 2: return ".";
    case 3: return ":";
    case 4: return ";";
    case 5: return " ";
    case 6: return tab == tab_form::two_tabs ? "\t\t" : "&";
    case 7: return "\r";
    default: return "";
  }
}

std::string first_ampersand_as_tab(std::string item) {
  if (const auto at = item.find('&'); at != std::string::npos) item[at] = '\t';
  return item;
}

}  // namespace common
