// The automatic-reading window over the recording serial library, with the
// port setting COM7=/dev/null.
#pragma once

#include <cstdint>
#include <string>

#include "automatic_fixture.h"
#include "tests/support/recording_library.h"
#include "tools/sim/bytes.h"

namespace automatic_test {

using test_support::recorded_calls;

// The bytes the program wrote, from the recorded sio_putch calls.
inline sim::frame written_bytes() {
  sim::frame bytes;
  for (const auto& line : recorded_calls("sio_putch")) {
    const auto comma = line.find(',');
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(comma + 1))));
  }
  return bytes;
}

// The reader's reply to the S50/S70 poll with the card 4B0F2A91 in the
// field, as the simulated reader builds it.
inline const sim::frame s50_card = sim::hf_frame(0x00, sim::hex("04 4B 0F 2A 91"));

inline void queue_reply_to_next_frame(const sim::frame& bytes) {
  recording_api232_reply_on_putch(3, 0, bytes.data(), static_cast<long>(bytes.size()));
}

class recording_window : public automatic_window {
 protected:
  void SetUp() override {
    automatic_window::SetUp();
    test_support::use_recording_library(RECORDING_API232_PATH);
  }
};

}  // namespace automatic_test
