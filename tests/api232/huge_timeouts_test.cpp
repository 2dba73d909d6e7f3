// Time-outs of any size up to LONG_MAX: kept as the caller gave them, and
// a wait however long still waits (rather than ending at once on an
// overflowed deadline) and still ends when the device goes away.
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "api232/api232.h"
#include "tests/api232/port_fixture.h"
#include "tests/api232/thread_probe.h"

namespace api232_test {
namespace {

using namespace std::chrono_literals;

struct huge_value {
  const char* name;
  long ms;
};

const huge_value huge_values[] = {
    {"LONG_MAX", LONG_MAX},
    {"the first past the clock's nanoseconds", 9'223'372'036'855},
    {"the last within them, whose deadline overflows", 9'223'372'036'854},
    {"past poll's own time-outs", static_cast<long>(INT_MAX) + 1},
};

TEST_F(open_pty_port_test, HugeWriteTimeOutsAreKeptAsGivenAndWritesGoThrough) {
  for (const huge_value& v : huge_values) {
    SCOPED_TRACE(v.name);
    ASSERT_EQ(sio_SetWriteTimeouts(pty_com, v.ms), SIO_OK);
    long reported = 0;
    EXPECT_EQ(sio_GetWriteTimeouts(pty_com, &reported), SIO_OK);
    EXPECT_EQ(reported, v.ms);

    char bytes[] = "abc";
    EXPECT_EQ(sio_write(pty_com, bytes, 3), 3);
    EXPECT_EQ(sio_putch(pty_com, 'd'), SIO_OK);
    EXPECT_EQ(sio_putb_x(pty_com, bytes, 3, v.ms), 3);
    EXPECT_EQ(pty.receive(7, 5s), "abcdabc");
  }
}

// The waiting calls below use a number of their own: should one of them
// never end, the port stays with it and no other test meets it.
constexpr long waiting_com = 12;

// A call that waits on the port, started with a huge time-out.
struct waiting_call {
  const char* name;
  std::function<long(long ms)> call;
  // Whether its result, once the device is gone, is right.
  std::function<bool(long result)> ends_right;
};

// More than the output queue of a pty holds, so that the writer waits for
// room that never comes.
std::vector<char> flood(1 << 20, 'x');
const long flood_size = static_cast<long>(flood.size());

const waiting_call waiting_calls[] = {
    {"sio_write into a full queue",
     [](long ms) {
       sio_SetWriteTimeouts(waiting_com, ms);
       return sio_write(waiting_com, flood.data(), flood_size);
     },
     [](long result) { return result > 0 && result < flood_size; }},
    {"sio_putb_x into a full queue",
     [](long ms) { return sio_putb_x(waiting_com, flood.data(), flood_size, ms); },
     [](long result) { return result > 0 && result < flood_size; }},
    {"sio_break", [](long ms) { return sio_break(waiting_com, ms); },
     [](long result) { return result == SIO_HANGUP; }},
};

// The thread that makes the call and what it learns, kept alive by the
// thread itself should the call never end.
struct call_in_thread {
  std::promise<pid_t> caller;
  std::promise<long> result;
};

TEST(HugeWait, WaitsAndEndsWhenTheDeviceGoesAway) {
  for (const waiting_call& c : waiting_calls) {
    for (const huge_value& v : huge_values) {
      SCOPED_TRACE(std::string(c.name) + ", " + v.name);
      pty_pair adapter;
      setenv("API232_PORTS", ("COM12=" + adapter.slave_path()).c_str(), 1);
      ASSERT_EQ(sio_open(waiting_com), SIO_OK);

      const auto shared = std::make_shared<call_in_thread>();
      std::future<pid_t> caller = shared->caller.get_future();
      std::future<long> result = shared->result.get_future();
      std::thread thread([shared, &c, ms = v.ms] {
        shared->caller.set_value(gettid());
        shared->result.set_value(c.call(ms));
      });
      EXPECT_TRUE(blocks_in(caller.get(), SYS_ppoll, 10s)) << "it did not wait";
      adapter.unplug();
      if (result.wait_for(10s) != std::future_status::ready) {
        thread.detach();
        unsetenv("API232_PORTS");
        FAIL() << "still waiting after the device went away";
      }
      thread.join();
      const long got = result.get();
      EXPECT_TRUE(c.ends_right(got)) << got;
      sio_close(waiting_com);
    }
  }
  unsetenv("API232_PORTS");
}

}  // namespace
}  // namespace api232_test
