// The card pages of the main window's tab control.  The S50/S70 and
// ISO 15693 pages live above this floor; the window knows them only
// through this interface, and the program's composition root hands them in.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace common {
class result_log;
}

namespace hfdemo::app {

struct window_state;

// What the main window hands a card page: the state the page's buttons
// read and set, where they report their exchanges, and the way into wedge
// operation ("Excel Wedge": ib_hide set, the window hidden to the tray or,
// where no icon can show, left minimised on the taskbar).
struct card_page_services {
  window_state& state;
  common::result_log& results;
  std::function<void()> hide_for_wedge;
};

class card_page {
 public:
  virtual ~card_page() = default;

  // The page itself; the tab control shows it (and becomes its Qt parent).
  virtual QWidget* widget() = 0;

  // The window's open event selects the page's starting list items, each
  // without running the list's event.
  virtual void select_startup_items() = 0;

  // A change of tab page ends automatic reading: the page's Start/Stop
  // button reads "Start" and its "Read Blocks" button is enabled.
  virtual void end_automatic_reading() = 0;

  // The configuration read-back checks the scan-mode button of mode (1
  // Passive, 2 Initiative, 3 Keying), running no clicked.  Only the S50/S70
  // page has these buttons; the other ignores the call.
  virtual void check_scan_mode(std::int32_t /*mode*/) {}
};

}  // namespace hfdemo::app
