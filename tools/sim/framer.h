// Cuts the byte stream that a program writes into command frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "tools/sim/bytes.h"

namespace sim {

enum class family {
  hf,   // reader_frame: 02, address, length L, L bytes, check, 03
  trp,  // trp_frame: command, length L, L data bytes, check
};

// A real reader drops a half frame after a quiet spell on the line; the
// simulator does the same (see scripted_reader::set_frame_timeout) so that
// one malformed command does not shift every later frame.
class framer {
 public:
  explicit framer(family f) : family_(f) {}

  // Returns the frame that this byte completes, if any. For the hf family,
  // bytes outside a frame that are not 02 are counted in skipped() and
  // otherwise ignored.
  std::optional<frame> push(std::uint8_t byte);

  // Forgets a half-received frame (counted in skipped()).
  void reset();

  bool in_frame() const { return !partial_.empty(); }
  const frame& partial() const { return partial_; }
  std::size_t skipped() const { return skipped_; }

 private:
  std::size_t expected_size() const;

  family family_;
  frame partial_;
  std::size_t skipped_ = 0;
};

}  // namespace sim
