// trpdemo's separators and the forms its items take when they are logged.
#pragma once

#include <cstdint>
#include <string>

namespace common {

// The separator for a separator index (1 "," 2 "." 3 ":" 4 ";" 5 " "
// 6 "&" 7 CR); "" for any other index.  "&" stands for the Tab: typed, the
// keyboard wedge types it as the Tab key; logged, the first "&" of an item
// becomes one TAB character.
std::string separator_text(std::int16_t index);

// The item with its first "&", if any, replaced by one TAB character.  A
// later "&" (the separator after data that held one) stays.
std::string first_ampersand_as_tab(std::string item);

}  // namespace common
