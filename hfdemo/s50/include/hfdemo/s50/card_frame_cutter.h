// Cuts the card frames out of what the receiver reads from the port, tick
// by tick.  A card frame is seven bytes: 02, the card number's four bytes,
// one byte not looked at, 03.  The reader sends them by itself, so a read
// may end inside a frame, or begin with bytes that belong to none.
#pragma once

#include <string>
#include <vector>

namespace hfdemo::s50 {

class card_frame_cutter {
 public:
  // hex: one read as hex text, two digits a byte.  Returns its whole frames
  // in arrival order, each as its 14 hex digits.  Bytes that cannot begin a
  // frame are dropped; a last piece that may still become a frame (an 02
  // with fewer than six bytes after it) is kept and joins the front of the
  // next read.  A read that brought nothing drops what was kept: the rest of
  // a frame never comes that late.
  std::vector<std::string> take(const std::string& hex);

  // The piece kept for the next read, as hex text.
  const std::string& kept() const { return kept_; }

 private:
  std::string kept_;
};

// The card number B4 B3 B2 B1 of a frame that carries B1 B2 B3 B4.
std::string card_number_of_frame(const std::string& frame_hex);

}  // namespace hfdemo::s50
