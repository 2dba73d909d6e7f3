// Why sio_iqueue sometimes waits.
//
// The programs gather a reply by calling sio_iqueue in a loop with no pause
// (up to 9999 or 10001 passes) and reading whenever it answers more than 0.
// Answering each call at once, such a loop is over in about 4 ms, long
// before a reader at 9600 baud can have answered, so every reply would be
// missed.  Sleeping a fixed quantum in each call gives the loop a real
// length but costs some 35 us of CPU a call in wake-ups (a fifth to a third
// of a core for as long as the loop runs).
//
// So a run of calls on an empty queue becomes one wait for input.  A call
// that comes within max_gap of an empty answer on the same port, with no
// other call on that port in between, is the loop's next pass: it blocks
// until input arrives (and answers its count) or until the run is budget
// old (and answers 0).  Past the budget the run's calls answer at once for
// as long as they keep coming, so the loop's remaining passes run out in a
// few ms.  A single call, a slow poller (the reply pause asks every 2 ms)
// and any call between two queries never wait.
//
// This class holds only the bookkeeping; the caller measures the queue and
// does the waiting.
#pragma once

#include <chrono>

namespace api232 {

class iqueue_run {
 public:
  using clock = std::chrono::steady_clock;

  // Longer than one pass of the programs' loops (microseconds), shorter
  // than the reply pause's polling period.
  static constexpr clock::duration max_gap = std::chrono::milliseconds(1);
  // A loop's wait for a reply: a reader answers well within it, and a
  // program that loops on a silent port stays responsive.
  static constexpr clock::duration budget = std::chrono::milliseconds(500);

  // An iqueue call at `now` found the queue empty: how long it may wait for
  // input (zero: answer at once).
  clock::duration wait_allowed(clock::time_point now);

  // The iqueue call answers at `now`; `empty` when the answer is 0.
  void answered(bool empty, clock::time_point now);

  // Any other call on the port: the next query starts afresh.
  void interrupt();

 private:
  bool after_empty_answer_ = false;
  clock::time_point last_empty_answer_{};
  clock::time_point run_start_{};
};

}  // namespace api232
