#include "runtime/pause.h"

#include <algorithm>
#include <thread>

namespace runtime {

namespace {

using clock = std::chrono::steady_clock;

// A USB serial adapter hands received bytes on when its latency timer
// (16 ms by default) runs out, so one reply can come in two pieces about
// 16 ms apart.  40 ms of an unchanged count covers two such periods with
// room to spare; a reply at 9600 baud arrives at about 1 ms a byte, far
// faster than that.
constexpr auto quiet_gap = std::chrono::milliseconds(40);

// The serial library takes a call that comes within about 1 ms of an empty
// answer for a caller's spinning loop and blocks inside it until input
// arrives.  Asking every 2 ms keeps the pause clear of that (it must see
// the time pass) and still notices the end of a reply within a few ms.
constexpr auto poll_period = std::chrono::milliseconds(2);

}  // namespace

void pause(double cap_seconds, const input_probe& waiting) {
  pause(cap_seconds, waiting,
        pause_timing{[] { return clock::now(); },
                     [](clock::duration d) { std::this_thread::sleep_for(d); }});
}

void pause(double cap_seconds, const input_probe& waiting, const pause_timing& timing) {
  const clock::time_point start = timing.now();
  const clock::time_point deadline =
      start + std::chrono::duration_cast<clock::duration>(
                  std::chrono::duration<double>(std::max(cap_seconds, 0.0)));

  // The first look comes after the command went out, and a reader on a
  // fast line (a pseudo-terminal, a USB adapter that answers at once) may
  // have answered already: bytes that wait then are taken for the reply
  // too.  Were they left over from an earlier reply instead, the pause
  // ends a quiet gap after them, and the reply readers, which wait on
  // while what they read holds no reply, wait for the rest.  A negative
  // answer is a port error and counts as nothing waiting.
  const auto probe = [&] { return std::max(waiting(), 0L); };
  long last = probe();
  bool arrived = last > 0;
  clock::time_point last_change = start;

  // Every way out follows a sleep, so the caller's own count of the queue
  // comes a full poll period after the last probe and is never taken for
  // the next pass of a spinning loop.  The pause may thus overrun its cap
  // by up to one poll period, never end before it.
  for (;;) {
    timing.sleep(poll_period);
    const clock::time_point now = timing.now();
    if (now >= deadline) return;
    if (arrived && now - last_change >= quiet_gap) return;

    const long count = probe();
    if (count != last) {
      last = count;
      last_change = now;
      if (count > 0) arrived = true;
    }
  }
}

}  // namespace runtime
