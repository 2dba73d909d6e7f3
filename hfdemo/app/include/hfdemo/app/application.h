// hfdemo's application object: sets up the program and opens its one
// window.  The command line is accepted and not used.
#pragma once

#include "hfdemo/app/window_parts.h"

namespace hfdemo::app {

// Runs the program until its main window closes; the exit code.
int run_application(int argc, char** argv, window_parts parts);

}  // namespace hfdemo::app
