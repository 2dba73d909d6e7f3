#include "tests/support/trpdemo_window.h"

#include <QTest>
#include <chrono>

#include "link/guo.h"
#include "runtime/event_boundary.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tests/support/time_stamps.h"
#include "tests/support/waiting_bytes.h"
#include "trpdemo/uo_time.h"

namespace test_support {

using namespace std::chrono_literals;

void trpdemo_window::SetUp() {
  use_serial_library(API232_PATH);
  use_ports("COM5=" + line.device());
  reader.attach(line);
  record_messages(messages);
  if (!records_services()) return;
  record_icons(icons);
  record_keys(keys);
}

void trpdemo_window::TearDown() {
  // The window never closes the port by itself.
  if (reader_link::guo) reader_link::guo->u232_close(port);
  window.reset();
  reader_link::guo.destroy();
  stop_recording();
  restore_serial_library();
}

trpdemo::w_main& trpdemo_window::open_window(std::uint8_t config) {
  reader.set_scan_config(config);
  window = std::make_unique<trpdemo::w_main>();
  window->open_window();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return *window;
}

trpdemo::w_main& trpdemo_window::open_port(std::uint8_t config) {
  open_window(config);
  click(window->cb_1);
  EXPECT_TRUE(window->ib_open) << "the port did not open";
  line.clear_received();
  messages.clear();
  return *window;
}

void trpdemo_window::click(QAbstractButton& button) { test_support::click(button); }

void trpdemo_window::choose(runtime::dropdown& list, int index) {
  test_support::choose(list, index);
}

std::vector<std::string> trpdemo_window::frames_sent() const {
  std::vector<std::string> hex;
  for (const sim::frame& f : line.frames()) hex.push_back(sim::to_hex(f));
  return hex;
}

std::string trpdemo_window::received() const { return sim::to_hex(line.received()); }

void trpdemo_window::arrive(const sim::frame& bytes) {
  const std::int32_t before = bytes_waiting(port);
  line.send(bytes);
  ASSERT_TRUE(line.wait_sent(2s));
  wait_queued(before + static_cast<std::int32_t>(bytes.size()));
}

void trpdemo_window::arrive(const std::string& text) {
  arrive(sim::frame(text.begin(), text.end()));
}

void trpdemo_window::wait_queued(std::int32_t count) {
  ASSERT_TRUE(wait_for_waiting(port, count)) << "the bytes never reached the port";
}

void trpdemo_window::tick() {
  leave_a_gap();
  runtime::run_event([this] { window->iuo->timer(); });
}

std::string trpdemo_window::log() const { return mark_times(window->mle_1.text()); }

}  // namespace test_support
