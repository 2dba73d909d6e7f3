#include "trpdemo/scan_splitter.h"

#include <utility>

namespace trpdemo {

std::vector<std::string> scan_splitter::feed(const std::string& received) {
  waiting_ += received;
  std::vector<std::string> scans;
  std::size_t from = 0;
  for (std::size_t end = waiting_.find("\r\n"); end != std::string::npos;
       end = waiting_.find("\r\n", from)) {
    scans.push_back(waiting_.substr(from, end - from));
    from = end + 2;
  }
  waiting_.erase(0, from);
  return scans;
}

std::optional<std::string> scan_splitter::flush() {
  if (waiting_.empty()) return std::nullopt;
  return std::exchange(waiting_, std::string());
}

}  // namespace trpdemo
