#include "trpdemo/scan_splitter.h"

#include <algorithm>
#include <utility>

namespace trpdemo {

void scan_splitter::add_scan(std::vector<std::string>& scans, std::string_view text) {
  do {
    scans.emplace_back(text.substr(0, max_scan_length));
    text.remove_prefix(std::min(text.size(), max_scan_length));
  } while (!text.empty());
}

std::vector<std::string> scan_splitter::feed(const std::string& received) {
  const bool held = !waiting_.empty();
  waiting_ += received;
  std::vector<std::string> scans;
  std::size_t from = 0;
  for (std::size_t end = waiting_.find("\r\n"); end != std::string::npos;
       end = waiting_.find("\r\n", from)) {
    add_scan(scans, std::string_view(waiting_).substr(from, end - from));
    from = end + 2;
  }
  waiting_.erase(0, from);
  // A rest held from the tick before that still found no line end has
  // waited long enough: it is a scan as it stands.  Nor does a rest grow
  // past the longest scan.
  if (held && from == 0) {
    add_scan(scans, std::exchange(waiting_, std::string()));
  } else if (waiting_.size() > max_scan_length) {
    const std::size_t whole = waiting_.size() - waiting_.size() % max_scan_length;
    add_scan(scans, std::string_view(waiting_).substr(0, whole));
    waiting_.erase(0, whole);
  }
  return scans;
}

std::optional<std::string> scan_splitter::flush() {
  if (waiting_.empty()) return std::nullopt;
  return std::exchange(waiting_, std::string());
}

}  // namespace trpdemo
