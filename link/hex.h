// Hex text and check-byte helpers with the 16-bit rules of the programs'
// integers.  An empty optional stands for a null argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace reader_link {

std::int16_t gf_hextoint(const std::optional<std::string>& as_hex);
std::string gf_inttohex(std::optional<std::int16_t> ai_int);
std::uint16_t gf_xor(std::uint16_t dataa, std::uint16_t datab);
std::int16_t gf_getxor(const std::optional<std::string>& as_hex);

}  // namespace reader_link
