#include "runtime/pause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;
using ms = std::chrono::milliseconds;

// A clock that only the pause's sleeps move, and a port whose count of
// waiting bytes follows a script of (time since start, count) steps.
class scripted_port {
 public:
  explicit scripted_port(std::vector<std::pair<ms, long>> steps) : steps_(std::move(steps)) {}

  runtime::pause_timing timing() {
    return {[this] { return now_; }, [this](clock_type::duration d) { now_ += d; }};
  }

  runtime::input_probe probe() {
    return [this] {
      probe_times_.push_back(elapsed());
      long count = 0;
      for (const auto& [at, value] : steps_) {
        if (elapsed() >= at) count = value;
      }
      return count;
    };
  }

  clock_type::duration elapsed() const { return now_ - start_; }
  const std::vector<clock_type::duration>& probe_times() const { return probe_times_; }

 private:
  std::vector<std::pair<ms, long>> steps_;
  clock_type::time_point start_{};
  clock_type::time_point now_{};
  std::vector<clock_type::duration> probe_times_;
};

struct pause_case {
  const char* name;
  double cap_seconds;
  std::vector<std::pair<ms, long>> steps;
  ms ends_no_earlier;
  ms ends_before;
};

void PrintTo(const pause_case& c, std::ostream* os) { *os << c.name; }

class PauseTest : public testing::TestWithParam<pause_case> {};

TEST_P(PauseTest, EndsAtTheCapOrAQuietGapAfterInput) {
  const pause_case& c = GetParam();
  scripted_port port(c.steps);
  runtime::pause(c.cap_seconds, port.probe(), port.timing());
  EXPECT_GE(port.elapsed(), c.ends_no_earlier);
  EXPECT_LT(port.elapsed(), c.ends_before);
}

TEST_P(PauseTest, AsksThePortNoFasterThanTheLibraryTakesForALoop) {
  const pause_case& c = GetParam();
  scripted_port port(c.steps);
  runtime::pause(c.cap_seconds, port.probe(), port.timing());
  const auto& times = port.probe_times();
  ASSERT_FALSE(times.empty());
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 1ms);
  // The caller counts the queue right after the pause: that call, too,
  // must come more than a millisecond after the last probe.
  EXPECT_GT(port.elapsed() - times.back(), 1ms);
}

// Ends are given in the fake clock's time, which the pause alone moves, so
// these bounds are exact properties of the pause, not timing tolerances.
INSTANTIATE_TEST_SUITE_P(
    Replies, PauseTest,
    testing::Values(
        pause_case{"silent_port_lasts_the_whole_cap", 0.5, {}, 500ms, 503ms},
        pause_case{"trpdemo_cap_of_one_second", 1.0, {}, 1000ms, 1003ms},
        pause_case{"port_errors_count_as_nothing", 0.5, {{0ms, -1}}, 500ms, 503ms},
        pause_case{"reply_at_20ms_ends_a_quiet_gap_later", 0.5, {{20ms, 9}}, 60ms, 65ms},
        pause_case{"paced_reply_ends_after_its_last_byte",
                   0.5,
                   {{20ms, 1}, {21ms, 2}, {22ms, 3}, {23ms, 4}, {24ms, 5}, {25ms, 6}},
                   65ms,
                   70ms},
        pause_case{"usb_halves_16ms_apart_stay_one_reply", 0.5, {{20ms, 5}, {36ms, 9}}, 76ms, 81ms},
        pause_case{"reply_near_the_cap_does_not_extend_it", 0.5, {{480ms, 7}}, 500ms, 503ms},
        pause_case{
            "a_reply_in_before_the_first_look_ends_a_quiet_gap_later", 0.5, {{0ms, 4}}, 40ms, 45ms},
        pause_case{"bytes_at_the_first_look_then_more", 0.5, {{0ms, 4}, {30ms, 13}}, 70ms, 75ms},
        pause_case{"error_then_reply", 0.5, {{0ms, -16}, {10ms, 3}}, 50ms, 55ms}),
    [](const testing::TestParamInfo<pause_case>& row) { return std::string(row.param.name); });

TEST(Pause, RealClockLastsAtLeastTheCapOnASilentPort) {
  const auto start = clock_type::now();
  runtime::pause(0.05, [] { return 0L; });
  EXPECT_GE(clock_type::now() - start, 50ms);
}

}  // namespace
