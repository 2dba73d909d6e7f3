// How the serial library serves the programs' reply loops (sio_iqueue with
// no pause, 10000 passes), measured on a pseudo-terminal:
//   - a loop on a silent port: its length and the CPU it costs;
//   - a byte written by the far end while a loop waits: how long until the
//     loop's query answers it;
//   - the far end hanging up while a loop waits: how long until the error.
// Prints the figures and whether each meets its target.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "api232/api232.h"

namespace {

using steady = std::chrono::steady_clock;
constexpr long port = 1;
constexpr long loop_passes = 10000;

double cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double ms_between(steady::time_point a, steady::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

// The far end of the line: a pty master, its slave listed as COM1.
class far_end {
 public:
  far_end() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    setenv("API232_PORTS", ("COM1=" + std::string(name)).c_str(), 1);
    if (sio_open(port) != SIO_OK)
      throw std::runtime_error("sio_open failed on " + std::string(name));
  }
  ~far_end() {
    sio_close(port);
    hang_up();
  }
  void send_byte() {
    const char b = 0x03;
    if (write(master_, &b, 1) != 1) throw std::runtime_error("pty write failed");
  }
  void hang_up() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
};

// trpdemo's loop: query until an answer other than 0, at most `passes`.
long spin(long passes, std::atomic<bool>* started = nullptr) {
  long n = 0;
  for (long i = 0; i < passes && n == 0; ++i) {
    n = sio_iqueue(port);
    if (started != nullptr) started->store(true, std::memory_order_relaxed);
  }
  return n;
}

const char* verdict(bool ok) { return ok ? "ok" : "MISSED"; }

void silent_loop() {
  far_end line;
  std::vector<double> wall_s;
  std::vector<double> cores;
  std::printf("silent port, %ld-pass sio_iqueue loop (target 0.3-1.5 s, under 0.1 core):\n",
              loop_passes);
  for (int round = 0; round < 5; ++round) {
    // In the programs a command's sio_putch calls, or a timer's interval,
    // come between two loops; a loop that followed the last one's final
    // pass within a millisecond would continue its spent run.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double cpu0 = cpu_seconds();
    const steady::time_point t0 = steady::now();
    spin(loop_passes);
    const double wall = ms_between(t0, steady::now()) / 1000;
    const double cpu = cpu_seconds() - cpu0;
    wall_s.push_back(wall);
    cores.push_back(cpu / wall);
    std::printf("  round %d: %.3f s wall, %.1f ms CPU (%.3f core)\n", round + 1, wall, cpu * 1000,
                cpu / wall);
  }
  const double wall = percentile(wall_s, 0.5);
  const double core = percentile(cores, 0.5);
  std::printf("  median: %.3f s wall %s, %.3f core %s\n", wall, verdict(wall >= 0.3 && wall <= 1.5),
              core, verdict(core < 0.1));
}

void reply_latency() {
  far_end line;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_ms(5, 200);
  std::vector<double> latencies;
  for (int round = 0; round < 40; ++round) {
    std::atomic<bool> started{false};
    steady::time_point written;
    const int delay = delay_ms(random);
    std::thread reader([&] {
      while (!started.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      written = steady::now();
      line.send_byte();
    });
    const long n = spin(loop_passes, &started);
    const steady::time_point answered = steady::now();
    reader.join();
    if (n != 1) {
      std::printf("  round %d: the loop ended with %ld, not the byte\n", round + 1, n);
      continue;
    }
    latencies.push_back(ms_between(written, answered));
    while (sio_getch(port) >= 0) {
    }
  }
  if (latencies.empty()) return;
  const double median = percentile(latencies, 0.5);
  std::printf(
      "byte written while a loop waits -> the loop's answer, %zu rounds (target within ~1 ms):\n"
      "  median %.3f ms, 90th percentile %.3f ms, max %.3f ms %s\n",
      latencies.size(), median, percentile(latencies, 0.9),
      *std::max_element(latencies.begin(), latencies.end()), verdict(median < 1.0));
}

void hang_up_latency() {
  std::vector<double> latencies;
  for (int round = 0; round < 10; ++round) {
    far_end line;
    std::atomic<bool> started{false};
    steady::time_point closed;
    std::thread unplug([&] {
      while (!started.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      closed = steady::now();
      line.hang_up();
    });
    const long n = spin(loop_passes, &started);
    const steady::time_point answered = steady::now();
    unplug.join();
    if (n >= 0) {
      std::printf("  round %d: the loop ended with %ld, not an error code\n", round + 1, n);
      continue;
    }
    latencies.push_back(ms_between(closed, answered));
  }
  if (latencies.empty()) return;
  const double worst = *std::max_element(latencies.begin(), latencies.end());
  std::printf(
      "far end hangs up while a loop waits -> error code, %zu rounds (target at once):\n"
      "  median %.3f ms, max %.3f ms %s\n",
      latencies.size(), percentile(latencies, 0.5), worst, verdict(worst < 10.0));
}

}  // namespace

int main() {
  try {
    silent_loop();
    reply_latency();
    hang_up_latency();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_serial: %s\n", e.what());
    return 1;
  }
  return 0;
}
