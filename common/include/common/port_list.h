// The Port list: filled from the registry's serial ports, and the rule that
// turns the chosen port's text into its number.  trpdemo fills its own
// window's list with the same function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {
class dropdown;
struct registry_value;
}  // namespace runtime

namespace common {

// Appends, in the registry's order, every serial-port value whose data
// begins with "COM" in any case.  A key that cannot be read leaves the list
// as it was; no message in any case.
void wf_initcom(runtime::dropdown& list);

// The filter of wf_initcom over values already read: each value's data is
// appended unchanged when its first three characters, upper-cased, are
// "COM"; other values are skipped.
void fill_port_list(runtime::dropdown& list, const std::vector<runtime::registry_value>& values);

// The digits after "COM": the text trimmed of blanks, from its fourth
// character on, as a 16-bit number; 0 when that is no number.
std::int32_t port_number_from_text(const std::string& port_text);

}  // namespace common
