// The log box's text as its line ends (CR LF) divide it.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// Every piece is kept: a text that ends in CR LF has an empty last piece,
// and the empty text is one empty piece.
std::vector<std::string> crlf_pieces(const std::string& text);

}  // namespace test_support
