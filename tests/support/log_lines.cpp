#include "tests/support/log_lines.h"

#include "tests/support/time_stamps.h"

namespace test_support {

std::vector<std::string> log_lines(const std::string& text) {
  const std::string marked = mark_times(text);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = marked.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(marked.substr(from, end - from));
  if (from < marked.size()) lines.push_back(marked.substr(from));
  return lines;
}

std::string scan_line(const std::string& card, const std::string& separator) {
  return card + separator + time_stamp_form;
}

}  // namespace test_support
