// A program of one window on the runtime, for the tests of how a program
// ends.  Its window opens a port through libapi232.so, found beside this
// program as the programs find it, in its open event; its close event
// closes the port, as hfdemo's window does, or leaves it open, as
// trpdemo's window does.  It tells each event on its standard output.
//
//   runtime_port_window <port number> closes|leaves
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "runtime/external_library.h"
#include "runtime/program.h"
#include "runtime/window.h"

namespace {

// Bound at the first call and let go at exit, as the programs' serial
// object is.
runtime::external_library& serial_library() {
  static runtime::external_library library("libapi232.so");
  return library;
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class port_window : public runtime::window {
 public:
  port_window(long port, bool closes) : window("Port", 200, 200), port_(port), closes_(closes) {}

  void open() override {
    say("opened " + std::to_string(serial_library().function<long(long)>("sio_open")(port_)));
  }
  void close() override {
    say("close event");
    if (closes_) serial_library().function<long(long)>("sio_close")(port_);
  }

 private:
  long port_;
  bool closes_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long port = std::atol(argv[1]);
  const bool closes = std::strcmp(argv[2], "closes") == 0;
  return runtime::run_program(argv[0], "port-window", "",
                              [&] { return std::make_unique<port_window>(port, closes); });
}
