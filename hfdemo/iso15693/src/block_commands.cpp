#include "hfdemo/iso15693/block_commands.h"

#include "runtime/text.h"

namespace hfdemo::iso15693 {

std::string request_flag(const std::string& list_text) {
  return list_text == "Philips" ? "02" : "42";
}

std::string read_blocks_command(const std::string& flag, const std::string& start,
                                const std::string& count) {
  return "000411" + flag + start + count;
}

std::string write_command(const std::string& flag, const std::string& start,
                          const std::string& count, const std::string& data) {
  return "000812" + flag + start + count + data;
}

std::vector<std::string> read_data_lines(const std::string& reply_text) {
  const long length = static_cast<long>(reply_text.size());
  // A reply shorter than 14 characters hands mid a negative length, which
  // gives the empty text.
  return {"Flag:" + runtime::mid(reply_text, 9, 2),
          "Card Number:" + runtime::mid(reply_text, 11, length - 14)};
}

}  // namespace hfdemo::iso15693
