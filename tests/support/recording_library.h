// The recording serial library in the real one's place, and its log as
// lines, one call each ("sio_open(5)", "sio_putch(5,2)").  Header-only: a
// test that includes it links recording_api232 itself, which tests against
// the real library must not do (the two export the same entry names).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/serial_library.h"
#include "tools/recording-api232/recording_api232.h"

namespace test_support {

// libapi232.so bound to the stand-in at path, which starts with an empty
// log and no scripted answers.
inline void use_recording_library(const std::string& path) {
  use_serial_library(path);
  recording_api232_reset();
}

inline std::vector<std::string> recorded_calls() {
  std::vector<std::string> lines;
  std::istringstream in(recording_api232_log());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The calls of one entry only, e.g. every "sio_putch(...)" line.
inline std::vector<std::string> recorded_calls(const std::string& entry) {
  std::vector<std::string> lines;
  for (const auto& line : recorded_calls()) {
    if (line.rfind(entry + "(", 0) == 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace test_support
