// Byte strings as the simulated readers see them, and the few helpers that
// tests need to write frames by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

using frame = std::vector<std::uint8_t>;

// "02 00 02 00 80 82 03", "02000200808203" or "02:00" all give the same
// bytes: anything that is not a hex digit separates nothing and is skipped,
// and a last lone digit is dropped, so a typo shows up as a missing byte
// rather than as a shifted frame.
frame hex(std::string_view text);

// Upper case, two digits a byte, no blanks: the form the programs log.
std::string to_hex(const frame& bytes);

// The same with a blank between bytes, for people reading a trace.
std::string to_spaced_hex(const frame& bytes);

std::uint8_t xor_of(const frame& bytes);
std::uint8_t xor_of(const std::uint8_t* begin, const std::uint8_t* end);
std::uint8_t xor_of(std::initializer_list<std::uint8_t> bytes);

// 02, address 00, length 1 + data, status or command, data, check, 03.
frame hf_frame(std::uint8_t status_or_command, const frame& data = {});

// command, length, data, check: the transponder reader's frame.
frame trp_frame(std::uint8_t command, const frame& data = {});

}  // namespace sim
