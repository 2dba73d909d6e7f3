// Hex text to binary digits, four per hex digit, most significant first.
// Shared with trpdemo, which builds and reads its scan configuration with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hfdemo::s50 {

// Upper-case hex digits only; any other character (lower case included)
// gives one blank.  Null or empty gives "0000".
std::string wf_hextobin(const std::optional<std::string>& as_hex);

// Binary digits to an unsigned number; characters other than "1" add
// nothing.  Nothing in hfdemo calls it.
std::uint32_t wf_bintoint(const std::optional<std::string>& as_bin);

}  // namespace hfdemo::s50
