// trpdemo's window through the real serial library on a pseudo-terminal
// whose far end is the simulated transponder reader (a
// sim::scripted_reader with the sim::trp_reader attached).  The port is
// COM5; the tests work the window through its own controls.  Message boxes
// always go to a recorder; keystrokes and the tray do too unless the test
// asks for the X server's own (records_services).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/keybd_event.h"
#include "tests/support/notify_icons.h"
#include "tests/support/recorded_message.h"
#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"
#include "tools/sim/trp_reader.h"
#include "trpdemo/w_main.h"

class QAbstractButton;

namespace runtime {
class dropdown;
}

namespace test_support {

class trpdemo_window : public testing::Test {
 protected:
  static constexpr int port = 5;

  void SetUp() override;
  void TearDown() override;

  // False: keystrokes go to the X server and the icon to its tray, for the
  // tests under Xvfb.
  virtual bool records_services() const { return true; }

  // A new window, opened (its open event run), with the reader holding the
  // scan configuration given.  The window before it goes without closing
  // the port: a test that opens a window again closes the port itself.
  trpdemo::w_main& open_window(std::uint8_t config = 0x01);
  // The window with its port opened by "Open port"; what went on the line
  // and the boxes shown while opening are forgotten.
  trpdemo::w_main& open_port(std::uint8_t config = 0x01);

  // The user's click on a button, and choice of a list item with the keys
  // (clicks.h, dropdown_choice.h).
  static void click(QAbstractButton& button);
  static void choose(runtime::dropdown& list, int index);

  // The command frames the reader got since the last clear, as hex text.
  std::vector<std::string> frames_sent() const;
  // Every byte the reader got since the last clear, as hex text.
  std::string received() const;

  // The reader sends bytes (or the bytes of a text) by itself; returns once
  // they wait at the program's port, so that the next tick finds them.
  void arrive(const sim::frame& bytes);
  void arrive(const std::string& text);
  // Returns once count bytes wait at the port (waiting_bytes.h).
  void wait_queued(std::int32_t count);

  // A tick of the scan receiver, as the runtime raises it.
  void tick();

  // The log box's whole text with its times marked (mark_times in
  // time_stamps.h): the program ends a line only as Enter is ticked.
  std::string log() const;

  // Declared before the reader, which lets go of the line as it goes.
  sim::scripted_reader line{sim::family::trp};
  sim::trp_reader reader;
  std::unique_ptr<trpdemo::w_main> window;
  std::vector<message> messages;
  std::vector<icon_call> icons;
  std::vector<runtime::key_event> keys;
};

}  // namespace test_support
