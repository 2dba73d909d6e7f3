// hfdemo's main window with the ISO 15693 page, on a pseudo-terminal whose
// far end is the simulated reader with its tag, and with recorders in place
// of the message box, the keyboard and the notification area.
#pragma once

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/runtime/dropdown.h"
#include "hfdemo/app/runtime/event_boundary.h"
#include "hfdemo/app/runtime/external_library.h"
#include "hfdemo/app/runtime/keybd_event.h"
#include "hfdemo/app/runtime/message_box.h"
#include "hfdemo/app/runtime/tray_service.h"
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/iso15693/tp_3.h"
#include "tools/sim/bytes.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"

namespace iso_test {

struct message {
  std::string title;
  std::string text;
  bool operator==(const message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const message& m) {
  return out << '"' << m.title << "\" / \"" << m.text << '"';
}

// The log box's lines, with every time of day written as its form, so that
// a test compares whole lines.
inline std::vector<std::string> lines_of(const std::string& log) {
  static const std::regex dated(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})");
  static const std::regex timed(R"(\d\d:\d\d:\d\d)");
  std::string text = std::regex_replace(log, dated, "hh:mm:ss dd/mm/yyyy");
  text = std::regex_replace(text, timed, "hh:mm:ss");
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    lines.push_back(text.substr(from, end - from));
  }
  EXPECT_EQ(from, text.size()) << "every line ends in CR LF";
  return lines;
}

// What the recorded key presses type, as a US-layout user would see it:
// TAB for the Tab key, LF for Enter.
inline std::string typed_text(const std::vector<runtime::key_event>& events) {
  constexpr std::uint32_t xk_tab = 0xff09;
  constexpr std::uint32_t xk_return = 0xff0d;
  std::string text;
  for (const auto& e : events) {
    if (e.up || e.keysym == 0) continue;
    if (e.keysym == xk_tab) {
      text += '\t';
    } else if (e.keysym == xk_return) {
      text += '\n';
    } else if (e.keysym < 0x100) {
      text += static_cast<char>(e.keysym);
    } else {
      text += '?';
    }
  }
  return text;
}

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
    runtime::external_library::override_path("libapi232.so", API232_PATH);
    setenv("API232_PORTS", ("COM5=" + line.device()).c_str(), 1);
    card.attach(line);
    runtime::install_message_box_recorder(
        [this](const std::string& title, const std::string& text) {
          messages.push_back({title, text});
        });
    runtime::install_keystroke_recorder([this](const runtime::key_event& e) { keys.push_back(e); });
    runtime::install_notify_icon_recorder(
        [this](std::int32_t message, const runtime::notifyicondata&) {
          icon_messages.push_back(message);
        });

    hfdemo::app::window_parts parts;
    parts.tp_3 = [](hfdemo::app::w_main_jh& w) {
      return std::make_unique<hfdemo::iso15693::tp_3>(w);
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
    runtime::install_notify_icon_recorder({});
    runtime::install_keystroke_recorder({});
    runtime::install_message_box_recorder({});
    runtime::external_library::override_path("libapi232.so", "");
    unsetenv("API232_PORTS");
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

  void click(QAbstractButton& b) {
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, b.height() / 2));
  }

  // Picks item index (from 1) with the keys, as a user does: each key that
  // moves the selection raises selectionchanged.
  void choose(runtime::dropdown& list, int index) {
    list.setFocus();
    while (list.selected_index() > index) QTest::keyClick(&list, Qt::Key_Up);
    while (list.selected_index() < index) QTest::keyClick(&list, Qt::Key_Down);
  }

  // The user turns to the System Command page.
  void change_page() {
    QTabBar* bar = window->tab_1.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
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

  std::vector<std::string> log() const { return lines_of(window->mle_1.text()); }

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
