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

// Hex text to binary digits, four per digit, most significant first: the
// upper-case digits only; any other character (lower case included) gives
// one blank.  Null or empty gives "0000".  Positions count in 16 bits, so
// only the first 32767 characters are converted.
std::string hex_to_bits(const std::optional<std::string>& as_hex);

// Binary digits to their value, most significant first, in double
// precision: characters other than "1" add nothing; null or empty gives 0.
double bits_value(const std::optional<std::string>& as_bin);

}  // namespace reader_link
