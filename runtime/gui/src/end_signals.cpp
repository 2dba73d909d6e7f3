#include "end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace runtime {

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};

// Made once and kept for the life of the process, handlers included: a
// signal that comes once the event loop has stopped, on the way out, must
// still find this pipe, not a descriptor number since given to a file.
int pipe_ends[2] = {-1, -1};

void note_signal(int signal) {
  const int saved = errno;
  const auto number = static_cast<unsigned char>(signal);
  // A full pipe drops it: one byte waiting is enough.
  [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &number, 1);
  errno = saved;
}

// The pipe's reading end, or -1 when there is no pipe (and no handler).
int signal_pipe() {
  static const bool made = [] {
    if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : ending_signals) {
      struct sigaction before {};
      if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  return made ? pipe_ends[0] : -1;
}

}  // namespace

end_signals::end_signals(std::function<void(int)> on_signal) : on_signal_(std::move(on_signal)) {
  const int fd = signal_pipe();
  if (fd < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, fd] {
    unsigned char first = 0;
    unsigned char more[64];
    if (read(fd, &first, 1) != 1) return;
    while (read(fd, more, sizeof more) > 0) {
    }
    notifier_->setEnabled(false);
    on_signal_(first);
  });
}

end_signals::~end_signals() = default;

}  // namespace runtime
