// hfdemo's main window with both card pages for the automatic-reading
// tests, over the recording serial library with the port setting
// COM7=/dev/null, and with recorders in place of the message box, the tray
// and the X server's keyboard.
#pragma once

#include <QDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/hfdemo_parts.h"
#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "runtime/keybd_event.h"
#include "tests/support/clicks.h"
#include "tests/support/log_lines.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/recording_library.h"
#include "tests/support/serial_library.h"
#include "tools/sim/bytes.h"

namespace automatic_test {

using test_support::icon_call;
using test_support::message;
using test_support::recorded_calls;
using test_support::scan_line;

// The bytes the program wrote, from the recorded sio_putch calls.
inline sim::frame written_bytes() {
  sim::frame bytes;
  for (const auto& line : recorded_calls("sio_putch")) {
    const auto comma = line.find(',');
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(comma + 1))));
  }
  return bytes;
}

// The reader's reply to the S50/S70 poll with the card 4B0F2A91 in the
// field, as the simulated reader builds it.
inline const sim::frame s50_card = sim::hf_frame(0x00, sim::hex("04 4B 0F 2A 91"));

inline void queue_reply_to_next_frame(const sim::frame& bytes) {
  recording_api232_reply_on_putch(3, 0, bytes.data(), static_cast<long>(bytes.size()));
}

class recording_window : public testing::Test {
 protected:
  void SetUp() override {
    test_support::record_messages(messages);
    install_tray(true);
    test_support::record_keys(keys);
    ASSERT_TRUE(QDir::setCurrent(KORVANE_DATA_DIR)) << "korvane.ico lies there";
    test_support::use_recording_library(RECORDING_API232_PATH);
  }

  void TearDown() override {
    window.reset();
    test_support::stop_recording();
    test_support::restore_serial_library();
  }

  // available false: a desktop without a notification area.
  void install_tray(bool available) { test_support::record_icons(icons, available); }

  hfdemo::app::w_main_jh& open(const std::string& ports = "COM7=/dev/null") {
    test_support::use_ports(ports);
    window = std::make_unique<hfdemo::app::w_main_jh>(hfdemo::hfdemo_parts());
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  hfdemo::s50::tp_2& s50() { return static_cast<hfdemo::s50::tp_2&>(*window->tp_2); }
  hfdemo::iso15693::tp_3& iso() { return static_cast<hfdemo::iso15693::tp_3&>(*window->tp_3); }

  static void click(QAbstractButton& b) { test_support::click(b); }

  // The user's minimise, as a window manager reports it: the state changes
  // and nothing more.  (showMinimized() would show the window again right
  // after the state change, undoing what the resize event did.)
  void minimise() { window->setWindowState(window->windowState() | Qt::WindowMinimized); }

  void click_tab(int index) { test_support::click_tab(window->tab_1, index); }

  // The log box's lines (log_lines.h); every line must end in CR LF.
  std::vector<std::string> log_lines() const {
    const std::string text = window->mle_1.text();
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
    return test_support::log_lines(text);
  }

  std::string typed_text() const { return test_support::typed_text(keys); }

  // Key-downs minus key-ups, over all codes: 0 when no key is left down.
  int keys_held() const {
    int held = 0;
    for (const auto& e : keys) held += e.up ? -1 : 1;
    return held;
  }

  int key_downs(std::int32_t vk) const {
    int n = 0;
    for (const auto& e : keys) n += !e.up && e.vk == vk;
    return n;
  }

  std::unique_ptr<hfdemo::app::w_main_jh> window;
  std::vector<message> messages;
  std::vector<icon_call> icons;
  std::vector<runtime::key_event> keys;
};

}  // namespace automatic_test
