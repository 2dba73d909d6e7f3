// The automatic-reading window over the recording serial library, with the
// port setting COM7=/dev/null.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "automatic_fixture.h"
#include "tools/recording-api232/recording_api232.h"
#include "tools/sim/bytes.h"

namespace automatic_test {

inline std::vector<std::string> recorded_calls(const std::string& entry) {
  std::vector<std::string> lines;
  std::istringstream in(recording_api232_log());
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(entry + "(", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The bytes the program wrote, from the recorded sio_putch calls.
inline sim::frame written_bytes() {
  sim::frame bytes;
  for (const auto& line : recorded_calls("sio_putch")) {
    const auto comma = line.find(',');
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(comma + 1))));
  }
  return bytes;
}

inline void queue_reply_to_next_frame(const sim::frame& bytes) {
  recording_api232_reply_on_putch(3, 0, bytes.data(), static_cast<long>(bytes.size()));
}

class recording_window : public automatic_window {
 protected:
  void SetUp() override {
    automatic_window::SetUp();
    use_library(RECORDING_API232_PATH);
    recording_api232_reset();
  }
};

}  // namespace automatic_test
