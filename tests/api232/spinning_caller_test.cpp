// The programs' reply loops (sio_iqueue with no pause, thousands of passes)
// against a silent line, a late reply and an adapter pulled out.  The CPU
// bounds are resource limits: a loop that spins or sleeps in quanta burns
// far more than them; none of these tests measures elapsed time.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "api232/api232.h"
#include "tests/api232/port_fixture.h"

namespace api232_test {
namespace {

constexpr long loop_passes = 10000;
constexpr double cpu_bound_seconds = 0.2;
// How long the far end takes to act once the loop runs: a reader's
// answer time, well inside the half second that a loop may wait.
constexpr auto far_end_delay = std::chrono::milliseconds(20);

struct loop_result {
  long passes = 0;     // queries made
  long last = 0;       // the last answer
  long negatives = 0;  // answers below 0
  double cpu_seconds = 0;
};

// Queries `port` up to `passes` times with no pause, as the programs'
// reply loops do.  With stop_at_answer the loop ends at the first answer
// other than 0 (trpdemo's loop); without it, it runs every pass.
loop_result spin(long port, long passes, bool stop_at_answer,
                 std::atomic<bool>* started = nullptr) {
  loop_result r;
  const double cpu_before = process_cpu_seconds();
  while (r.passes < passes) {
    r.last = sio_iqueue(port);
    ++r.passes;
    if (started != nullptr) started->store(true);
    if (r.last < 0) ++r.negatives;
    if (stop_at_answer && r.last != 0) break;
  }
  r.cpu_seconds = process_cpu_seconds() - cpu_before;
  return r;
}

// Acts on the far end once the loop has made its first query.
std::thread far_end(std::atomic<bool>& started, std::function<void()> act) {
  return std::thread([&started, act = std::move(act)] {
    while (!started.load()) std::this_thread::yield();
    std::this_thread::sleep_for(far_end_delay);
    act();
  });
}

TEST_F(open_pty_port_test, ALoopOnASilentPortWaitsAtBoundedCpu) {
  const loop_result r = spin(pty_com, loop_passes, true);
  EXPECT_EQ(r.passes, loop_passes);
  EXPECT_EQ(r.last, 0);
  EXPECT_LT(r.cpu_seconds, cpu_bound_seconds);
}

TEST_F(open_pty_port_test, ALoopSeesAReplyThatComesWhileItWaits) {
  std::atomic<bool> started{false};
  std::thread reader = far_end(started, [&] { pty.send("\x5A"); });
  const loop_result r = spin(pty_com, loop_passes, true, &started);
  reader.join();
  EXPECT_EQ(r.last, 1) << "after " << r.passes << " passes";
  EXPECT_EQ(sio_getch(pty_com), 0x5A);
}

TEST_F(open_pty_port_test, AnUnplugWhileTheLoopWaitsEndsItAtBoundedCpu) {
  std::atomic<bool> started{false};
  std::thread unplugger = far_end(started, [&] { pty.unplug(); });
  const loop_result r = spin(pty_com, loop_passes, true, &started);
  unplugger.join();
  EXPECT_EQ(r.last, SIO_HANGUP) << "after " << r.passes << " passes";
  EXPECT_LT(r.cpu_seconds, cpu_bound_seconds);
  EXPECT_EQ(sio_iqueue(pty_com), SIO_BADPORT);
}

TEST_F(open_pty_port_test, ALoopOnAnUnpluggedPortRunsOutAtBoundedCpu) {
  pty.unplug();
  // hfdemo's loop reads on only for a count above 0, so it makes every pass.
  const loop_result r = spin(pty_com, loop_passes, false);
  EXPECT_EQ(r.negatives, loop_passes);
  EXPECT_LT(r.cpu_seconds, cpu_bound_seconds);
}

// Whichever call first meets the unplugged adapter, it gets an error code
// at once, and the port is closed behind it.
TEST_F(pty_port_test, TheFirstCallAfterAnUnplugFailsAndThePortCountsAsClosed) {
  char buf[16] = {};
  const std::pair<const char*, std::function<long()>> first_calls[] = {
      {"sio_iqueue", [] { return sio_iqueue(pty_com); }},
      {"sio_getch", [] { return sio_getch(pty_com); }},
      {"sio_read", [&] { return sio_read(pty_com, buf, sizeof buf); }},
      {"sio_putch", [] { return sio_putch(pty_com, 0x02); }},
      {"sio_write", [&] { return sio_write(pty_com, buf, sizeof buf); }},
  };
  for (const auto& [name, call] : first_calls) {
    SCOPED_TRACE(name);
    pty_pair adapter;
    setenv("API232_PORTS", ("COM7=" + adapter.slave_path()).c_str(), 1);
    ASSERT_EQ(sio_open(pty_com), SIO_OK);
    adapter.unplug();

    EXPECT_EQ(call(), SIO_HANGUP);
    EXPECT_EQ(sio_iqueue(pty_com), SIO_BADPORT);
    EXPECT_EQ(sio_getch(pty_com), SIO_BADPORT);
    EXPECT_EQ(sio_putch(pty_com, 0x02), SIO_BADPORT);
    EXPECT_EQ(sio_close(pty_com), SIO_BADPORT);
  }
}

}  // namespace
}  // namespace api232_test
