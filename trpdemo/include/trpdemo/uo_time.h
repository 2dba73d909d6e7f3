// The scan receiver: while the reader scans, it sends what it reads by
// itself; once a second this timing object takes it off the port, cuts it
// into scans and logs each, or types it into the focused window while the
// keyboard wedge is on.  (Not hfdemo's status-bar clock of the same name.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/timing.h"
#include "trpdemo/scan_splitter.h"

namespace common {
class scan_output;
}

namespace trpdemo {

struct window_state;

class uo_time : public runtime::timing {
 public:
  // state: the window's TimeStamp and Enter options; output: where the
  // items go, logged or typed as the wedge says.
  uo_time(const window_state& state, common::scan_output& output);

  void timer() override;

  // While it runs, the command link keeps the scan text it meets for it.
  void start(double seconds) override;
  // Stops the receiver.  What the link kept for it and bytes still waiting
  // for their line end meet no later tick of this run, so they are items
  // now, as they stand: the next run starts clean and never puts them in
  // front of its first scan.
  void stop() override;

  // Every byte waiting at the port as three decimal digits; al_len is the
  // count the port reported.
  std::string uf_getre(std::int16_t al_len);
  // The separator for gi_index.
  std::string uf_getgg() const;

  // One scan, its CR LF already gone: separator and time when ib_time,
  // then typed (and Enter when ib_enter) or logged.
  void scan_item(std::string item);

 private:
  // One tick's scans, each as scan_item makes it.
  void put_items(std::vector<std::string> items);

  const window_state& state_;
  common::scan_output& output_;
  scan_splitter scans_;
};

}  // namespace trpdemo
