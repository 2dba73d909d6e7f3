#include "hfdemo/hfdemo_parts.h"

#include <memory>

#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"

namespace hfdemo {

app::window_parts hfdemo_parts() {
  app::window_parts parts;
  parts.tp_2 = [](app::card_page_services& s) { return std::make_unique<s50::tp_2>(s); };
  parts.iuo_zd = [](common::scan_output& out) { return std::make_unique<s50::uo_time_zd>(out); };
  parts.tp_3 = [](app::card_page_services& s) { return std::make_unique<iso15693::tp_3>(s); };
  return parts;
}

}  // namespace hfdemo
