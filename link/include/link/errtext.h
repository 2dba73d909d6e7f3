// The reader's error texts.
#pragma once

#include <optional>
#include <string>

namespace reader_link {

// The message for an error_code (two upper-case hex digits), "" for a code
// without one, for the empty text and for null.
std::string gf_geterrtext(const std::optional<std::string>& as_hex);

}  // namespace reader_link
