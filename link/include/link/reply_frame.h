// One reply frame of the reader, gathered as its bytes arrive: 02, address,
// length L, the L bytes it announces (status and data), check byte, 03.
// The length byte alone says where the frame ends, so a byte 03 inside the
// card number or the data ends nothing.
#pragma once

#include <cstdint>
#include <string>

namespace reader_link {

class reply_frame {
 public:
  // Takes the next byte received; true once the frame is whole.  The caller
  // reads no further byte then: what follows belongs to the next reader.
  //
  // A frame starts only with 02.  Bytes in front of it are the remains of
  // a frame that an earlier reader gave up on (its budget ran out while it
  // was arriving); they are dropped here rather than taken as the start of
  // this reply, which would shift every position the tick reads.
  bool take(std::uint8_t byte);

  bool whole() const { return whole_; }

  // The whole frame as hex text, two upper-case digits per byte.  "" while
  // it is not whole, and for a frame whose last byte is not 03: its length
  // byte was wrong, so nothing in it can be trusted.
  std::string text() const;

 private:
  std::string bytes_;
  bool whole_ = false;
};

}  // namespace reader_link
