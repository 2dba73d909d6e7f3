#include "trpdemo/uo_time.h"

#include "common/separators.h"
#include "common/wedge_keys.h"
#include "link/guo.h"
#include "runtime/clock.h"
#include "runtime/text.h"
#include "trpdemo/globals.h"
#include "trpdemo/w_main.h"

namespace trpdemo {

using reader_link::guo;

uo_time::uo_time(w_main& window) : window_(window) {}

void uo_time::timer() {
  const std::int32_t n = guo->u232_iqueue(gi_com);
  std::string received;
  if (n >= 1) {
    const std::string r = uf_getre(runtime::wrap16(n));
    // A byte 0 ends a text, so it adds no character.
    for (long i = 1; i <= static_cast<long>(r.size()); i += 3) {
      received += runtime::char_of(static_cast<int>(runtime::to_long(runtime::mid(r, i, 3))));
    }
  }
  if (received.empty()) {
    if (auto rest = scans_.flush()) scan_item(std::move(*rest));
    return;
  }
  for (std::string& scan : scans_.feed(received)) scan_item(std::move(scan));
}

void uo_time::stop() {
  timing::stop();
  if (auto rest = scans_.flush()) scan_item(std::move(*rest));
}

std::string uo_time::uf_getre(std::int16_t al_len) {
  if (al_len < 1) return "";
  std::string digits;
  for (std::int32_t b = guo->u232_getch(gi_com); b >= 0; b = guo->u232_getch(gi_com)) {
    digits += runtime::format_digits(b, 3);
  }
  guo->u232_read(gi_com, runtime::space(al_len), al_len);
  return digits;
}

std::string uo_time::uf_getgg() const { return common::separator_text(gi_index); }

void uo_time::scan_item(std::string item) {
  if (window_.ib_time) item += uf_getgg() + runtime::now_hms_dmy();
  if (window_.ib_read) {
    common::type_text(item);
    if (window_.ib_enter) common::type_enter();
    return;
  }
  window_.log_item(common::first_ampersand_as_tab(item));
}

}  // namespace trpdemo
