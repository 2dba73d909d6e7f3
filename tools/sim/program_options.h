// Command line of the reader-sim program.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sim/framer.h"

namespace sim {

struct program_options {
  family line_family = family::hf;
  bool card = true;
  int speed = 9600;
  int burst_bytes = 0;
  std::chrono::milliseconds burst_gap{0};
  std::chrono::milliseconds delay{5};
  // hf: card frames repeated this often while in a scan mode; 0 only on `card`.
  std::chrono::milliseconds repeat{2000};
  // trp: the continuous scan's period.
  std::chrono::milliseconds scan_every{1000};
  bool initiative = false;
  bool keying = false;
  bool beep = true;
  std::optional<std::uint8_t> scan_config;
  std::string port_file;
  bool keep_running = false;
  bool verbose = false;
};

extern const char kUsage[];

// std::nullopt and a message in `error` for a bad command line; `help` set
// for --help.
std::optional<program_options> parse_program_options(int argc, char** argv, std::string& error,
                                                     bool& help);

}  // namespace sim
