#include "hfdemo/s50/block_commands.h"

#include <algorithm>

namespace hfdemo::s50 {
namespace {

constexpr std::size_t data_digits = 32;

// Whole texts compared by byte value: no locale's collation decides
// whether card data is in range.
int compare_bytes(const std::string& a, const std::string& b) {
  const auto byte_less = [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byte_less)) return -1;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byte_less)) return 1;
  return 0;
}

}  // namespace

std::string mode_byte(bool key_a, bool idle) {
  return std::string(key_a ? "0" : "1") + (idle ? "0" : "1");
}

std::string read_blocks_text(const std::string& mode, const std::string& count,
                             const std::string& start, const std::string& key) {
  return "000A20" + mode + count + start + key;
}

std::string write_blocks_text(const std::string& mode, const std::string& count,
                              const std::string& start, const std::string& key,
                              const std::string& data) {
  return "001A21" + mode + count + start + key + data;
}

bool write_data_accepted(const std::string& trimmed_data) {
  if (trimmed_data.size() != data_digits) return false;
  if (compare_bytes(trimmed_data, std::string(data_digits, '0')) < 0) return false;
  if (compare_bytes(trimmed_data, std::string(data_digits, 'F')) > 0) return false;
  return true;
}

}  // namespace hfdemo::s50
