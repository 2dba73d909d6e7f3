// Where the bytes that a reader sends by itself (a card frame, a scan) can
// stand around the reply to a command, for the tests that send them there.
#pragma once

namespace test_support {

enum class placement {
  before,              // whole, just before the reply
  after,               // whole, just after it
  both_sides,          // one just before and one just after
  split_by_a_tick,     // begun before a receiver tick, ended just before the reply
  split_by_the_reply,  // begun just after the reply, ended later
};

inline constexpr placement every_placement[] = {placement::before, placement::after,
                                                placement::both_sides, placement::split_by_a_tick,
                                                placement::split_by_the_reply};

inline const char* name_of(placement p) {
  switch (p) {
    case placement::before: return "just before the reply";
    case placement::after: return "just after the reply";
    case placement::both_sides: return "on both sides of the reply";
    case placement::split_by_a_tick: return "begun before a tick, ended just before the reply";
    case placement::split_by_the_reply: return "begun just after the reply, ended later";
  }
  return "?";
}

}  // namespace test_support
