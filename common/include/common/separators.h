// The separators that automatic reading puts between a card number (or a
// scan) and its time stamp, chosen in the Separator(s) list by position.
#pragma once

#include <cstdint>
#include <string>

namespace common {

// The Separator(s) list, in the order that gives each item its index.
inline constexpr const char* separator_items[] = {
    "Comma(,)", "Period(.)", "Colon(:)", "Semi-Colon(;)", "Space", "Tab", "Enter"};

// The forms the "Tab" separator takes.
enum class tab_form {
  two_tabs,   // two TAB characters, logged as they are and typed as two Tab keys
  ampersand,  // "&", which the keyboard wedge types as the Tab key
};

// The separator for index 1 to 7 (1 "," 2 "." 3 ":" 4 ";" 5 " " 6 the tab
// in the form given, 7 CR, typed as Enter); "" for any other index.
std::string separator_text(std::int32_t index, tab_form tab);

// The item with its first "&", if any, replaced by one TAB character: how
// trpdemo logs its "&" separator.  A later "&" (the separator after data
// that held one) stays.
std::string first_ampersand_as_tab(std::string item);

}  // namespace common
