// What the composition root hands the main window: its two card pages and
// its card-frame receiver, which live in the folders above this one.  An
// empty factory gives an empty page, or an idle timing object.
#pragma once

#include <functional>
#include <memory>

#include "hfdemo/app/card_page.h"

namespace runtime {
class timing;
}

namespace common {
class scan_output;
}

namespace hfdemo::app {

// Called while the window is being built: its controls exist, the open
// event has not run.
using card_page_factory = std::function<std::unique_ptr<card_page>(card_page_services& services)>;
// Called by the open event; output is where the receiver's lines go.
using timing_factory = std::function<std::unique_ptr<runtime::timing>(common::scan_output& output)>;

struct window_parts {
  card_page_factory tp_2;  // "S 5 0 / S 7 0"
  card_page_factory tp_3;  // "I S O 1 5 6 9 3"
  timing_factory iuo_zd;   // the receiver of the card frames the reader sends by itself
};

}  // namespace hfdemo::app
