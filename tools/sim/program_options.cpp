/*
 * Turns the command line into a program_options in one pass from left to right, starting from the
 * struct's defaults. Flags set a field directly, while options with a value take the following
 * argument as well, through two small lambdas that advance the loop index. The first mistake ends
 * the pass with a message, and a repeated option overrides the earlier one. The reader family is
 * checked after the pass, so it may stand anywhere among the options.
 */
#include "tools/sim/program_options.h"

#include <charconv>
#include <string_view>

#include "tools/sim/bytes.h"

namespace sim {

// The defaults quoted for --speed, --delay, --repeat and --scan-every are set in program_options;
// change both together. main() prints this for --help and after an error message.
const char kUsage[] =
    "usage: reader-sim hf|trp [--card|--no-card] [--speed BAUD] [--bursts BYTES:MS]\n"
    "                  [--delay MS] [--repeat MS] [--initiative] [--keying] [--no-beep]\n"
    "                  [--config HEX] [--scan-every MS] [--port-file PATH] [--keep-running]\n"
    "                  [--verbose]\n"
    "  hf                13.56 MHz reader: an S50 card and an ISO 15693 tag in the field\n"
    "  trp               transponder reader: 17 pages and the scan configuration\n"
    "  --card, --no-card start with the card (tag, transponder) in the field or not\n"
    "  --speed BAUD      pace replies at 10 bits a byte (default 9600; 0 = no pacing)\n"
    "  --bursts N:MS     release replies N bytes at a time every MS ms, like a USB adapter\n"
    "  --delay MS        the reader's time to answer (default 5)\n"
    "  --repeat MS       hf: resend the card frame this often in Initiative or Keying\n"
    "                    mode (default 2000; 0 = only when the card is presented)\n"
    "  --initiative, --keying, --no-beep   hf: the reader's stored settings at start\n"
    "  --config HEX      trp: the scan configuration byte at start (default 01)\n"
    "  --scan-every MS   trp: period of the continuous scan (default 1000)\n"
    "  --port-file PATH  also write the port's path to PATH\n"
    "  --keep-running    do not end when standard input ends (only on a signal)\n"
    "  --verbose         print every command and reply in hex\n"
    "commands on standard input: card [on|off], tag [on|off], scan, status, help, quit\n";

namespace {

// Accepts a whole, non-negative decimal number that fits an int. "5ms" fails because text is left
// over, "-5" on the sign test, and an empty or too large text through ec. out may have been
// changed even on failure, so callers give up then.
bool parse_int(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::optional<program_options> parse_program_options(int argc, char** argv, std::string& error,
                                                     bool& help) {
  program_options o;
  help = false;
  // Needed because line_family already has a default, which could not be told from a family the
  // user gave.
  bool family_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Advances i, so the loop does not see the value as an argument of its own. The next argument
    // is taken whatever it looks like, even if it starts with dashes.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    // Writes out only after a successful parse, so a bad value leaves the default in place.
    auto millis = [&](std::chrono::milliseconds& out) {
      std::string_view v;
      int n = 0;
      if (!value(v)) return false;
      if (!parse_int(v, n)) {
        error = std::string(a) + ": not a number of milliseconds: " + std::string(v);
        return false;
      }
      out = std::chrono::milliseconds(n);
      return true;
    };
    std::string_view v;
    if (a == "hf" || a == "trp") {
      o.line_family = a == "hf" ? family::hf : family::trp;
      family_given = true;
    } else if (a == "--help" || a == "-h") {
      help = true;
      return std::nullopt;
    } else if (a == "--card") {
      o.card = true;
    } else if (a == "--no-card") {
      o.card = false;
    } else if (a == "--speed") {
      if (!value(v)) return std::nullopt;
      if (!parse_int(v, o.speed)) {
        error = "--speed: not a baud rate: " + std::string(v);
        return std::nullopt;
      }
    } else if (a == "--bursts") {
      // "62:16" gives bursts of 62 bytes with a gap of 16 ms. The missing colon is tested first,
      // before either part is cut out, and an empty part as in "62:" fails in parse_int(). A size
      // of 0 leaves bursts off.
      if (!value(v)) return std::nullopt;
      const auto colon = v.find(':');
      int gap = 0;
      if (colon == std::string_view::npos || !parse_int(v.substr(0, colon), o.burst_bytes) ||
          !parse_int(v.substr(colon + 1), gap)) {
        error = "--bursts: expected BYTES:MS, e.g. 62:16";
        return std::nullopt;
      }
      o.burst_gap = std::chrono::milliseconds(gap);
    } else if (a == "--delay") {
      if (!millis(o.delay)) return std::nullopt;
    } else if (a == "--repeat") {
      if (!millis(o.repeat)) return std::nullopt;
    } else if (a == "--scan-every") {
      if (!millis(o.scan_every)) return std::nullopt;
      // A zero period would make trp_session::tick() due at once every time, and main()'s loop
      // would never sleep.
      if (o.scan_every.count() == 0) o.scan_every = std::chrono::milliseconds(1000);
    } else if (a == "--initiative") {
      o.initiative = true;
    } else if (a == "--keying") {
      o.keying = true;
    } else if (a == "--no-beep") {
      o.beep = false;
    } else if (a == "--config") {
      if (!value(v)) return std::nullopt;
      const frame b = hex(v);
      // Tests the text's length as well as the decoded size, so one byte written in any other way
      // than two characters is refused.
      if (b.size() != 1 || v.size() != 2) {
        error = "--config: expected one byte as two hex digits, e.g. A1";
        return std::nullopt;
      }
      o.scan_config = b[0];
    } else if (a == "--port-file") {
      if (!value(v)) return std::nullopt;
      o.port_file = v;
    } else if (a == "--keep-running") {
      o.keep_running = true;
    } else if (a == "--verbose" || a == "-v") {
      o.verbose = true;
    } else {
      error = "unknown argument: " + std::string(a);
      return std::nullopt;
    }
  }
  if (!family_given) {
    error = "say which reader: hf or trp";
    return std::nullopt;
  }
  return o;
}

}  // namespace sim
