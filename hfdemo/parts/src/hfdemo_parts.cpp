#include "hfdemo/hfdemo_parts.h"

#include <memory>

#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"

namespace hfdemo {

app::window_parts hfdemo_parts() {
  app::window_parts parts;
  parts.tp_2 = [](app::w_main_jh& window) { return std::make_unique<s50::tp_2>(window); };
  parts.iuo_zd = [](app::w_main_jh& window) { return std::make_unique<s50::uo_time_zd>(window); };
  parts.tp_3 = [](app::w_main_jh& window) { return std::make_unique<iso15693::tp_3>(window); };
  return parts;
}

}  // namespace hfdemo
