#include "common/separators.h"

namespace common {

std::string separator_text(std::int16_t index) {
  switch (index) {
    case 1: return ",";
    case 2: return ".";
    case 3: return ":";
    case 4: return ";";
    case 5: return " ";
    case 6: return "&";
    case 7: return "\r";
    default: return "";
  }
}

std::string first_ampersand_as_tab(std::string item) {
  if (const auto at = item.find('&'); at != std::string::npos) item[at] = '\t';
  return item;
}

}  // namespace common
