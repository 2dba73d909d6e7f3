/*
 * Splits a text at each CR LF; a lone CR or LF stays inside its piece.
 */
#include "tests/support/log_lines.h"

namespace test_support {

std::vector<std::string> crlf_pieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  // "a\r\nb\r\n" gives "a", "b" and, after the loop, "".
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    pieces.push_back(text.substr(from, end - from));
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace test_support
