// A reader that sends without pause at 115200 baud: card frames to hfdemo
// in the Initiative mode, scans to trpdemo while it scans, or noise
// without line ends to either.  While the line is flooded the windows must
// stay responsive: every tick's work short, and a click answered soon.
// Measured from inside the event loop: the longest stretch in which it ran
// nothing else (a tick, in practice), and how late a click, posted from
// another thread at any moment, reached its button.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/hfdemo_parts.h"
#include "link/guo.h"
#include "runtime/message_box.h"
#include "tools/sim/bytes.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"
#include "tools/sim/trp_reader.h"
#include "trpdemo/w_main.h"

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;
using ms = std::chrono::duration<double, std::milli>;

constexpr int baud = 115200;
constexpr auto flood_time = 6s;
// And after it, while the programs take in the rest (a rest without its
// line end comes out once a tick brings nothing more).
constexpr auto settle_time = 3s;
// Ten bits a byte on the line.
constexpr std::size_t flood_bytes = baud / 10 * 6;

struct figures {
  double longest_stall_ms = 0;
  double median_click_ms = 0;
  double worst_click_ms = 0;
  std::size_t log_bytes = 0;
  long log_lines = 0;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs the event loop for the flood's time.  A 5 ms timer notes the gaps in
// which nothing else ran; every 150 ms another thread posts a click on a
// button of the window (one of the bench's own, whose click does nothing),
// whatever the event loop is doing then, and the click's latency is taken
// when the button's clicked signal arrives.
figures run_flood(QWidget& window, runtime::multiline_edit& log) {
  figures f;
  QPushButton button(&window);
  button.setGeometry(0, 0, 20, 20);
  button.show();
  auto last = clock_type::now();
  QTimer beat;
  beat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&beat, &QTimer::timeout, [&] {
    const auto now = clock_type::now();
    f.longest_stall_ms = std::max(f.longest_stall_ms, ms(now - last).count());
    last = now;
  });
  std::vector<double> clicks;
  std::atomic<clock_type::rep> posted{0};
  std::atomic<bool> waiting{false};
  QObject::connect(&button, &QPushButton::clicked, [&] {
    if (!waiting) return;
    const clock_type::time_point when{clock_type::duration(posted.load())};
    clicks.push_back(ms(clock_type::now() - when).count());
    waiting = false;
  });
  std::atomic<bool> flooding{true};
  std::thread clicker([&] {
    while (flooding) {
      std::this_thread::sleep_for(150ms);
      if (waiting) continue;
      posted = clock_type::now().time_since_epoch().count();
      waiting = true;
      // The click reaches the button through the event loop, as a user's
      // does; it waits there while a tick runs.
      QMetaObject::invokeMethod(&button, &QPushButton::click, Qt::QueuedConnection);
    }
  });
  beat.start(5);
  const auto end = clock_type::now() + flood_time + settle_time;
  while (clock_type::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  beat.stop();
  flooding = false;
  clicker.join();
  QCoreApplication::processEvents();
  f.median_click_ms = median(clicks);
  f.worst_click_ms = clicks.empty() ? 0 : *std::max_element(clicks.begin(), clicks.end());
  f.log_bytes = log.text().size();
  f.log_lines = log.line_count();
  return f;
}

void report(const char* what, const figures& f) {
  std::printf(
      "%-44s longest stall %7.1f ms; click answered median %6.1f ms, worst %7.1f ms; "
      "log %zu bytes in %ld lines\n",
      what, f.longest_stall_ms, f.median_click_ms, f.worst_click_ms, f.log_bytes, f.log_lines);
}

sim::frame repeated(const sim::frame& unit, std::size_t bytes) {
  sim::frame out;
  while (out.size() < bytes) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

// hfdemo on the S50/S70 page in the Initiative mode (as the read-back finds
// the reader), the log box shown, or wedge: the window hidden for wedge
// operation, so that the card numbers are typed; the reader floods the
// line with `bytes`.
figures hfdemo_flood(const sim::frame& bytes, bool wedge = false) {
  sim::scripted_reader line(sim::family::hf);
  sim::hf_card_reader card;
  card.set_initiative(true);
  card.attach(line);
  setenv("API232_PORTS", ("COM5=" + line.device()).c_str(), 1);
  auto window = std::make_unique<hfdemo::app::w_main_jh>(hfdemo::hfdemo_parts());
  window->open_window();
  window->tp_1.ddlb_2.select_item(5);  // 115200
  window->tp_1.cb_1.click();
  if (wedge) {
    // As Excel Wedge leaves it where no tray shows: hidden from the user,
    // the keys going to whatever has the focus.
    window->ib_hide = true;
    window->hide();
  }
  line.set_line_speed(baud);
  line.send(bytes);
  const figures f = run_flood(*window, window->mle_1);
  window->close_window();
  card.detach();
  return f;
}

// trpdemo scanning (as the read-back finds the reader), the log box shown;
// enter false: "Enter" unticked, the items run on in one line; wedge: the
// wedge on and the window hidden, so that the scans are typed.
figures trpdemo_flood(const sim::frame& bytes, bool enter = true, bool wedge = false) {
  sim::scripted_reader line(sim::family::trp);
  sim::trp_reader reader;
  reader.set_scan_config(0x61);  // continuous scanning, page 1
  reader.attach(line);
  setenv("API232_PORTS", ("COM5=" + line.device()).c_str(), 1);
  auto window = std::make_unique<trpdemo::w_main>();
  window->open_window();
  window->cb_1.click();
  if (!enter) window->cbx_2.click();
  if (wedge) {
    window->ib_read = true;
    window->hide();
  }
  line.set_line_speed(baud);
  line.send(bytes);
  const figures f = run_flood(*window, window->mle_1);
  window->cb_2.click();
  window.reset();
  reader_link::guo.destroy();
  reader.detach();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // --wedge: the keystrokes of wedge operation too, which go to the X
  // display's focus: only ever on a display of the bench's own (Xvfb).
  const bool wedge = argc > 1 && std::string(argv[1]) == "--wedge";
  if (!wedge && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (wedge) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // The Save button's dialog and any box would stop the run.
  runtime::install_message_box_recorder([](const std::string& title, const std::string& text) {
    std::fprintf(stderr, "message box %s: %s\n", title.c_str(), text.c_str());
  });

  std::printf("A reader sending without pause at %d baud for %lld s, then %lld s of quiet:\n", baud,
              static_cast<long long>(flood_time.count()),
              static_cast<long long>(settle_time.count()));
  const std::string scan = "01A1A2A3A4A5A6A7\r\n";
  const sim::frame card_frames = repeated(sim::hex("02 4B 0F 2A 91 F5 03"), flood_bytes);
  if (wedge) {
    report("hfdemo, card frames (Initiative), typed", hfdemo_flood(card_frames, true));
    report("trpdemo, scans (continuous scanning), typed",
           trpdemo_flood(repeated(sim::frame(scan.begin(), scan.end()), flood_bytes), true, true));
    return 0;
  }
  report("hfdemo, card frames (Initiative)", hfdemo_flood(card_frames));
  report("hfdemo, noise without a frame", hfdemo_flood(repeated(sim::hex("41"), flood_bytes)));
  report("trpdemo, scans (continuous scanning)",
         trpdemo_flood(repeated(sim::frame(scan.begin(), scan.end()), flood_bytes)));
  report("trpdemo, text without CR LF", trpdemo_flood(repeated(sim::hex("41"), flood_bytes)));
  report("trpdemo, text without CR LF, Enter unticked",
         trpdemo_flood(repeated(sim::hex("41"), flood_bytes), false));
  return 0;
}
