// A reader on a pseudo-terminal that tests script: what it answers to each
// command frame, after what delay, at what line speed, and what it sends by
// itself. It records every byte the program wrote.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/sim/bytes.h"
#include "tools/sim/framer.h"
#include "tools/sim/pty_link.h"

namespace sim {

class scripted_reader {
 public:
  using frame = sim::frame;
  using clock = std::chrono::steady_clock;

  struct reply {
    frame bytes;
    // Counted from the moment the command frame was complete.
    std::chrono::milliseconds delay{0};
  };

  using responder = std::function<std::optional<reply>(const frame& command)>;

  // Which way bytes went, for trace output.
  enum class direction { received, sent };
  using monitor = std::function<void(direction, const frame& bytes)>;

  explicit scripted_reader(family f);
  ~scripted_reader();
  scripted_reader(const scripted_reader&) = delete;
  scripted_reader& operator=(const scripted_reader&) = delete;

  std::string device() const { return link_.device(); }
  sim::family line_family() const { return family_; }

  // Asked for every complete command frame that no scripted answer took.
  // No reply (std::nullopt) means silence. Runs on the reader's thread; it
  // may call send() and the other members. When on_frame returns, no call
  // of the previous responder is running any more, so an object that
  // answered through it may be destroyed.
  void on_frame(responder r);

  // One-shot scripted replies, taken in the order they were queued: the first
  // queued entry whose command equals the frame (or that takes any frame)
  // answers it and is used up. They are asked before the responder.
  void answer(frame command, reply r);
  void answer_any(reply r);
  std::size_t pending_answers() const;

  // Pacing applies to output scheduled after the call.
  // Each byte takes 10 bits at this speed; 0 releases replies at once.
  void set_line_speed(int baud);
  // USB-adapter style: reply bytes leave in bursts of this many bytes, one
  // burst per gap (the first one at once, none before its last byte has
  // crossed the line at the line speed). 0 bytes turns bursts off.
  void set_bursts(int bytes_per_burst, std::chrono::milliseconds gap);
  // A half frame followed by this much quiet is dropped (default 200 ms, less
  // than any program's pause); 0 never drops.
  void set_frame_timeout(std::chrono::milliseconds quiet);

  // Unsolicited bytes, paced like replies. Output leaves the line in the
  // order it was scheduled: an item starts no sooner than the one before it
  // has gone out.
  void send(frame bytes, std::chrono::milliseconds delay = {});

  // Every byte received so far, garbage between frames included.
  frame received() const;
  bool wait_received(std::size_t count, std::chrono::milliseconds deadline) const;
  // The complete command frames received so far. A frame is listed once the
  // reply to it (if any) has been scheduled.
  std::vector<frame> frames() const;
  bool wait_frames(std::size_t count, std::chrono::milliseconds deadline) const;
  // Forgets received bytes and frames, and any half frame.
  void clear_received();

  // Every byte written to the line so far.
  frame sent() const;
  // True once every scheduled byte has been written.
  bool wait_sent(std::chrono::milliseconds deadline) const;

  // Called on the reader's thread for each read and each write.
  void set_monitor(monitor m);

  // Closes the master side (an unplugged adapter); the reader then stops.
  void hang_up();

 private:
  struct chunk {
    clock::time_point when;
    frame bytes;
  };

  void run();
  void schedule_locked(const frame& bytes, clock::time_point start);
  void wake();
  std::optional<reply> answer_for(const frame& command);
  void stop_thread();

  const family family_;
  pty_link link_;
  int wake_fd_ = -1;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  framer framer_;
  clock::time_point last_byte_{};
  frame received_;
  std::vector<frame> frames_;
  frame sent_;
  std::deque<chunk> pending_;
  clock::time_point line_free_{};

  struct scripted {
    std::optional<frame> command;  // empty: any frame
    reply r;
  };
  std::deque<scripted> answers_;
  // Held while a responder runs; recursive so that a responder may replace
  // itself.
  std::recursive_mutex responder_mutex_;
  responder responder_;
  std::shared_ptr<monitor> monitor_;

  int baud_ = 0;
  int burst_bytes_ = 0;
  std::chrono::milliseconds burst_gap_{0};
  std::chrono::milliseconds frame_timeout_{200};

  bool stop_ = false;
  bool stopped_ = false;
  std::thread thread_;
};

using reply = scripted_reader::reply;

}  // namespace sim
