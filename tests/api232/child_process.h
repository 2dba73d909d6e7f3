// Another program run by a test: started with the test's environment, its
// standard input and output on pipes, and waited for with a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace api232_test {

class child_process {
 public:
  // Starts argv[0] (a path) with the arguments after it.
  explicit child_process(std::vector<std::string> argv);
  // Kills it if it still runs.
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // The next line it writes, without its line end; nullopt when its output
  // ends or no whole line comes by the deadline.
  std::optional<std::string> line(std::chrono::milliseconds deadline = std::chrono::seconds(10));
  // Ends its standard input.
  void close_input();
  void send_signal(int signal);
  // Its wait status once it has ended, or nullopt if it still runs at the
  // deadline.
  std::optional<int> wait(std::chrono::milliseconds deadline = std::chrono::seconds(10));

 private:
  pid_t pid_ = -1;
  int pidfd_ = -1;  // readable once the child has ended
  int input_ = -1;
  int output_ = -1;
  std::string pending_;  // output read past the last line taken
};

}  // namespace api232_test
