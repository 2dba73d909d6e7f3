#include "hfdemo/s50/block_commands.h"

namespace hfdemo::s50 {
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

}  // namespace hfdemo::s50
