// The reader-sim program as the README starts it: the first line names the
// port, the port answers, and the program ends when its input ends.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/sim/slave_port.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Runs the program as a child process with its standard input and output on pipes. The destructor
// ends a child that is still running, so a failed assertion leaves no process behind.
class running_program {
 public:
  explicit running_program(std::vector<std::string> args) {
    int in[2], out[2];
    // Close-on-exec keeps the child from inheriting the parent's pipe ends. If it held the write
    // end of its own input, closing input_ here would never give it end of file. The copies made
    // by dup2 below do not carry the flag and stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The array points into path and args, which must live until posix_spawn returns, and it has
    // to end with a null pointer.
    std::vector<char*> argv;
    static std::string path = READER_SIM_PATH;
    argv.push_back(path.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
  }
  ~running_program() {
    close_input();
    // The test matters: kill with pid -1 would signal every process this user may signal.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }

  std::string line() {
    char buf[512];
    // Waits without a deadline for a line or the end of the output.
    if (!output_ || !fgets(buf, sizeof buf, output_)) return {};
    return buf;
  }
  void close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  // The exit status, or -1 if it does not end within the deadline.
  int wait_exit(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The child is reaped and its number may be used again, so the destructor must not signal
        // it.
        pid_ = -1;
        // Death by a signal gives 128 plus its number, as in a shell: SIGKILL (9) gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(10'000);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  FILE* output_ = nullptr;
};

TEST(reader_sim_program, names_its_port_answers_on_it_and_ends_with_its_input) {
  running_program program({"trp", "--speed", "0"});
  const std::string banner = program.line();
  const auto at = banner.find("API232_PORTS='COM1=");
  ASSERT_NE(at, std::string::npos) << banner;
  // 19 is the length of the searched text, so the device name runs from there to the closing
  // quote.
  const std::string device = banner.substr(at + 19, banner.find('\'', at + 19) - (at + 19));
  EXPECT_NE(banner.find("reader on " + device + " "), std::string::npos) << banner;

  sim_test::slave_port port(device);
  ASSERT_TRUE(port.is_open());
  port.write(sim::hex("00 00 00"));
  EXPECT_EQ(sim::to_hex(port.read(3, 2s)), "000000");

  program.close_input();
  EXPECT_EQ(program.wait_exit(5s), 0);
}

}  // namespace
