/*
 * Plays the device end of a serial line on a pseudo-terminal. One thread reads what the program
 * writes, cuts it into frames, gets a reply from the scripted answers or the responder, and writes
 * the bytes out when their time has come. Other threads change the shared state under mutex_, wake
 * that thread through an eventfd where it must look again, and wait on changed_ for progress. The
 * responder has a mutex of its own, so it can run without mutex_ held.
 */
#include "tools/sim/scripted_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace sim {

namespace {

// A time already past becomes zero, since ppoll refuses negative timeouts; 20 ms gives tv_sec 0
// and tv_nsec 20000000.
timespec to_timespec(std::chrono::nanoseconds d) {
  if (d < std::chrono::nanoseconds::zero()) d = std::chrono::nanoseconds::zero();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(d.count() / 1'000'000'000);
  ts.tv_nsec = static_cast<long>(d.count() % 1'000'000'000);
  return ts;
}

// Polled as hung up while no descriptor of the slave is open; the pty link
// holds one, so this is only a guard against a busy loop.
constexpr auto kHangupRetry = std::chrono::milliseconds(20);

}  // namespace

scripted_reader::scripted_reader(family f) : family_(f), framer_(f) {
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake_fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
  // Started last, because run() uses the link, the framer and wake_fd_ straight away.
  thread_ = std::thread([this] { run(); });
}

scripted_reader::~scripted_reader() {
  stop_thread();
  ::close(wake_fd_);
}

// May be called twice, as hang_up() and then the destructor do. The lock is released before the
// join because run() needs it to see stop_. Must not be called from a responder or monitor: those
// run on the thread being joined.
void scripted_reader::stop_thread() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stop_ = true;
    stopped_ = true;
  }
  wake();
  if (thread_.joinable()) thread_.join();
  changed_.notify_all();
}

void scripted_reader::hang_up() {
  // The thread must have ended before the descriptor it polls is closed.
  stop_thread();
  link_.hang_up();
}

void scripted_reader::wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wake_fd_, &one, sizeof one);
}

// answer_for() holds this mutex during the call, so from another thread this waits for a running
// responder. After it returns, what the old one referred to may be destroyed.
void scripted_reader::on_frame(responder r) {
  std::lock_guard lock(responder_mutex_);
  responder_ = std::move(r);
}

void scripted_reader::answer(frame command, reply r) {
  std::lock_guard lock(mutex_);
  answers_.push_back({std::move(command), std::move(r)});
}

void scripted_reader::answer_any(reply r) {
  std::lock_guard lock(mutex_);
  answers_.push_back({std::nullopt, std::move(r)});
}

std::size_t scripted_reader::pending_answers() const {
  std::lock_guard lock(mutex_);
  return answers_.size();
}

void scripted_reader::set_line_speed(int baud) {
  std::lock_guard lock(mutex_);
  baud_ = std::max(baud, 0);
}

void scripted_reader::set_bursts(int bytes_per_burst, std::chrono::milliseconds gap) {
  std::lock_guard lock(mutex_);
  burst_bytes_ = std::max(bytes_per_burst, 0);
  burst_gap_ = gap;
}

// Zero turns the timeout off. The wake makes run() work out its sleep again with the new value.
void scripted_reader::set_frame_timeout(std::chrono::milliseconds quiet) {
  {
    std::lock_guard lock(mutex_);
    frame_timeout_ = quiet;
  }
  wake();
}

void scripted_reader::set_monitor(monitor m) {
  std::lock_guard lock(mutex_);
  // Shared, so that run() can copy the pointer under the lock and call the monitor without it,
  // even if it is replaced meanwhile.
  monitor_ = m ? std::make_shared<monitor>(std::move(m)) : nullptr;
}

void scripted_reader::send(frame bytes, std::chrono::milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    schedule_locked(bytes, clock::now() + delay);
  }
  wake();
}

void scripted_reader::schedule_locked(const frame& bytes, clock::time_point start) {
  if (bytes.empty()) return;
  // Starts after everything already scheduled, so frames never interleave and pending_ stays in
  // time order; run() relies on that by looking only at the front.
  start = std::max(start, line_free_);
  // Ten bits a byte: at 9600 baud 1041666 ns, so ten bytes take about 10.4 ms.
  const std::chrono::nanoseconds per_byte =
      baud_ > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud_) : std::chrono::nanoseconds(0);
  // A byte is on the far side once its last bit has gone, hence (i + 1).
  auto byte_done = [&](std::size_t i) {
    return start + per_byte * static_cast<std::int64_t>(i + 1);
  };
  if (burst_bytes_ > 0) {
    const auto n = static_cast<std::size_t>(burst_bytes_);
    for (std::size_t first = 0, k = 0; first < bytes.size(); first += n, ++k) {
      const std::size_t last = std::min(first + n, bytes.size());
      // The later of the line's time and the burst's slot. For 130 bytes as 62:16 without pacing,
      // bursts of 62, 62 and 6 bytes go at 0, 16 and 32 ms; at 9600 baud the line is slower and
      // they go at about 64.6, 129.2 and 135.4 ms.
      const auto when = std::max(byte_done(last - 1), start + burst_gap_ * static_cast<int>(k));
      pending_.push_back({when, frame(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(last))});
    }
  } else if (baud_ > 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) pending_.push_back({byte_done(i), {bytes[i]}});
  } else {
    pending_.push_back({start, bytes});
  }
  line_free_ = pending_.back().when;
}

