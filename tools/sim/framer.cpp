#include "tools/sim/framer.h"

namespace sim {

std::size_t framer::expected_size() const {
  // The length byte is the third byte of a reader_frame and the second of a
  // trp_frame; until it is in, the frame has no known size.
  if (family_ == family::hf) {
    return partial_.size() < 3 ? 0 : partial_[2] + std::size_t{5};
  }
  return partial_.size() < 2 ? 0 : partial_[1] + std::size_t{3};
}

std::optional<frame> framer::push(std::uint8_t byte) {
  if (partial_.empty() && family_ == family::hf && byte != 0x02) {
    ++skipped_;
    return std::nullopt;
  }
  partial_.push_back(byte);
  const std::size_t want = expected_size();
  if (want != 0 && partial_.size() >= want) {
    frame done;
    done.swap(partial_);
    return done;
  }
  return std::nullopt;
}

void framer::reset() {
  skipped_ += partial_.size();
  partial_.clear();
}

}  // namespace sim
