// The recording stand-in for the serial library (see recording_api232.h).
#include "tools/recording-api232/recording_api232.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api232/api232.h"

// Keeps the entries visible to a lookup by name even when the build hides symbols by default.
#define EXPORT __attribute__((visibility("default")))

namespace {

// All that calls leave behind, for the whole process and whatever the port. The mutex guards every
// field; helpers that take a recorder& expect the caller to hold it.
struct recorder {
  std::mutex mutex;
  std::vector<std::string> lines;
  // Owns the characters that recording_api232_log returns, so the pointer outlives that call.
  std::string joined;
  std::map<std::string, long> fixed;
  std::deque<unsigned char> input;
  // Scripted replies not yet triggered: (term, delay, bytes).
  struct scripted_reply {
    long term;
    std::chrono::milliseconds delay;
    std::vector<unsigned char> bytes;
  };
  std::deque<scripted_reply> replies;
  // Triggered replies on their way: (arrival time, bytes).
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::vector<unsigned char>>> arriving;
  // The time-outs are only stored for the Get entries; sio_read does not wait by them.
  long read_total = 0;
  long read_interval = 0;
  long write_total = 0;
};

// A function-local static is built on first use, and C++ makes that safe when several threads get
// here together.
recorder& state() {
  static recorder r;
  return r;
}

std::string args(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += ',';
    out += p;
  }
  return out;
}

std::string num(long v) { return std::to_string(v); }
// Logs the length up to the first NUL, not the contents: "abc" gives buf[3] and a null pointer
// buf[0]. Any other buffer must be NUL-terminated, also one that is about to be read into.
std::string buf_arg(const char* buf) {
  return "buf[" + std::to_string(buf == nullptr ? 0 : std::strlen(buf)) + "]";
}

// Records the call and gives the fixed answer, if the test set one.
std::optional<long> record(recorder& r, const char* entry, const std::string& arguments) {
  // The line is added before the lookup, so calls with a fixed answer show up in the log too.
  r.lines.push_back(std::string(entry) + "(" + arguments + ")");
  const auto it = r.fixed.find(entry);
  // An empty optional means no answer was set, which callers must tell apart from a fixed answer
  // of 0.
  if (it == r.fixed.end()) return std::nullopt;
  return it->second;
}

// Replies whose time has come join the input.
void deliver(recorder& r) {
  const auto now = std::chrono::steady_clock::now();
  // Only the front is looked at, which keeps replies in the order they were triggered: one due in
  // 10 ms behind one due in 100 ms joins the input after it.
  while (!r.arriving.empty() && r.arriving.front().first <= now) {
    r.input.insert(r.input.end(), r.arriving.front().second.begin(),
                   r.arriving.front().second.end());
    r.arriving.pop_front();
  }
}

// The whole of an entry that has no state of its own. It takes the lock itself, so an entry that
// already holds the mutex must call record instead; std::mutex cannot be locked twice by one
// thread.
long plain(const char* entry, std::initializer_list<std::string> parts) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  return record(r, entry, args(parts)).value_or(0);
}

}  // namespace

extern "C" {

EXPORT void recording_api232_reset(void) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  r.lines.clear();
  r.fixed.clear();
  r.input.clear();
  r.replies.clear();
  r.arriving.clear();
  r.read_total = r.read_interval = r.write_total = 0;
}

EXPORT const char* recording_api232_log(void) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // Rebuilt from the lines on each call, which overwrites the text handed out before. With no
  // calls recorded the result is an empty string, not null.
  r.joined.clear();
  for (const auto& line : r.lines) {
    if (!r.joined.empty()) r.joined += '\n';
    r.joined += line;
  }
  return r.joined.c_str();
}

EXPORT void recording_api232_set_result(const char* entry, long result) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // Stays in force for every later call of that entry until it is set again or reset. The name
  // must be spelled as the entry logs it, such as "sio_read".
  r.fixed[entry] = result;
}

// These bytes can be read at once, unlike scripted replies, and are copied, so the caller may
// reuse its array. A count of zero or less adds nothing.
EXPORT void recording_api232_queue_input(const unsigned char* bytes, long count) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  for (long i = 0; i < count; ++i) r.input.push_back(bytes[i]);
}

EXPORT void recording_api232_reply_on_putch(long term, long delay_ms, const unsigned char* bytes,
                                            long count) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // The bytes are copied here, as the reply may go out long after the caller's array is gone. The
  // delay starts at the matching sio_putch, not now.
  r.replies.push_back({term, std::chrono::milliseconds(delay_ms),
                       std::vector<unsigned char>(bytes, bytes + count)});
}

EXPORT long sio_ioctl(long port, long baud, long mode) {
  return plain("sio_ioctl", {num(port), num(baud), num(mode)});
}

EXPORT long sio_getch(long port) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // Nothing runs in the background: a reply that has come due joins the input only when sio_getch,
  // sio_read or sio_iqueue asks, so each of them does this first.
  deliver(r);
  if (auto fixed = record(r, "sio_getch", num(port))) return *fixed;
  if (r.input.empty()) return SIO_NODATA;
  // The queue holds unsigned bytes, so 0xFF comes back as 255 and not as a negative number.
  const long b = r.input.front();
  r.input.pop_front();
  return b;
}

