// The blocking pause taken between writing a command and reading its reply.
#pragma once

#include <chrono>
#include <functional>

namespace runtime {

// How many received bytes wait at the port (negative: the port gave an error).
using input_probe = std::function<long()>;

// Blocks the calling thread, running no event, for at most cap_seconds.  It
// ends early once input has arrived and the line has then stayed quiet for
// a gap long enough that a USB adapter's latency timer never splits a
// reply; bytes that already wait at the first look count as input.  With
// nothing arriving it lasts the whole cap.
void pause(double cap_seconds, const input_probe& waiting);

// The clock and the sleep the pause runs on.  The programs use the steady
// clock and a thread sleep; tests pass a clock that a fake sleep advances,
// so that the pause's decisions can be checked without real waiting.
struct pause_timing {
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::steady_clock::duration)> sleep;
};

void pause(double cap_seconds, const input_probe& waiting, const pause_timing& timing);

}  // namespace runtime
