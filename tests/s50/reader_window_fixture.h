// hfdemo's main window with the S50/S70 page and the card-frame receiver,
// on a pseudo-terminal whose far end is the simulated 13.56 MHz reader,
// through the real serial library.  Message boxes are recorded.
#pragma once

#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"
#include "link/guo.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/log_lines.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tests/support/waiting_bytes.h"
#include "tools/sim/bytes.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"

namespace s50_test {

using namespace std::chrono_literals;

using test_support::choose;
using test_support::click;
using test_support::message;

inline const message command_failure{"Error", "Command FAILURE...."};

class reader_window : public testing::Test {
 protected:
  static constexpr int port = 5;

  void SetUp() override {
    test_support::use_serial_library(API232_PATH);
    test_support::use_ports("COM5=" + line.device());
    test_support::record_messages(messages);
    // The card reader answers unless a test refuses: then every command
    // gets the reader's failure reply.
    line.on_frame([this](const sim::frame& command) -> std::optional<sim::reply> {
      if (refusing) return sim::reply{sim::hf_frame(0x01, {0x81}), 0ms};
      if (silent) return std::nullopt;
      return card.respond(command);
    });
  }

  void TearDown() override {
    close_window();
    line.on_frame(nullptr);
    test_support::stop_recording();
    test_support::restore_serial_library();
  }

  // The window after its open event, on the S50/S70 page.
  hfdemo::app::w_main_jh& open_window() {
    close_window();
    hfdemo::app::window_parts parts;
    parts.tp_2 = [](hfdemo::app::card_page_services& s) {
      return std::make_unique<hfdemo::s50::tp_2>(s);
    };
    parts.iuo_zd = [](common::scan_output& out) {
      return std::make_unique<hfdemo::s50::uo_time_zd>(out);
    };
    window = std::make_unique<hfdemo::app::w_main_jh>(std::move(parts));
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->tab_1.select_tab(2);
    return *window;
  }

  // Open: the port opens and the configuration read-back runs against the
  // reader.  What went on the line and the log are forgotten afterwards.
  hfdemo::app::w_main_jh& open_port() {
    if (!window) open_window();
    click(window->tp_1.cb_1);
    EXPECT_TRUE(window->ib_open);
    line.clear_received();
    window->mle_1.set_text("");
    return *window;
  }

  void close_window() {
    if (window && window->ib_open) reader_link::guo->u232_close(port);
    window.reset();
  }

  hfdemo::s50::tp_2& page() { return static_cast<hfdemo::s50::tp_2&>(*window->tp_2); }
  hfdemo::s50::uo_time_zd& receiver() {
    return static_cast<hfdemo::s50::uo_time_zd&>(*window->iuo_zd);
  }

  // The log box's lines with their times marked; every line ends in CR LF.
  std::vector<std::string> log_lines() const {
    const std::string text = window->mle_1.text();
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
    return test_support::log_lines(text);
  }

  // The command frames the reader got, as hex text.
  std::vector<std::string> frames_sent() const {
    std::vector<std::string> hex;
    for (const auto& f : line.frames()) hex.push_back(sim::to_hex(f));
    return hex;
  }

  // Sends bytes as the reader does by itself and waits until they wait at
  // the program's port (on top of what already waits there).
  void arrive(const sim::frame& bytes) {
    const std::int32_t before = std::max(0, test_support::bytes_waiting(port));
    line.send(bytes);
    ASSERT_TRUE(line.wait_sent(2s));
    ASSERT_TRUE(
        test_support::wait_for_waiting(port, before + static_cast<std::int32_t>(bytes.size())));
  }

  sim::scripted_reader line{sim::family::hf};
  sim::hf_card_reader card;
  std::atomic<bool> refusing{false};
  std::atomic<bool> silent{false};
  std::unique_ptr<hfdemo::app::w_main_jh> window;
  std::vector<message> messages;
};

}  // namespace s50_test
