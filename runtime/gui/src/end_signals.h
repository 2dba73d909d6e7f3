// SIGTERM (the session ending, kill), SIGINT (Ctrl+C in the terminal that
// started the program) and SIGHUP (that terminal gone) end a program the
// normal way instead of killing it on the spot, so that what a normal end
// does still happens: the window's close event runs (hfdemo's closes the
// port) and the process exits, and the serial library then closes any port
// still open.  A killed program leaves a pty's exclusive flag set, and the
// next program run by an ordinary user cannot open the port.
//
// A signal handler can safely do next to nothing, so it only writes the
// signal's number to a pipe; the event loop watches the pipe and does the
// rest.  A signal that the program was started with ignored (nohup, a
// background job) stays ignored.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace runtime {

class end_signals {
 public:
  // From now on, the first of the signals runs on_signal(signal) from the
  // event loop; later ones are dropped, the end being under way.
  explicit end_signals(std::function<void(int)> on_signal);
  ~end_signals();
  end_signals(const end_signals&) = delete;
  end_signals& operator=(const end_signals&) = delete;

 private:
  std::function<void(int)> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace runtime
