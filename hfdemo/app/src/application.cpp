#include "hfdemo/app/application.h"

#include "hfdemo/app/w_main_jh.h"
#include "runtime/program.h"

namespace hfdemo::app {

int run_application(int /*argc*/, char** argv, window_parts parts) {
  return runtime::run_program(argv[0], "hfdemo", "korvane.ico",
                              [&parts] { return std::make_unique<w_main_jh>(std::move(parts)); });
}

}  // namespace hfdemo::app
