// Appending to the log box: the cost of one line as the log grows.  Every
// writer appends a line and then scrolls to the end; the 100,000th line
// should cost about what the first did.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/multiline_edit.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int total_lines = 100000;
constexpr int sample = 200;

std::string scan_line(int n) {
  char text[64];
  std::snprintf(text, sizeof text, "%08X\t\t10:15:42 26/12/2025", static_cast<unsigned>(n));
  return text;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One writer's step, in microseconds.
double append_and_scroll(runtime::multiline_edit& box, int n) {
  const auto start = clock_type::now();
  box.append_line(scan_line(n));
  box.scroll_to_line(box.line_count());
  return std::chrono::duration<double, std::micro>(clock_type::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QWidget window;
  window.resize(673, 509);
  runtime::multiline_edit box(&window, "mle_1", {0, 0, 1243, 1696});
  window.show();
  QApplication::processEvents();

  // The first line, each time into an empty box.
  std::vector<double> first;
  for (int i = 0; i < sample; ++i) {
    box.set_text("");
    QApplication::processEvents();
    first.push_back(append_and_scroll(box, 1));
  }

  box.set_text("");
  for (int n = 1; n < total_lines - sample; ++n) {
    append_and_scroll(box, n);
    if (n % 1000 == 0) QApplication::processEvents();
  }
  // The last lines up to the 100,000th, each after the box has drawn.
  std::vector<double> last;
  for (int n = total_lines - sample; n <= total_lines; ++n) {
    QApplication::processEvents();
    last.push_back(append_and_scroll(box, n));
  }

  const double first_us = median(first);
  const double last_us = median(last);
  std::printf("log box: %ld lines, %zu bytes\n", box.line_count() - 1, box.text().size());
  std::printf("append + scroll, line 1:       %8.1f us (median of %d)\n", first_us, sample);
  std::printf("append + scroll, line 100000:  %8.1f us (median of lines %d-%d)\n", last_us,
              total_lines - sample, total_lines);
  std::printf("ratio: %.2f\n", last_us / first_us);
  return 0;
}
