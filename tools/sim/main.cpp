// reader-sim: a simulated reader on a pseudo-terminal, so that the programs
// can be tried without hardware. It answers from an in-memory card and takes
// a few commands on standard input (a person presenting a card, pressing the
// reader's scan button).

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "tools/sim/hf_card_reader.h"
#include "tools/sim/program_options.h"
#include "tools/sim/scripted_reader.h"
#include "tools/sim/trp_reader.h"

namespace {

using clock_type = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Set by the handler and tested by main()'s loop. The volatile sig_atomic_t type is what the
// language lets a handler write.
volatile sig_atomic_t g_signal = 0;
void on_signal(int sig) { g_signal = sig; }

// Lines come from two threads: the command loop, and the reader's thread through trace() in the
// responder. say() holds this for the line, its newline and the flush, so output never mixes
// within a line.
std::mutex g_print;
const clock_type::time_point g_start = clock_type::now();

void say(const std::string& line) {
  std::lock_guard lock(g_print);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Puts the line together before calling say(), so the stamp and the bytes stay on one line. The
// stamp is seconds since g_start in nine columns: 1.5 s gives "[    1.500] ".
void trace(const char* what, const sim::frame& bytes, const std::string& note = {}) {
  const double t = std::chrono::duration<double>(clock_type::now() - g_start).count();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", t);
  say(stamp + std::string(what) + " " + sim::to_spaced_hex(bytes) +
      (note.empty() ? "" : "  " + note));
}

const char* on_off(bool b) { return b ? "on" : "off"; }

// `word` alone toggles; `word on` / `word off` set.
bool switch_value(std::istringstream& args, bool current) {
  // v stays empty when the argument is missing, and then neither test matches and the current
  // value is inverted. Any other word toggles too.
  std::string v;
  args >> v;
  if (v == "on") return true;
  if (v == "off") return false;
  return !current;
}

// What the two readers have in common for the command loop.
class session {
 public:
  // Virtual because main() destroys the session through a pointer to this base.
  virtual ~session() = default;
  virtual std::string banner(const std::string& device) const = 0;
  // False for an unknown command.
  virtual bool command(const std::string& word, std::istringstream& args) = 0;
  virtual std::string status() const = 0;
  // Runs the reader's own timed behaviour; returns when it wants to run next.
  virtual clock_type::time_point tick(clock_type::time_point now) = 0;

 protected:
  // Answers through `respond`, tracing when asked to.
  template <typename Model>
  void answer_through(sim::scripted_reader& line, Model& model, bool verbose) {
    // What the reader sends by itself goes out whenever it is due, also
    // while a command's exchange runs, as a real reader's does.
    line.on_frame([&model, verbose](const sim::frame& f) {
      if (verbose) trace("got ", f);
      auto r = model.respond(f);
      if (r && verbose) trace("sent", r->bytes);
      return r;
    });
  }
};

class hf_session : public session {
 public:
  // The options go into the card before answer_through(), because the line's thread is already
  // running and could otherwise answer a first command with the default settings.
  hf_session(sim::scripted_reader& line, const sim::program_options& o)
      : line_(line), repeat_(o.repeat) {
    card_.set_reply_delay(o.delay);
    card_.set_s50_present(o.card);
    card_.set_iso_present(o.card);
    card_.set_initiative(o.initiative);
    card_.set_keying(o.keying);
    card_.set_beep(o.beep);
    card_.attach(line);  // for detaching at the end
    answer_through(line, card_, o.verbose);
    verbose_ = o.verbose;
  }

  std::string banner(const std::string& device) const override {
    return "Simulated 13.56 MHz reader on " + device +
           " \xE2\x80\x94 start the program with API232_PORTS='COM1=" + device + "'";
  }

  bool command(const std::string& word, std::istringstream& args) override {
    if (word == "card") {
      // Goes through this class's send_card_frame() so that the frame is traced. The frame leaves
      // without regard to quiet_until(), which only tick() observes, and `card on` with the card
      // already there sends another one.
      if (switch_value(args, card_.s50_present())) {
        card_.set_s50_present(true);
        send_card_frame();
      } else {
        card_.remove_card();
      }
      say("S50 card " + std::string(card_.s50_present() ? "presented" : "removed"));
    } else if (word == "tag") {
      card_.set_iso_present(switch_value(args, card_.iso_present()));
      say("ISO 15693 tag " + std::string(card_.iso_present() ? "presented" : "removed"));
    } else if (word == "scan") {
      if (!send_card_frame()) say("no card frame: not in Initiative or Keying mode, or no card");
    } else {
      return false;
    }
    return true;
  }

  std::string status() const override {
    return std::string("S50 card ") + (card_.s50_present() ? "present" : "absent") +
           ", ISO 15693 tag " + (card_.iso_present() ? "present" : "absent") + ", beep " +
           on_off(card_.beep()) + ", Initiative " + on_off(card_.initiative()) + ", Keying " +
           on_off(card_.keying());
  }

  clock_type::time_point tick(clock_type::time_point now) override {
    if (repeat_.count() == 0) return clock_type::time_point::max();
    if (now >= next_) {
      send_card_frame();
      next_ = now + repeat_;
    }
    return next_;
  }

 private:
  // Checks the mode and the card itself, so callers may call it at any time; the `scan` command
  // uses the false result for its message.
  bool send_card_frame() {
    if (!card_.in_scan_mode() || !card_.s50_present()) return false;
    const sim::frame f = card_.card_frame();
    if (verbose_) trace("sent", f);
    line_.send(f);
    return true;
  }

  sim::scripted_reader& line_;
  sim::hf_card_reader card_;
  milliseconds repeat_;
  // Starts at the clock's epoch, so the first tick is due at once.
  clock_type::time_point next_{};
  bool verbose_ = false;
};

class trp_session : public session {
 public:
  trp_session(sim::scripted_reader& line, const sim::program_options& o)
      : every_(o.scan_every), verbose_(o.verbose) {
    reader_.set_reply_delay(o.delay);
    reader_.set_transponder_present(o.card);
    // Without --config the option is empty and the reader keeps the configuration it was built
    // with.
    if (o.scan_config) reader_.set_scan_config(*o.scan_config);
    reader_.attach(line);  // for detaching at the end
    answer_through(line, reader_, o.verbose);
  }

  std::string banner(const std::string& device) const override {
    return "Simulated transponder reader on " + device +
           " \xE2\x80\x94 start the program with API232_PORTS='COM1=" + device + "'";
  }

  bool command(const std::string& word, std::istringstream& args) override {
    if (word == "card" || word == "tag") {
      reader_.set_transponder_present(switch_value(args, reader_.transponder_present()));
      say("transponder " + std::string(reader_.transponder_present() ? "presented" : "removed"));
    } else if (word == "scan") {
      if (!scan()) say("no scan: the reader is in Read/Write mode, or no transponder");
    } else {
      return false;
    }
    return true;
  }

  std::string status() const override {
    // Read once, so that the hex value and the texts for its bits describe the same byte even if a
    // command changes the configuration meanwhile.
    const std::uint8_t c = reader_.scan_config();
    char text[160];
    std::snprintf(
        text, sizeof text, "scan configuration %02X: beep %s, %s, %s, page %d; transponder %s", c,
        on_off(c & sim::trp_reader::kBeepBit),
        (c & sim::trp_reader::kContinuousBit) ? "continuous scan" : "button scan",
        (c & sim::trp_reader::kScanningBit) ? "scanning" : "Read/Write mode",
        c & sim::trp_reader::kPageBits, reader_.transponder_present() ? "present" : "absent");
    return text;
  }

  clock_type::time_point tick(clock_type::time_point now) override {
    if (now >= next_) {
      if (reader_.scanning() && reader_.continuous()) scan();
      next_ = now + every_;
    }
    return next_;
  }

 private:
  // The text is needed for the trace only, and is used once scan() has succeeded. The trace cuts
  // the last two bytes and prints them as CR LF, so the text must have at least two.
  bool scan() {
    const sim::frame text = reader_.scan_text();
    if (!reader_.scan()) return false;
    if (verbose_)
      trace("sent", text, "scan \"" + std::string(text.begin(), text.end() - 2) + "\" CR LF");
    return true;
  }

  sim::trp_reader reader_;
  milliseconds every_;
  clock_type::time_point next_{};
  bool verbose_;
};

// Writes a temporary file beside the target and renames it, so a program waiting for path finds
// the old content or the whole new line, never half of it. The inner block closes the stream, and
// with it flushes the text, before the rename.
bool write_port_file(const std::string& path, const std::string& device) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << device << '\n';
    if (!out) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

// Sets up signals, line and session in that order, then alternates between the session's ticks and
// lines from standard input. Returns 0 after a normal end or --help, 1 without a pseudo-terminal
// and 2 for a bad command line.
int main(int argc, char** argv) {
  std::string error;
  bool help = false;
  const auto options = sim::parse_program_options(argc, argv, error, help);
  if (!options) {
    if (help) {
      std::fputs(sim::kUsage, stdout);
      return 0;
    }
    std::fprintf(stderr, "reader-sim: %s\n%s", error.c_str(), sim::kUsage);
    return 2;
  }

  // The signals stay blocked everywhere but inside ppoll below, so the
  // reader's thread never takes them and the loop never misses one.
  sigset_t blocked, waiting;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGHUP);
  // Has to come before the scripted_reader is made, since its constructor starts a thread and a
  // new thread inherits the mask. The earlier mask is kept in waiting for ppoll.
  pthread_sigmask(SIG_BLOCK, &blocked, &waiting);
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  // With SIGPIPE ignored, a write to a closed output fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<sim::scripted_reader> line;
  try {
    // The line's thread runs from here on. Until a session installs its responder, commands get
    // silence.
    line = std::make_unique<sim::scripted_reader>(options->line_family);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "reader-sim: no pseudo-terminal: %s\n", e.what());
    return 1;
  }
  line->set_line_speed(options->speed);
  line->set_bursts(options->burst_bytes, options->burst_gap);

