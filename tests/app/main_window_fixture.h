// hfdemo's main window, opened against the recording serial library with a
// chosen port setting and the message-box recorder in place.
#pragma once

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/w_main_jh.h"
#include "runtime/save_dialog.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/recording_library.h"
#include "tests/support/serial_library.h"

namespace app_test {

using test_support::choose;
using test_support::message;
using test_support::recorded_calls;

class main_window : public testing::Test {
 protected:
  // A window per test, so the setting must be chosen before open_window().
  static constexpr const char* two_ports = "COM7=/dev/null;com10=/dev/zero;LPT1=/dev/null";

  void SetUp() override {
    test_support::use_recording_library(RECORDING_API232_PATH);
    test_support::record_messages(messages);
  }

  void TearDown() override {
    window.reset();
    test_support::stop_recording();
    runtime::install_save_dialog_answer({});
    test_support::restore_serial_library();
  }

  hfdemo::app::w_main_jh& open(const char* ports = two_ports,
                               hfdemo::app::window_parts parts = {}) {
    test_support::use_ports(ports);
    window = std::make_unique<hfdemo::app::w_main_jh>(std::move(parts));
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  static void click(QAbstractButton& b) { test_support::click(b); }

  std::unique_ptr<hfdemo::app::w_main_jh> window;
  std::vector<message> messages;
};

}  // namespace app_test
