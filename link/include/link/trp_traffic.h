// trpdemo's line as its readers share it.  The transponder reader answers
// each command with a frame: command byte, length L, L data bytes, check
// byte (the XOR of all before it); every command byte it answers with is a
// control character (below 20 hex), and no frame holds more than 16 data
// bytes.  While it scans it also sends, by itself, each scan as
// text ending in CR LF.  Every byte that a reader takes off the port comes
// here first, in arrival order:
//   - the command link's reply reader takes the reply frame (and whatever
//     else is no scan text); the scan text it meets goes to the receiver;
//   - the scan receiver takes the scan text, what the reply reader met
//     first, and drops whole frames that came late.
// No I/O here: the line module reads the port.
#pragma once

#include <cstddef>
#include <string>

namespace reader_link {

class trp_traffic {
 public:
  struct reply_side {
    std::string bytes;   // everything but scan text, in arrival order
    bool whole = false;  // a whole frame is among them
  };

  // Bytes taken off the port, by any reader.
  void received(const std::string& bytes);

  // Scan text met by the link is kept for the receiver only while it runs
  // (the scanning modes); otherwise it is dropped.  What was kept before it
  // stopped is still its own.
  void collect_scan_text(bool on) { collecting_ = on; }
  // Drops the scan text kept for the receiver.
  void forget_scan_text() { scans_.clear(); }

  // For the command link, once it has read: everything received that is no
  // scan text.  Scan text (any byte but a control character; CR and LF are
  // scan text) goes to the receiver, also a scan whose rest is still to
  // come.  settle: the link waits no longer, so a frame still arriving is
  // taken as it stands.
  reply_side take_reply_side(bool settle);
  bool reply_received() const;

  // For the scan receiver's tick: the scan text that waited, then what was
  // received since, in arrival order, without the whole frames among it
  // (late answers).  The start of a frame still arriving waits for the
  // next read, once: a tick that brought nothing, or the next tick, takes
  // it as text.
  std::string take_scan_text(bool brought_nothing);

  // Everything forgotten: a port just opened starts clean.
  void clear();

  const std::string& unread() const { return stream_; }

 private:
  void keep_scan_text(const std::string& text);

  std::string stream_;    // received, not yet taken
  std::string scans_;     // scan text met by the link, for the receiver
  std::size_t held_ = 0;  // how much of stream_ the last tick left waiting
  bool collecting_ = false;
};

// The one line of the program.
trp_traffic& trp_line();

}  // namespace reader_link