EXPORT long sio_read(long port, char* buf, long length) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  deliver(r);
  // The arguments are put together before the buffer is filled, so the logged length is that of
  // the caller's old contents. A fixed answer returns with the buffer untouched.
  if (auto fixed = record(r, "sio_read", args({num(port), buf_arg(buf), num(length)}))) {
    return *fixed;
  }
  long n = 0;
  // Takes what is there and does not wait: with 6 bytes queued and a length of 4 it returns 4 and
  // leaves 2. No NUL is added after the data.
  while (n < length && !r.input.empty()) {
    buf[n++] = static_cast<char>(r.input.front());
    r.input.pop_front();
  }
  return n;
}

EXPORT long sio_putch(long port, long term) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // Only the first script is compared. With scripts for 3 and then 6, a 6 written first triggers
  // nothing, and the second script waits until a 3 has used up the first.
  if (!r.replies.empty() && r.replies.front().term == term) {
    r.arriving.emplace_back(std::chrono::steady_clock::now() + r.replies.front().delay,
                            std::move(r.replies.front().bytes));
    r.replies.pop_front();
  }
  // A fixed answer changes only the return value; the scripted reply has been set going already.
  return record(r, "sio_putch", args({num(port), num(term)})).value_or(0);
}

// Bytes sent this way do not trigger scripted replies; only sio_putch does.
EXPORT long sio_write(long port, char* buf, long length) {
  return plain("sio_write", {num(port), buf_arg(buf), num(length)});
}

EXPORT long sio_flush(long port, long func) { return plain("sio_flush", {num(port), num(func)}); }

EXPORT long sio_iqueue(long port) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  deliver(r);
  if (auto fixed = record(r, "sio_iqueue", num(port))) return *fixed;
  return static_cast<long>(r.input.size());
}

EXPORT long sio_oqueue(long port) { return plain("sio_oqueue", {num(port)}); }
EXPORT long sio_lstatus(long port) { return plain("sio_lstatus", {num(port)}); }
EXPORT long sio_lctrl(long port, long mode) { return plain("sio_lctrl", {num(port), num(mode)}); }
EXPORT long sio_break(long port, long time) { return plain("sio_break", {num(port), num(time)}); }
EXPORT long sio_flowctrl(long port, long mode) {
  return plain("sio_flowctrl", {num(port), num(mode)});
}
EXPORT long sio_Tx_hold(long port) { return plain("sio_Tx_hold", {num(port)}); }
EXPORT long sio_close(long port) { return plain("sio_close", {num(port)}); }
EXPORT long sio_open(long port) { return plain("sio_open", {num(port)}); }
EXPORT long sio_getbaud(long port) { return plain("sio_getbaud", {num(port)}); }
EXPORT long sio_getmode(long port) { return plain("sio_getmode", {num(port)}); }
EXPORT long sio_getflow(long port) { return plain("sio_getflow", {num(port)}); }
EXPORT long sio_DTR(long port, long mode) { return plain("sio_DTR", {num(port), num(mode)}); }
EXPORT long sio_RTS(long port, long mode) { return plain("sio_RTS", {num(port), num(mode)}); }
EXPORT long sio_baud(long port, long speed) { return plain("sio_baud", {num(port), num(speed)}); }
EXPORT long sio_data_status(long port) { return plain("sio_data_status", {num(port)}); }

EXPORT long sio_putb(long port, char* buf, long length) {
  return plain("sio_putb", {num(port), buf_arg(buf), num(length)});
}

EXPORT long sio_putb_x(long port, char* buf, long length, long tick) {
  return plain("sio_putb_x", {num(port), buf_arg(buf), num(length), num(tick)});
}

EXPORT long sio_TxLowWater(long port, long size) {
  return plain("sio_TxLowWater", {num(port), num(size)});
}

EXPORT long sio_SetWriteTimeouts(long port, long timeouts) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  // Stored even when a fixed answer makes the call look failed, so the matching Get entry still
  // reports it.
  r.write_total = timeouts;
  return record(r, "sio_SetWriteTimeouts", args({num(port), num(timeouts)})).value_or(0);
}

EXPORT long sio_AbortWrite(long port) { return plain("sio_AbortWrite", {num(port)}); }

EXPORT long sio_SetReadTimeouts(long port, long totaltimeouts, long intervaltimeouts) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  r.read_total = totaltimeouts;
  r.read_interval = intervaltimeouts;
  return record(r, "sio_SetReadTimeouts",
                args({num(port), num(totaltimeouts), num(intervaltimeouts)}))
      .value_or(0);
}

EXPORT long sio_AbortRead(long port) { return plain("sio_AbortRead", {num(port)}); }

EXPORT long sio_GetReadTimeouts(long port, long* totaltimeouts, long* intervaltimeouts) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  *totaltimeouts = r.read_total;
  *intervaltimeouts = r.read_interval;
  // The by-reference arguments are logged as "&" because addresses differ from run to run and
  // would spoil a comparison of logs.
  return record(r, "sio_GetReadTimeouts", args({num(port), "&", "&"})).value_or(0);
}

EXPORT long sio_GetWriteTimeouts(long port, long* totaltimeouts) {
  recorder& r = state();
  std::lock_guard lock(r.mutex);
  *totaltimeouts = r.write_total;
  return record(r, "sio_GetWriteTimeouts", args({num(port), "&"})).value_or(0);
}

}  // extern "C"
