// hfdemo's main window with the ISO 15693 page, on a pseudo-terminal whose
// far end is the simulated reader with its tag, and with recorders in place
// of the message box, the keyboard and the notification area.
#pragma once

#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/iso15693/tp_3.h"
#include "runtime/event_boundary.h"
#include "runtime/keybd_event.h"
#include "runtime/tray_service.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/log_lines.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorded_message.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tools/sim/bytes.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"

namespace iso_test {

using test_support::message;
using test_support::typed_text;

class iso_page : public testing::Test {
 protected:
  static constexpr int port = 5;

  void SetUp() override {
    // ALSA reads its whole configuration from ALSA_CONFIG_PATH: no sound
    // device unless a test asks for one, so a good read is silent and quick
    // on any machine.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "iso15693-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    sound_dir = pattern;
    use_sound_config("# no devices\n");
    test_support::use_serial_library(API232_PATH);
    test_support::use_ports("COM5=" + line.device());
    card.attach(line);
    test_support::record_messages(messages);
    test_support::record_keys(keys);
    runtime::install_notify_icon_recorder(
        [this](std::int32_t message, const runtime::notifyicondata&) {
          icon_messages.push_back(message);
        });

    hfdemo::app::window_parts parts;
    parts.tp_3 = [](hfdemo::app::card_page_services& s) {
      return std::make_unique<hfdemo::iso15693::tp_3>(s);
    };
    window = std::make_unique<hfdemo::app::w_main_jh>(std::move(parts));
    window->open_window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    page = dynamic_cast<hfdemo::iso15693::tp_3*>(window->tp_3.get());
    ASSERT_NE(page, nullptr);
    show_page();
  }

  void TearDown() override {
    // The close event closes the port, which the next test opens anew.
    if (window) window->close_window();
    window.reset();
    test_support::stop_recording();
    test_support::restore_serial_library();
    unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove_all(sound_dir);
  }

  // A "default" sound device that writes what it plays to the file it names.
  std::filesystem::path use_sound_file_device() {
    const std::filesystem::path played = sound_dir / "played.raw";
    use_sound_config("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
                     played.string() + "\"\n  format \"raw\"\n}\n");
    return played;
  }

  void use_sound_config(const std::string& text) {
    const std::filesystem::path path = sound_dir / "asound.conf";
    std::ofstream(path) << text;
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
  }

  // The ISO 15693 page in front, chosen by the program (no page change).
  void show_page() { window->tab_1.select_tab(3); }

  // Open on the System Command page, as the user does; what the read-back
  // after it sent is forgotten.
  void open_port() {
    ASSERT_EQ(window->tp_1.ddlb_1.text(), "COM5");
    click(window->tp_1.cb_1);
    ASSERT_TRUE(window->ib_open);
    line.clear_received();
  }

  static void click(QAbstractButton& b) { test_support::click(b); }
  static void choose(runtime::dropdown& list, int index) { test_support::choose(list, index); }

  // The user turns to the System Command page.
  void change_page() {
    test_support::click_tab(window->tab_1, 1);
    ASSERT_EQ(window->tab_1.selected_tab(), 1);
  }

  // The tray icon's click, as the tray service delivers it.
  void return_from_tray() {
    runtime::run_event([this] { window->mousemove(0, runtime::tray_click_xpos, 0); });
  }

  // One tick of the polling timer, as the runtime raises it.
  void tick() {
    runtime::run_event([this] { window->iuo_time->timer(); });
  }

  // The bytes the program put on the line, once count of them are there.
  std::string sent(std::size_t count) {
    EXPECT_TRUE(line.wait_received(count, std::chrono::seconds(2)));
    return sim::to_hex(line.received());
  }

  // The log box's lines with their times marked; every line ends in CR LF.
  std::vector<std::string> log() const {
    const std::string text = window->mle_1.text();
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
    return test_support::log_lines(text);
  }

  std::filesystem::path sound_dir;
  // Declared before the card, whose destructor lets go of the line.
  sim::scripted_reader line{sim::family::hf};
  sim::hf_card_reader card;
  std::unique_ptr<hfdemo::app::w_main_jh> window;
  hfdemo::iso15693::tp_3* page = nullptr;
  std::vector<message> messages;
  std::vector<runtime::key_event> keys;
  std::vector<std::int32_t> icon_messages;
};

}  // namespace iso_test
