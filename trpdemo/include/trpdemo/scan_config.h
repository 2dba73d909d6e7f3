// The reader's one-byte scan configuration, most significant bit first:
// bit 7 beep, bit 6 Continuous Scan (1) or Button Scan (0), bit 5 scanning
// (1) or the Read/Write mode (0), bits 4-0 the page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace trpdemo {

// Binary digits to their value, in double precision as the window keeps
// it; characters other than "1" add nothing, null or empty gives 0.  The
// callers truncate it to a whole number.
double wf_bintoint(const std::optional<std::string>& as_bin);

inline constexpr const char* button_scan_text = "Button Scan";

struct scan_config_command {
  std::string command;  // "0501" + scan_config + check
  std::int32_t mode;    // the il_mode it stands for: 2 Button Scan, 3 Continuous Scan
};

// The command that puts the reader into scanning with the given beep, scan
// kind (the text of the scan kind list: exactly "Button Scan", or anything
// else for Continuous Scan) and page (is_page).  Every byte built here has
// the scanning bit set; the Read/Write mode has its own fixed command.
scan_config_command build_scan_config(bool beep, const std::string& scan_kind_text,
                                      const std::string& is_page);

}  // namespace trpdemo
