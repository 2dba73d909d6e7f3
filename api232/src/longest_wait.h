// The longest that any call of the library waits.
//
// Time-outs come in as milliseconds in a long, and a caller may pass any
// value up to LONG_MAX (some mean "forever" by it).  As the steady clock's
// nanoseconds such a value overflows past about 106 days, and a deadline
// of now() plus it overflows a little before 292 years; either way the
// wait would end at once or at a time nobody asked for.  So every wait is
// cut at 2^31-1 ms, about 24.8 days, the longest time-out that poll(2)
// itself takes: no caller can tell it from forever, and every sum with it
// stays far inside the clock's range.  The values that callers set are
// kept and reported as they gave them; only the waits are cut.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace api232 {

constexpr long longest_wait_ms = std::numeric_limits<int>::max();

// A time-out of `ms` milliseconds as a wait: nothing below zero, nothing
// above longest_wait_ms.
constexpr std::chrono::milliseconds wait_of(long ms) {
  return std::chrono::milliseconds(std::clamp(ms, 0L, longest_wait_ms));
}

}  // namespace api232
