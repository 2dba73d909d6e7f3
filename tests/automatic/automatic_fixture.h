// hfdemo's main window with both card pages for the automatic-reading
// tests, with recorders in place of the message box, the tray and the X
// server's keyboard.  The derived fixtures choose the serial library.
#pragma once

#include <QDir>
#include <QTabBar>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/runtime/external_library.h"
#include "hfdemo/app/runtime/keybd_event.h"
#include "hfdemo/app/runtime/message_box.h"
#include "hfdemo/app/runtime/tray_service.h"
#include "hfdemo/app/w_main_jh.h"
#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "tools/sim/bytes.h"

namespace automatic_test {

struct message {
  std::string title;
  std::string text;
  bool operator==(const message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const message& m) {
  return out << '"' << m.title << "\" / \"" << m.text << '"';
}

// What the window handed to the shell.
struct icon_call {
  std::int32_t message;
  runtime::notifyicondata record;
};

// A scan line: the card number, the separator and "hh:mm:ss dd/mm/yyyy".
inline bool is_scan_line(const std::string& line, const std::string& card,
                         const std::string& separator) {
  static const std::regex time_form(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})");
  const std::string head = card + separator;
  return line.rfind(head, 0) == 0 && std::regex_match(line.substr(head.size()), time_form);
}

class automatic_window : public testing::Test {
 protected:
  void SetUp() override {
    runtime::install_message_box_recorder(
        [this](const std::string& title, const std::string& text) {
          messages.push_back({title, text});
        });
    install_tray(true);
    runtime::install_keystroke_recorder([this](const runtime::key_event& e) { keys.push_back(e); });
    ASSERT_TRUE(QDir::setCurrent(KORVANE_DATA_DIR)) << "korvane.ico lies there";
  }

  void TearDown() override {
    window.reset();
    runtime::install_keystroke_recorder({});
    runtime::install_notify_icon_recorder({});
    runtime::install_message_box_recorder({});
    runtime::external_library::override_path("libapi232.so", "");
    unsetenv("API232_PORTS");
  }

  static void use_library(const char* path) {
    runtime::external_library::override_path("libapi232.so", path);
  }

  // available false: a desktop without a notification area.
  void install_tray(bool available) {
    runtime::install_notify_icon_recorder(
        [this](std::int32_t message, const runtime::notifyicondata& record) {
          icons.push_back({message, record});
        },
        available);
  }

  hfdemo::app::w_main_jh& open(const std::string& ports = "COM7=/dev/null") {
    setenv("API232_PORTS", ports.c_str(), 1);
    hfdemo::app::window_parts parts;
    parts.tp_2 = [](hfdemo::app::w_main_jh& w) { return std::make_unique<hfdemo::s50::tp_2>(w); };
    parts.tp_3 = [](hfdemo::app::w_main_jh& w) {
      return std::make_unique<hfdemo::iso15693::tp_3>(w);
    };
    window = std::make_unique<hfdemo::app::w_main_jh>(std::move(parts));
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  hfdemo::s50::tp_2& s50() { return static_cast<hfdemo::s50::tp_2&>(*window->tp_2); }
  hfdemo::iso15693::tp_3& iso() { return static_cast<hfdemo::iso15693::tp_3&>(*window->tp_3); }

  static void click(QAbstractButton& b) {
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, b.height() / 2));
  }

  // The user's minimise, as a window manager reports it: the state changes
  // and nothing more.  (showMinimized() would show the window again right
  // after the state change, undoing what the resize event did.)
  void minimise() { window->setWindowState(window->windowState() | Qt::WindowMinimized); }

  void click_tab(int index) {
    QTabBar* bar = window->tab_1.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
  }

  // The log box's lines as its line ends divide them: a text that ends in
  // CR LF has an empty last line.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> lines;
    const std::string& text = window->mle_1.text();
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    lines.push_back(text.substr(at));
    return lines;
  }

  // What a receiver sees of the recorded key events: the character of each
  // key-down ("\t" for Tab, "\r" for Enter).
  std::string typed_text() const {
    std::string text;
    for (const auto& e : keys) {
      if (e.up || e.keysym == 0) continue;
      if (e.keysym == 0xff09)
        text += '\t';
      else if (e.keysym == 0xff0d)
        text += '\r';
      else if (e.keysym >= 0x20 && e.keysym < 0x7f)
        text += static_cast<char>(e.keysym);
      else
        text += '?';
    }
    return text;
  }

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
