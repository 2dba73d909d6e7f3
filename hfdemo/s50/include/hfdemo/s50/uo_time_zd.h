// The receiver of the card frames that the reader sends by itself in the
// Initiative and Keying scan modes: each tick empties the port and logs,
// or types, one line for each whole frame, those that the program's reply
// readers met first (link/hf_line.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/timing.h"

namespace common {
class scan_output;
}

namespace hfdemo::s50 {

class uo_time_zd : public runtime::timing {
 public:
  // output: where the lines go (logged, or typed in wedge operation).
  explicit uo_time_zd(common::scan_output& output);

  void timer() override;
  // While it runs, the reply readers keep the card frames they meet for it;
  // stopping it logs (or types) those at once.
  void start(double seconds) override;
  void stop() override;

  // Every waiting byte as three decimal digits each, as the window's
  // wf_getre reads them; the bytes stay with the line for the tick.
  std::string uf_getre(std::int16_t al_len);
  std::string uf_inttohex(std::optional<std::int16_t> ai_int);
  // The separator for gi_index; the tab choice is two TAB characters,
  // logged or typed alike.
  std::string uf_getgg();
  std::string wf_hextobin(const std::optional<std::string>& as_hex);
  std::uint32_t wf_bintoint(const std::optional<std::string>& as_bin);

 private:
  void put_lines(bool brought_nothing);

  common::scan_output& output_;
};

}  // namespace hfdemo::s50
