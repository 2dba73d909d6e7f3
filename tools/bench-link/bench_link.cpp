// Exchange latency of gf_sendcom: the inventory poll against a simulated
// reader that answers after 20 ms at 9600 baud, through the real serial
// library on a pseudo-terminal.  A pause of fixed length would make every
// exchange last 500 ms; the reply pause ends once the reply is in.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/guo.h"
#include "link/sendcom.h"
#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::duration<double, std::milli>;

constexpr int port = 5;
constexpr int exchanges = 25;
const std::string command = "000410060000";

}  // namespace

int main() {
  sim::scripted_reader reader(sim::family::hf);
  reader.set_line_speed(9600);
  const sim::frame reply = sim::hex("02 00 0A 00 E0 04 01 00 12 34 56 78 9A 03");
  reader.on_frame([&](const sim::frame&) { return sim::reply{reply, 20ms}; });

  // The serial library is found beside this program, as the programs find it.
  setenv("API232_PORTS", ("COM5=" + reader.device()).c_str(), 1);
  auto& guo = reader_link::guo;
  guo.create();
  if (guo->u232_open(port) != 0) {
    std::fprintf(stderr, "bench_link: cannot open %s\n", reader.device().c_str());
    return 1;
  }
  guo->u232_baud(port, 9600);

  std::vector<double> times;
  int wrong = 0;
  for (int i = 0; i < exchanges; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = reader_link::gf_sendcom(port, command);
    times.push_back(ms(std::chrono::steady_clock::now() - start).count());
    if (answer != sim::to_hex(reply)) ++wrong;
  }
  guo->u232_close(port);
  guo.destroy();

  std::sort(times.begin(), times.end());
  const double median = (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
  std::printf(
      "gf_sendcom(\"%s\"), reader answering %zu bytes after 20 ms at 9600 baud, %d exchanges:\n"
      "  median %.1f ms, min %.1f ms, max %.1f ms (a fixed pause: 500 ms); %d wrong replies\n",
      command.c_str(), reply.size(), exchanges, median, times.front(), times.back(), wrong);
  return wrong == 0 ? 0 : 1;
}
