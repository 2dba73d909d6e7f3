// The card pages' check of the data to write.
#pragma once

#include <cstddef>
#include <string>

namespace common {

// Exactly digits characters that sort, byte by byte, between digits "0"
// and digits "F".  A range test on the whole text, not a test of each
// character: for eight digits "12345G78" passes, and goes out as it stands.
// Bytes compare by value, so no locale decides whether card data is in range.
bool within_data_range(const std::string& data, std::size_t digits);

}  // namespace common
