// hfdemo's composition root: the main window with its card pages.
#include <memory>
#include <utility>

#include "hfdemo/app/application.h"
#include "hfdemo/iso15693/tp_3.h"
#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"

int main(int argc, char** argv) {
  // The card pages and the receiver come with their own folders; until
  // they are wired in here, the window shows empty pages and an idle receiver.
  hfdemo::app::window_parts parts;
  parts.tp_2 = [](hfdemo::app::w_main_jh& window) {
    return std::make_unique<hfdemo::s50::tp_2>(window);
  };
  parts.iuo_zd = [](hfdemo::app::w_main_jh& window) {
    return std::make_unique<hfdemo::s50::uo_time_zd>(window);
  };
  parts.tp_3 = [](hfdemo::app::w_main_jh& window) {
    return std::make_unique<hfdemo::iso15693::tp_3>(window);
  };
  return hfdemo::app::run_application(argc, argv, std::move(parts));
}
