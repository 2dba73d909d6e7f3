// Cuts what the scanning reader sends into scans.  The reader ends every
// scan with CR LF, but the receiver's ticks fall wherever they fall: one
// tick may bring two scans, and a scan may straddle two ticks.  So each
// scan ends at its own CR LF, and bytes that have no CR LF yet wait for the
// next tick; when that tick brings nothing more, or still no line end,
// they are a scan as they stand (a reader that never sends the line end
// still gets its data shown, and what waits never waits longer).  No scan
// holds more than max_scan_length characters: a longer run is cut into
// scans of that length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trpdemo {

class scan_splitter {
 public:
  // The longest scan: a transponder's page is 16 characters, so only a
  // reader that sends without line ends comes near it.
  static constexpr std::size_t max_scan_length = 1024;

  // One tick's bytes: the scans that they complete, in arrival order, each
  // without its CR LF (a scan of nothing but CR LF is the empty text).
  // What follows the last CR LF waits; a CR at the very end may still meet
  // its LF.  A rest that waited from the tick before and is still without
  // a line end is a scan now.
  std::vector<std::string> feed(const std::string& received);

  // For a tick that brought nothing: what waits, as it stands, and nothing
  // waits afterwards; no scan when nothing waited.
  std::optional<std::string> flush();

  const std::string& waiting() const { return waiting_; }

 private:
  static void add_scan(std::vector<std::string>& scans, std::string_view text);

  std::string waiting_;
};

}  // namespace trpdemo
