// Cuts what the scanning reader sends into scans.  The reader ends every
// scan with CR LF, but the receiver's ticks fall wherever they fall: one
// tick may bring two scans, and a scan may straddle two ticks.  So each
// scan ends at its own CR LF, and bytes that have no CR LF yet wait for the
// next tick; when a tick brings nothing more, they are a scan as they stand
// (a reader that never sends the line end still gets its data shown).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trpdemo {

class scan_splitter {
 public:
  // The scans that received completes, in arrival order, each without its
  // CR LF (a scan of nothing but CR LF is the empty text).  What follows
  // the last CR LF waits; a CR at the very end may still meet its LF.
  std::vector<std::string> feed(const std::string& received);

  // For a tick that brought nothing: what waits, as it stands, and nothing
  // waits afterwards; no scan when nothing waited.
  std::optional<std::string> flush();

  const std::string& waiting() const { return waiting_; }

 private:
  std::string waiting_;
};

}  // namespace trpdemo