  std::unique_ptr<session> s;
  if (options->line_family == sim::family::hf) {
    s = std::make_unique<hf_session>(*line, *options);
  } else {
    s = std::make_unique<trp_session>(*line, *options);
  }

  // Device path and port file are given out after the session exists, so a program started on
  // seeing them gets answers. Failing to write the port file is reported but does not end the run.
  say(s->banner(line->device()));
  if (!options->port_file.empty() && !write_port_file(options->port_file, line->device())) {
    std::fprintf(stderr, "reader-sim: cannot write %s\n", options->port_file.c_str());
  }
  say(s->status());
  say("Type help for the commands.");

  bool stdin_open = true;
  std::string pending;
  bool quit = false;
  while (!quit && g_signal == 0) {
    const auto now = clock_type::now();
    const auto next = s->tick(now);
    timespec ts{};
    timespec* timeout = nullptr;
    // max() leaves timeout null, which makes ppoll wait without limit. Otherwise 1.5 s becomes
    // tv_sec 1 and tv_nsec 500000000; the wait is clamped at zero because ppoll refuses a negative
    // time.
    if (next != clock_type::time_point::max()) {
      const auto wait = std::max(next - now, clock_type::duration::zero());
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
      ts.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
      ts.tv_nsec = static_cast<long>(ns % 1'000'000'000);
      timeout = &ts;
    }
    // poll ignores a negative descriptor. After the end of input, STDIN_FILENO would report ready
    // every time and the loop would spin.
    pollfd in{stdin_open ? STDIN_FILENO : -1, POLLIN, 0};
    // Installs the mask in waiting for the length of the wait, in one step. A signal that came
    // while blocked is delivered here, ppoll fails with EINTR, and the loop condition then sees
    // g_signal.
    const int ready = ppoll(&in, 1, timeout, &waiting);
    if (ready <= 0) continue;  // a tick is due, or a signal came
    if (!(in.revents & (POLLIN | POLLHUP | POLLERR))) continue;

    char buffer[512];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      stdin_open = false;
      if (!options->keep_running) break;
      continue;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    // A read can end inside a line or bring several, so text stays in pending until its newline
    // arrives: "sta" and then "tus\n" run as one `status`. The line is removed before it runs.
    for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
      std::istringstream args(pending.substr(0, eol));
      pending.erase(0, eol + 1);
      std::string word;
      if (!(args >> word)) continue;
      if (word == "quit" || word == "exit" || word == "q") {
        quit = true;
        break;
      }
      if (word == "help" || word == "?") {
        say("card [on|off]  present or remove the card (toggles without an argument)");
        if (options->line_family == sim::family::hf) {
          say("tag [on|off]   present or remove the ISO 15693 tag");
          say("scan           send a card frame now (Initiative or Keying mode)");
        } else {
          say("scan           press the reader's scan button (while scanning)");
        }
        say("status         show the reader's settings");
        say("quit           end the simulator");
      } else if (word == "status") {
        say(s->status());
      } else if (!s->command(word, args)) {
        say("unknown command: " + word + " (type help)");
      }
    }
  }

  // The session goes first: its model detaches from the line in its destructor, so the line must
  // still exist then.
  s.reset();
  line.reset();
  return 0;
}
