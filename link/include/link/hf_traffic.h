// hfdemo's line as its readers share it.  Every byte that any reader takes
// off the port comes here first, in arrival order; the readers then take
// what is theirs (hf_units.h tells the two kinds apart):
//   - a reply reader (a command's exchange, the polling timer's gatherer)
//     takes the reply; the card frames it meets before, after or between
//     replies wait here for the card-frame receiver;
//   - the receiver takes the card frames, those that waited first.
// What cannot be told yet (the start of a unit still arriving) stays for
// whoever reads next.  No I/O here: the line module reads the port.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reader_link {

class hf_traffic {
 public:
  // What a reply reader takes at most: four of the longest replies.
  static constexpr std::size_t max_reply_bytes = 1024;

  // What a reply reader makes of the bytes it met.
  struct reply_side {
    std::string bytes;   // everything but the card frames, in arrival order
    bool whole = false;  // a whole reply is among them
  };

  // Bytes taken off the port, by any reader.
  void received(const std::string& bytes);
  // A reader begins: what waits now was left by readers before it.
  void new_reader() { carried_ = stream_.size(); }

  // Card frames are kept for the receiver only while it runs (the
  // Initiative and Keying modes); otherwise they are dropped.  Those kept
  // before it stopped are still its own.
  void collect_card_frames(bool on);
  // Drops the card frames kept for the receiver.
  void forget_card_frames() { cards_.clear(); }

  // For a command's exchange, once it has waited: everything received that
  // is not a card frame.  Card frames go to the receiver; so does the start
  // of one that is still arriving after the reply, and while the receiver
  // runs also one where no reply can begin or it is too short to tell (02,
  // 02 00).  At most max_reply_bytes are given; what comes beyond is
  // dropped.  Bytes left from an earlier reader that make no unit are
  // dropped rather than put in front of this reply.  settle: the exchange
  // waits no longer, so a reply still arriving is taken as it stands.
  reply_side take_reply_side(bool settle);
  // What follows a reply that has been taken: dropped, but for the card
  // frames, which go to the receiver while it runs, and the start of one
  // still arriving, which waits for it.
  void drop_after_reply();
  // Whether a whole reply has been received and not taken.
  bool reply_received() const;
  // What an exchange has taken of its reply while it waited, until it reads
  // it: a reader that has waited does not read the port a second time.
  void hold_reply(std::string bytes) { held_reply_ = std::move(bytes); }
  std::optional<std::string> take_held_reply() { return std::exchange(held_reply_, std::nullopt); }

  // For the polling timer's gatherer: the first whole reply frame, taking
  // nothing after it.  Bytes before it that begin no unit are dropped, card
  // frames go to the receiver; a broken reply (its end byte is not 03) is
  // taken and given as "broken".
  enum class frame_result { none, whole, broken };
  frame_result take_reply_frame(std::string& frame);
  // The gatherer gave up: a reply still arriving is dropped whole (its
  // rest, when it comes, begins no unit); a whole card frame goes to the
  // receiver and the start of one stays.
  void abandon_reply();

  // For the receiver's tick: the card frames that waited, then those among
  // the bytes received, in arrival order; replies and stray bytes are
  // dropped.  The start of a frame still arriving waits for the next read;
  // a tick that brought nothing new drops it once it has waited since the
  // tick before.
  std::vector<std::string> take_card_frames(bool brought_nothing);

  // Everything forgotten: a port just opened starts clean.
  void clear();

  const std::string& unread() const { return stream_; }
  std::size_t card_frames_waiting() const { return cards_.size(); }

 private:
  reply_side take(bool settle, reply_side out);
  // A piece that earlier readers left (the start of a card frame, say)
  // joins the bytes after it, its rest, unless a whole reply with its check
  // byte right begins right after it: then its rest never came, and it is
  // stale, dropped rather than read into the reply.  Undecided while that
  // reply may still come whole and the piece joined to its rest is not yet
  // followed by a whole unit; a reader that waits no longer joins it.
  enum class carried_piece { none, stale, undecided };
  carried_piece piece_before_reply() const;
  void keep_card_frame(std::string frame);
  void consume(std::size_t count);

  std::string stream_;             // received, not yet taken
  std::size_t carried_ = 0;        // how much of stream_ an earlier reader left
  std::deque<std::string> cards_;  // each frame's seven bytes
  std::optional<std::string> held_reply_;
  bool collecting_ = false;
  bool grown_since_tick_ = false;
};

// The one line of the program.
hf_traffic& hf_line();

}  // namespace reader_link
