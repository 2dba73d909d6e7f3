// hfdemo's whole window, as hfdemo_parts() builds it (the S50/S70 and
// ISO 15693 pages and the card-frame receiver), through the real serial
// library on a pseudo-terminal whose far end is the simulated 13.56 MHz
// reader: a sim::scripted_reader with the sim::hf_card_reader attached.
// The port is COM5.  Message boxes always go to a recorder; keystrokes and
// the tray do too unless the test asks for the X server's own
// (records_services).  ALSA sees no sound device unless the test asks for
// the file device, so a good read is silent and quick on any machine.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hfdemo/app/w_main_jh.h"
#include "runtime/keybd_event.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_message.h"
#include "tools/sim/bytes.h"
#include "tools/sim/hf_card_reader.h"
#include "tools/sim/scripted_reader.h"

class QAbstractButton;

namespace runtime {
class dropdown;
}
namespace hfdemo::s50 {
class tp_2;
class uo_time_zd;
}  // namespace hfdemo::s50
namespace hfdemo::iso15693 {
class tp_3;
}

namespace test_support {

class hfdemo_window : public testing::Test {
 protected:
  static constexpr int port = 5;

  // What the reader answers each command with: the card reader's own
  // reply, nothing at all, or its failure reply (status 01, error 81).
  // The scripted answers of the line (answer, answer_any) come first.
  enum class reader_reply { from_the_card, none, failure };

  void SetUp() override;
  void TearDown() override;

  // False: keystrokes go to the X server and the icon to its tray, for the
  // tests under Xvfb.
  virtual bool records_services() const { return true; }
  // The page open_window() brings to the front (1 System Command, 2 S50/S70,
  // 3 ISO 15693), as the program selects a page: no page change runs.
  virtual int front_page() const { return 1; }

  // A new window after its open event, shown, front_page() in front; the
  // window before it is closed first.
  hfdemo::app::w_main_jh& open_window();
  // "Open" clicked on the System Command page (after open_window() when
  // there is no window yet): the port opens and the configuration
  // read-back runs against the reader.  What went on the line is forgotten.
  hfdemo::app::w_main_jh& open_port();
  // The close event, which closes an open port; then the window goes.
  void close_window();

  // The user's click on a button, and choice of a list item with the keys
  // (clicks.h, dropdown_choice.h).
  static void click(QAbstractButton& button);
  static void choose(runtime::dropdown& list, int index);

  // Brings page index to the front as the program does (no page change).
  void show_page(int index);
  hfdemo::s50::tp_2& s50();
  hfdemo::iso15693::tp_3& iso();
  hfdemo::s50::uo_time_zd& receiver();

  // A tick of the polling timer, and of the card-frame receiver, each as
  // the runtime raises it.
  void tick();
  void receiver_tick();
  // The tray icon's click, as the tray service delivers it.
  void return_from_tray();

  // The log box's lines (log_lines.h); every line must end in CR LF.
  std::vector<std::string> log_lines() const;
  // The command frames the reader got, as hex text.
  std::vector<std::string> frames_sent() const;
  // Every byte the reader got, as hex text, once count of them are there.
  std::string sent(std::size_t count);
  // The reader sends bytes by itself; returns once they wait at the
  // program's port (on top of what already waited there).
  void arrive(const sim::frame& bytes);
  // The count waiting at the port (waiting_bytes.h).
  static std::int32_t waiting();
  // What the tray was handed, message by message (nim_add, nim_delete).
  std::vector<std::int32_t> icon_messages() const;

  // A "default" sound device that writes what it plays to the file it
  // names, from the next sound on.
  std::filesystem::path use_sound_file_device();

  // Declared before the card reader, which lets go of the line as it goes.
  sim::scripted_reader line{sim::family::hf};
  std::atomic<reader_reply> replies{reader_reply::from_the_card};
  sim::hf_card_reader card;
  std::unique_ptr<hfdemo::app::w_main_jh> window;
  std::vector<message> messages;
  std::vector<runtime::key_event> keys;
  std::vector<icon_call> icons;

 private:
  void use_sound_config(const std::string& text);

  std::filesystem::path sound_dir_;
};

}  // namespace test_support
