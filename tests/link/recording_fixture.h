// Tests that run the link against the recording serial library.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hfdemo/app/runtime/external_library.h"
#include "tools/recording-api232/recording_api232.h"

namespace link_test {

inline std::vector<std::string> recorded_calls() {
  std::vector<std::string> lines;
  std::istringstream in(recording_api232_log());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The recorded calls of one entry only, e.g. every "sio_putch(...)" line.
inline std::vector<std::string> recorded_calls(const std::string& entry) {
  std::vector<std::string> lines;
  for (const auto& line : recorded_calls()) {
    if (line.rfind(entry + "(", 0) == 0) lines.push_back(line);
  }
  return lines;
}

class recording_library : public testing::Test {
 protected:
  void SetUp() override {
    runtime::external_library::override_path("libapi232.so", RECORDING_API232_PATH);
    recording_api232_reset();
  }
  void TearDown() override { runtime::external_library::override_path("libapi232.so", ""); }
};

}  // namespace link_test
