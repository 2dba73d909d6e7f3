// trpdemo's window against the simulated transponder reader on a
// pseudo-terminal, through the real serial library, with recorders in place
// of the message box, the tray and the X server's keyboard.  The port is
// COM5; the tests work the window through its own controls.
#pragma once

#include <QTest>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/guo.h"
#include "runtime/dropdown.h"
#include "runtime/keybd_event.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tests/support/time_stamps.h"
#include "tests/support/waiting_bytes.h"
#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"
#include "tools/sim/trp_reader.h"
#include "trpdemo/uo_time.h"
#include "trpdemo/w_main.h"

namespace trpdemo_test {

using namespace std::chrono_literals;

using test_support::icon_call;
using test_support::message;

inline std::vector<std::string> as_hex(const std::vector<sim::frame>& frames) {
  std::vector<std::string> texts;
  for (const sim::frame& f : frames) texts.push_back(sim::to_hex(f));
  return texts;
}

inline sim::frame bytes_of(const std::string& text) { return sim::frame(text.begin(), text.end()); }

class trp_window : public testing::Test {
 protected:
  static constexpr int port = 5;

  void SetUp() override {
    test_support::use_serial_library(API232_PATH);
    test_support::use_ports("COM5=" + line.device());
    reader.attach(line);
    test_support::record_messages(messages);
    if (!records_services()) return;
    test_support::record_icons(icons);
    test_support::record_keys(keys);
  }

  // False: the real tray and keyboard of the X server the test runs on.
  virtual bool records_services() const { return true; }

  void TearDown() override {
    // The window never closes the port by itself.
    if (reader_link::guo) reader_link::guo->u232_close(port);
    window.reset();
    reader_link::guo.destroy();
    test_support::stop_recording();
    test_support::restore_serial_library();
  }

  // The window, opened (its open event run), with the reader holding the
  // scan configuration given.
  trpdemo::w_main& open_window(std::uint8_t config = 0x01) {
    reader.set_scan_config(config);
    window = std::make_unique<trpdemo::w_main>();
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  // The window with its port opened by "Open port"; what went on the line
  // while opening is forgotten.
  trpdemo::w_main& open_port(std::uint8_t config = 0x01) {
    open_window(config);
    click(window->cb_1);
    EXPECT_TRUE(window->ib_open) << "the port did not open";
    line.clear_received();
    messages.clear();
    return *window;
  }

  static void click(QAbstractButton& b) { test_support::click(b); }

  static void choose(runtime::dropdown& list, int index) { test_support::choose(list, index); }

  // The command frames the program sent since the last clear.
  std::vector<std::string> frames() const { return as_hex(line.frames()); }
  std::string received() const { return sim::to_hex(line.received()); }

  // Returns once count bytes wait at the port, so that the next tick finds
  // them.
  void wait_queued(std::int32_t count) {
    ASSERT_TRUE(test_support::wait_for_waiting(port, count)) << "the bytes never reached the port";
  }

  // The reader sends bytes by itself.
  void arrive(const sim::frame& bytes) {
    const std::int32_t before = test_support::bytes_waiting(port);
    line.send(bytes);
    ASSERT_TRUE(line.wait_sent(2s));
    wait_queued(before + static_cast<std::int32_t>(bytes.size()));
  }
  void arrive(const std::string& text) { arrive(bytes_of(text)); }

  void tick() { window->iuo->timer(); }

  // The log box's whole text with its times marked: the program ends a
  // line only as Enter is ticked.
  std::string log() const { return test_support::mark_times(window->mle_1.text()); }

  // Declared before the reader, which detaches from it as it goes.
  sim::scripted_reader line{sim::family::trp};
  sim::trp_reader reader;
  std::unique_ptr<trpdemo::w_main> window;
  std::vector<message> messages;
  std::vector<icon_call> icons;
  std::vector<runtime::key_event> keys;
};

}  // namespace trpdemo_test
