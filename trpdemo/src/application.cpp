#include "trpdemo/application.h"

#include "runtime/program.h"
#include "trpdemo/w_main.h"

namespace trpdemo {

int run_application(int /*argc*/, char** argv) {
  return runtime::run_program(argv[0], "trpdemo", w_main::icon_file,
                              [] { return std::make_unique<w_main>(); });
}

}  // namespace trpdemo
