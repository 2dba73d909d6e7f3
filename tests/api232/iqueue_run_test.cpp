// The waiting rule of sio_iqueue on a made-up clock: which query of a
// caller's loop may wait, and for how long.
#include "iqueue_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using api232::iqueue_run;
using us = std::chrono::microseconds;

// One call on the port: a query at call_us that finds the queue empty and
// may wait expect_wait_us, then answers at answer_us (empty or not); or,
// with other set, any other call.
struct step {
  long call_us;
  long expect_wait_us;
  long answer_us;
  bool empty;
  bool other = false;
};

step query(long call_us, long expect_wait_us, long answer_us, bool empty = true) {
  return {call_us, expect_wait_us, answer_us, empty};
}
step other_call() { return {0, 0, 0, false, true}; }

struct run_case {
  const char* name;
  std::vector<step> steps;
};

const run_case run_cases[] = {
    {"a single call answers at once", {query(0, 0, 0)}},
    {"the next pass within 1 ms waits out the run, the rest answer at once",
     {query(0, 0, 0), query(300, 499'700, 500'000), query(500'200, 0, 500'210),
      query(500'900, 0, 500'910)}},
    {"the run's budget counts from its first empty answer",
     {query(0, 0, 0), query(900, 499'100, 1'800), query(2'500, 497'500, 500'000)}},
    {"a gap over 1 ms starts a new run",
     {query(0, 0, 0), query(1'500, 0, 1'500), query(2'000, 499'500, 501'500)}},
    {"input ends the run",
     {query(0, 0, 0), query(100, 499'900, 30'000, false), query(30'100, 0, 30'100),
      query(30'200, 499'900, 530'100)}},
    {"another call on the port ends the run",
     {query(0, 0, 0), other_call(), query(100, 0, 100), query(200, 499'900, 500'100)}},
    {"a run past its budget ends at the first pause",
     {query(0, 0, 0), query(100, 499'900, 500'000), query(500'500, 0, 500'500),
      query(502'000, 0, 502'000), query(502'500, 499'500, 1'002'000)}},
};

TEST(IqueueRun, WaitsOnlyInsideATightRunOfEmptyAnswers) {
  for (const run_case& c : run_cases) {
    SCOPED_TRACE(c.name);
    iqueue_run run;
    const iqueue_run::clock::time_point t0{std::chrono::seconds(1000)};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("call " + std::to_string(i + 1));
      const step& s = c.steps[i];
      if (s.other) {
        run.interrupt();
        continue;
      }
      EXPECT_EQ(run.wait_allowed(t0 + us(s.call_us)), us(s.expect_wait_us));
      run.answered(s.empty, t0 + us(s.answer_us));
    }
  }
}

}  // namespace
