// Runs a program of one main window: the runtime's application object.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime {

class window;

// Sets the program up, makes its window (after the runtime exists), opens
// it and runs until that window closes; the exit code.  icon_file, beside
// the executable, becomes the program's icon where it exists.  The command
// line is accepted and ignored.  SIGTERM, SIGINT and SIGHUP close the
// window the normal way; the exit code is then 128 + the signal's number.
int run_program(char* program_path, const std::string& name, const std::string& icon_file,
                const std::function<std::unique_ptr<window>()>& make_window);

}  // namespace runtime
