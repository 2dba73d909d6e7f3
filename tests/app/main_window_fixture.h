// hfdemo's main window, opened against the recording serial library with a
// chosen port setting and the message-box recorder in place.
#pragma once

#include <QTest>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/runtime/dropdown.h"
#include "hfdemo/app/runtime/external_library.h"
#include "hfdemo/app/runtime/message_box.h"
#include "hfdemo/app/runtime/save_dialog.h"
#include "hfdemo/app/w_main_jh.h"
#include "tools/recording-api232/recording_api232.h"

namespace app_test {

inline std::vector<std::string> recorded_calls() {
  std::vector<std::string> lines;
  std::istringstream in(recording_api232_log());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Picks item index (from 1) with the keys, as a user does: each key that
// moves the selection raises selectionchanged.
inline void choose(runtime::dropdown& list, int index) {
  list.setFocus();
  while (list.selected_index() > index) QTest::keyClick(&list, Qt::Key_Up);
  while (list.selected_index() < index) QTest::keyClick(&list, Qt::Key_Down);
}

struct message {
  std::string title;
  std::string text;
  bool operator==(const message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const message& m) {
  return out << '"' << m.title << "\" / \"" << m.text << '"';
}

class main_window : public testing::Test {
 protected:
  // A window per test, so the setting must be chosen before open_window().
  static constexpr const char* two_ports = "COM7=/dev/null;com10=/dev/zero;LPT1=/dev/null";

  void SetUp() override {
    runtime::external_library::override_path("libapi232.so", RECORDING_API232_PATH);
    recording_api232_reset();
    runtime::install_message_box_recorder(
        [this](const std::string& title, const std::string& text) {
          messages.push_back({title, text});
        });
  }

  void TearDown() override {
    window.reset();
    runtime::install_message_box_recorder({});
    runtime::install_save_dialog_answer({});
    runtime::external_library::override_path("libapi232.so", "");
    unsetenv("API232_PORTS");
  }

  hfdemo::app::w_main_jh& open(const char* ports = two_ports,
                               hfdemo::app::window_parts parts = {}) {
    setenv("API232_PORTS", ports, 1);
    window = std::make_unique<hfdemo::app::w_main_jh>(std::move(parts));
    window->open_window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  void click(QAbstractButton& b) {
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, b.height() / 2));
  }

  std::unique_ptr<hfdemo::app::w_main_jh> window;
  std::vector<message> messages;
};

}  // namespace app_test
