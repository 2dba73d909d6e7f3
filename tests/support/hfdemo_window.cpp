#include "tests/support/hfdemo_window.h"

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "hfdemo/hfdemo_parts.h"
#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"
#include "link/guo.h"
#include "runtime/event_boundary.h"
#include "runtime/tray_service.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/log_lines.h"
#include "tests/support/recorded_keys.h"
#include "tests/support/recorders.h"
#include "tests/support/serial_library.h"
#include "tests/support/waiting_bytes.h"

namespace test_support {

using namespace std::chrono_literals;

void hfdemo_window::SetUp() {
  // ALSA reads its whole configuration from ALSA_CONFIG_PATH.
  std::string pattern = (std::filesystem::temp_directory_path() / "hfdemo-test.XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  sound_dir_ = pattern;
  use_sound_config("# no devices\n");
  use_serial_library(API232_PATH);
  use_ports("COM5=" + line.device());
  card.attach(line);
  // In place of the card's responder, which stays attached for the card
  // frames it sends by itself.
  line.on_frame([this](const sim::frame& command) -> std::optional<sim::reply> {
    switch (replies.load()) {
      case reader_reply::from_the_card: break;
      case reader_reply::none: return std::nullopt;
      case reader_reply::failure: return sim::reply{sim::hf_frame(0x01, {0x81}), 0ms};
    }
    return card.respond(command);
  });
  record_messages(messages);
  if (!records_services()) return;
  record_keys(keys);
  record_icons(icons);
}

void hfdemo_window::TearDown() {
  close_window();
  line.on_frame(nullptr);
  stop_recording();
  restore_serial_library();
  unsetenv("ALSA_CONFIG_PATH");
  std::filesystem::remove_all(sound_dir_);
}

hfdemo::app::w_main_jh& hfdemo_window::open_window() {
  close_window();
  window = std::make_unique<hfdemo::app::w_main_jh>(hfdemo::hfdemo_parts());
  window->open_window();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  show_page(front_page());
  return *window;
}

hfdemo::app::w_main_jh& hfdemo_window::open_port() {
  if (!window) open_window();
  EXPECT_EQ(window->tp_1.ddlb_1.text(), "COM5");
  click(window->tp_1.cb_1);
  EXPECT_TRUE(window->ib_open) << "the port did not open";
  line.clear_received();
  return *window;
}

void hfdemo_window::close_window() {
  if (!window) return;
  window->close_window();
  // Also when a test set ib_open itself: the next window opens the port
  // anew, on the next test's pseudo-terminal.
  if (reader_link::guo) reader_link::guo->u232_close(port);
  window.reset();
}

void hfdemo_window::click(QAbstractButton& button) { test_support::click(button); }

void hfdemo_window::choose(runtime::dropdown& list, int index) {
  test_support::choose(list, index);
}

void hfdemo_window::show_page(int index) { window->tab_1.select_tab(index); }

hfdemo::s50::tp_2& hfdemo_window::s50() { return static_cast<hfdemo::s50::tp_2&>(*window->tp_2); }

hfdemo::iso15693::tp_3& hfdemo_window::iso() {
  return static_cast<hfdemo::iso15693::tp_3&>(*window->tp_3);
}

hfdemo::s50::uo_time_zd& hfdemo_window::receiver() {
  return static_cast<hfdemo::s50::uo_time_zd&>(*window->iuo_zd);
}

void hfdemo_window::tick() {
  leave_a_gap();
  runtime::run_event([this] { window->iuo_time->timer(); });
}

void hfdemo_window::receiver_tick() {
  leave_a_gap();
  runtime::run_event([this] { window->iuo_zd->timer(); });
}

void hfdemo_window::return_from_tray() {
  runtime::run_event([this] { window->mousemove(0, runtime::tray_click_xpos, 0); });
}

std::vector<std::string> hfdemo_window::log_lines() const {
  const std::string text = window->mle_1.text();
  EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
  return test_support::log_lines(text);
}

std::vector<std::string> hfdemo_window::frames_sent() const {
  std::vector<std::string> hex;
  for (const auto& f : line.frames()) hex.push_back(sim::to_hex(f));
  return hex;
}

std::string hfdemo_window::sent(std::size_t count) {
  EXPECT_TRUE(line.wait_received(count, 2s));
  return sim::to_hex(line.received());
}

void hfdemo_window::arrive(const sim::frame& bytes) {
  const std::int32_t before = std::max(0, waiting());
  line.send(bytes);
  ASSERT_TRUE(line.wait_sent(2s));
  ASSERT_TRUE(wait_for_waiting(port, before + static_cast<std::int32_t>(bytes.size())))
      << "the bytes never reached the port";
}

std::int32_t hfdemo_window::waiting() { return bytes_waiting(port); }

std::vector<std::int32_t> hfdemo_window::icon_messages() const {
  std::vector<std::int32_t> sent_messages;
  for (const icon_call& call : icons) sent_messages.push_back(call.message);
  return sent_messages;
}

std::filesystem::path hfdemo_window::use_sound_file_device() {
  const std::filesystem::path played = sound_dir_ / "played.raw";
  use_sound_config("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
                   played.string() + "\"\n  format \"raw\"\n}\n");
  return played;
}

void hfdemo_window::use_sound_config(const std::string& text) {
  const std::filesystem::path path = sound_dir_ / "asound.conf";
  std::ofstream(path) << text;
  setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
}

}  // namespace test_support
