// The ISO 15693 page's block commands as texts: the request flag that the
// tag-type lists give, the command texts of Read Blocks and Write, and the
// data lines of a successful read.  The page's fields go into the texts as
// typed: the reader, not the page, judges their form.
#pragma once

#include <string>
#include <vector>

namespace hfdemo::iso15693 {

// The tag-type lists' items, in their stored order.
inline constexpr const char* flag_items[] = {"TI", "Philips", "Uid", "Other"};
// The item that enables the UID box beside its list.
inline constexpr int uid_item = 3;

// "02" (high data rate) for "Philips"; "42" (high data rate and the option
// bit) for every other text, "Uid" included: the page never addresses a tag
// by its UID, so the address bit is never set.
std::string request_flag(const std::string& list_text);

// "000411" + flag + start + count; the length byte stays 04 whatever the
// fields hold.
std::string read_blocks_command(const std::string& flag, const std::string& start,
                                const std::string& count);

// "000812" + flag + start + count + data; the length byte stays 08.
std::string write_command(const std::string& flag, const std::string& start,
                          const std::string& count, const std::string& data);

// "Flag:" + the byte after the status, "Card Number:" + the block data
// (everything up to the check byte and the end byte).
std::vector<std::string> read_data_lines(const std::string& reply_text);

}  // namespace hfdemo::iso15693