std::optional<scripted_reader::reply> scripted_reader::answer_for(const frame& command) {
  {
    std::lock_guard lock(mutex_);
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
      // The first match in the order added wins and is used up, so an earlier answer_any() goes
      // before a later exact one.
      if (!it->command || *it->command == command) {
        reply found = std::move(it->r);
        answers_.erase(it);
        return found;
      }
    }
  }
  std::lock_guard lock(responder_mutex_);
  if (!responder_) return std::nullopt;
  // A copy, so that a responder that replaces itself keeps running safely.
  const responder current = responder_;
  return current(command);
}

frame scripted_reader::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

bool scripted_reader::wait_received(std::size_t count, std::chrono::milliseconds deadline) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, deadline, [&] { return received_.size() >= count; });
}

std::vector<frame> scripted_reader::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

bool scripted_reader::wait_frames(std::size_t count, std::chrono::milliseconds deadline) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, deadline, [&] { return frames_.size() >= count; });
}

void scripted_reader::clear_received() {
  std::lock_guard lock(mutex_);
  received_.clear();
  frames_.clear();
  // A fresh framer also forgets a half-received frame, which would otherwise swallow the next
  // bytes.
  framer_ = framer(family_);
}

frame scripted_reader::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

bool scripted_reader::wait_sent(std::chrono::milliseconds deadline) const {
  std::unique_lock lock(mutex_);
  // Also true once the reader has stopped, when bytes may be left unsent.
  return changed_.wait_for(lock, deadline, [&] { return pending_.empty() || stop_; });
}

void scripted_reader::run() {
  const int master = link_.master_fd();
  std::uint8_t buffer[4096];
  bool blocked_write = false;
  bool hung = false;

  for (;;) {
    std::optional<clock::time_point> wake_at;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      // Left out while a write is blocked: the front is then already due, and a zero timeout would
      // make the loop spin.
      if (!pending_.empty() && !blocked_write) wake_at = pending_.front().when;
      if (framer_.in_frame() && frame_timeout_.count() > 0) {
        const auto drop_at = last_byte_ + frame_timeout_;
        wake_at = wake_at ? std::min(*wake_at, drop_at) : drop_at;
      }
    }
    if (hung || blocked_write) {
      const auto retry = clock::now() + kHangupRetry;
      wake_at = wake_at ? std::min(*wake_at, retry) : retry;
    }

    pollfd fds[2] = {
        {hung ? -1 : master, static_cast<short>(POLLIN | (blocked_write ? POLLOUT : 0)), 0},
        {wake_fd_, POLLIN, 0}};
    timespec ts{};
    if (wake_at) ts = to_timespec(*wake_at - clock::now());
    const int ready = ppoll(fds, 2, wake_at ? &ts : nullptr, nullptr);
    if (ready < 0 && errno != EINTR) return;

    if (fds[1].revents & POLLIN) {
      // Reading sets the eventfd back to zero; unread, it would make each later ppoll return at
      // once.
      std::uint64_t count;
      [[maybe_unused]] ssize_t n = ::read(wake_fd_, &count, sizeof count);
    }
    hung = false;
    if (fds[0].revents & POLLOUT) blocked_write = false;

    const auto now = clock::now();
    std::vector<frame> completed;
    frame got;
    {
      std::lock_guard lock(mutex_);
      // Comes before the read, so a late byte starts a new frame instead of completing the stale
      // one. With a timeout of 100 ms, a byte 150 ms after the last finds the framer empty.
      if (framer_.in_frame() && frame_timeout_.count() > 0 && now - last_byte_ >= frame_timeout_) {
        framer_.reset();
      }
    }
    if (fds[0].revents & POLLIN) {
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) {
        got.assign(buffer, buffer + n);
        std::lock_guard lock(mutex_);
        received_.insert(received_.end(), got.begin(), got.end());
        for (std::uint8_t b : got) {
          if (auto f = framer_.push(b)) completed.push_back(std::move(*f));
        }
        last_byte_ = now;
      } else if (n < 0 && errno == EIO) {
        hung = true;
      }
      changed_.notify_all();
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
      hung = true;
    }

    std::shared_ptr<monitor> watch;
    {
      std::lock_guard lock(mutex_);
      // Copied here and called without the lock, so a monitor may use methods that take mutex_.
      watch = monitor_;
    }
    if (watch && !got.empty()) (*watch)(direction::received, got);

    // A frame shows in frames() only once its reply is scheduled, so that a
    // test that waits for the frame and then sends queues behind the reply.
    for (frame& command : completed) {
      auto r = answer_for(command);
      std::lock_guard lock(mutex_);
      // The delay counts from when the bytes were read, so time spent in the responder is part of
      // it, not added to it.
      if (r) schedule_locked(r->bytes, now + r->delay);
      frames_.push_back(std::move(command));
      changed_.notify_all();
    }

    frame written;
    {
      std::lock_guard lock(mutex_);
      // Read again because the responder may have taken a while; a reply without delay or pacing
      // can then go out in this same turn.
      const auto write_now = clock::now();
      while (!pending_.empty() && pending_.front().when <= write_now) {
        frame& bytes = pending_.front().bytes;
        const ssize_t n = ::write(master, bytes.data(), bytes.size());
        if (n < 0) {
          // EAGAIN: the slave's input queue is full because nobody reads it.
          blocked_write = true;
          break;
        }
        written.insert(written.end(), bytes.begin(), bytes.begin() + n);
        // If 40 of 62 bytes are taken, the other 22 stay at the front, already due, and go first
        // once the line accepts more.
        if (static_cast<std::size_t>(n) < bytes.size()) {
          bytes.erase(bytes.begin(), bytes.begin() + n);
          blocked_write = true;
          break;
        }
        pending_.pop_front();
      }
      sent_.insert(sent_.end(), written.begin(), written.end());
      if (!written.empty() || pending_.empty()) changed_.notify_all();
    }
    if (watch && !written.empty()) (*watch)(direction::sent, written);
  }
}

}  // namespace sim
