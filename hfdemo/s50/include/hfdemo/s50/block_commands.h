// The command texts of the page's two block commands: pure text work,
// apart from the controls that feed it.
#pragma once

#include <string>

namespace hfdemo::s50 {

// Two hex digits: the key digit (0 Key A, 1 Key B), then the request digit
// (0 Idle, 1 All).
std::string mode_byte(bool key_a, bool idle);

// "000A20", mode, block count, start block, the 12 key digits.  The count
// comes before the start.
std::string read_blocks_text(const std::string& mode, const std::string& count,
                             const std::string& start, const std::string& key);

// "001A21", mode, block count, start block, key, data.  The length byte
// stays 1A whatever the count: the command carries one block's data.
std::string write_blocks_text(const std::string& mode, const std::string& count,
                              const std::string& start, const std::string& key,
                              const std::string& data);

}  // namespace hfdemo::s50
