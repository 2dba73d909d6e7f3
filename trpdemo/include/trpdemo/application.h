// trpdemo's application object: sets up the program and opens its one
// window.  The command line is accepted and not used.
#pragma once

namespace trpdemo {

// Runs the program until its window closes; the exit code.
int run_application(int argc, char** argv);

}  // namespace trpdemo
