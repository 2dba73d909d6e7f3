#include "trpdemo/uo_time.h"

#include "common/scan_output.h"
#include "common/separators.h"
#include "link/guo.h"
#include "link/line.h"
#include "link/trp_line.h"
#include "runtime/clock.h"
#include "runtime/text.h"
#include "trpdemo/globals.h"
#include "trpdemo/window_state.h"

namespace trpdemo {

uo_time::uo_time(const window_state& state, common::scan_output& output)
    : state_(state), output_(output) {}

void uo_time::timer() {
  const std::int32_t n = reader_link::guo->u232_iqueue(gi_com);
  if (n >= 1) uf_getre(runtime::wrap16(n));
  // What the command link met of the scans comes first.  A byte 0 ends a
  // text, so it adds no character.
  std::string received = reader_link::take_scan_text(n < 1);
  std::erase(received, '\0');
  if (received.empty()) {
    if (auto rest = scans_.flush()) put_items({std::move(*rest)});
    return;
  }
  put_items(scans_.feed(received));
}

void uo_time::start(double seconds) {
  reader_link::collect_scan_text(true);
  timing::start(seconds);
}

void uo_time::stop() {
  timing::stop();
  reader_link::collect_scan_text(false);
  std::string kept = reader_link::take_scan_text(false);
  std::erase(kept, '\0');
  std::vector<std::string> items = scans_.feed(kept);
  if (auto rest = scans_.flush()) items.push_back(std::move(*rest));
  put_items(std::move(items));
}

std::string uo_time::uf_getre(std::int16_t al_len) {
  return reader_link::trp_receive(gi_com, al_len);
}

std::string uo_time::uf_getgg() const {
  return common::separator_text(gi_index, common::tab_form::ampersand);
}

void uo_time::scan_item(std::string item) { put_items({std::move(item)}); }

// Logged, the first "&" (the Tab separator, or one in the data) is a TAB.
void uo_time::put_items(std::vector<std::string> items) {
  if (state_.ib_time) {
    for (std::string& item : items) item += uf_getgg() + runtime::now_hms_dmy();
  }
  output_.put_all(items, state_.ib_enter, common::first_ampersand_as_tab);
}

}  // namespace trpdemo
