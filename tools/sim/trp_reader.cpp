/*
 * Plays the transponder reader's side of the line: respond() checks one command frame and answers
 * it from the pages, the configuration byte and the beep count. attach() registers respond() with
 * the line, which runs it on its own thread while a test uses the other members, so the shared
 * state is guarded by mutex_. Calls into the line are made with that mutex released. scan() sends
 * the configured page without being asked.
 */
#include "tools/sim/trp_reader.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint8_t kCmdTest = 0x00;
constexpr std::uint8_t kCmdWritePage = 0x03;
constexpr std::uint8_t kCmdReadPage = 0x04;
constexpr std::uint8_t kCmdWriteConfig = 0x05;
constexpr std::uint8_t kCmdBeep = 0x06;
constexpr std::uint8_t kCmdReadConfig = 0x07;

// The reader's one failure answer, whatever went wrong.
frame error_reply() { return trp_frame(0x01); }

// Pages count from 1, so callers subtract 1 for the array index after this check.
bool valid_page(int p) { return p >= 1 && p <= trp_reader::kPages; }

}  // namespace

trp_reader::trp_reader() {
  for (int p = 1; p <= kPages; ++p) {
    page& d = pages_[static_cast<std::size_t>(p - 1)];
    d[0] = static_cast<std::uint8_t>(p);
    // Bytes 1 to 7 are the same on every page, so page 3 reads 03 A1 A2 A3 A4 A5 A6 A7.
    for (std::size_t i = 1; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(0xA0 + i);
  }
}

trp_reader::~trp_reader() { detach(); }

void trp_reader::attach(scripted_reader& line) {
  {
    std::lock_guard lock(mutex_);
    line_ = &line;
  }
  line.on_frame([this](const frame& command) { return respond(command); });
}

// The swap leaves line_ null, so a second call does nothing.
void trp_reader::detach() {
  scripted_reader* line = nullptr;
  {
    std::lock_guard lock(mutex_);
    std::swap(line, line_);
  }
  // on_frame() waits for a running respond(), which needs mutex_; holding the mutex here could
  // deadlock.
  if (line) line->on_frame(nullptr);
}

void trp_reader::set_reply_delay(std::chrono::milliseconds d) {
  std::lock_guard lock(mutex_);
  delay_ = d;
}

std::optional<scripted_reader::reply> trp_reader::respond(const frame& command) {
  std::lock_guard lock(mutex_);
  auto answer = [&](frame f) { return scripted_reader::reply{std::move(f), delay_}; };
  // Too short for code, length and check byte, so it gets silence, not the error reply.
  if (command.size() < 3) return std::nullopt;
  const std::uint8_t code = command[0];
  const std::size_t length = command[1];
  // The frame 04 01 03 06 passes: its size is 1 + 3, and 04 xor 01 xor 03 is 06.
  if (command.size() != length + 3 ||
      xor_of(command.data(), command.data() + command.size() - 1) != command.back()) {
    return answer(error_reply());
  }
  const std::uint8_t* data = command.data() + 2;

  // A break in any case ends at the error reply below, before any state has changed.
  switch (code) {
    case kCmdTest:
      if (length != 0) break;
      return answer(trp_frame(kCmdTest));
    case kCmdReadConfig:
      if (length != 0) break;
      return answer(trp_frame(kCmdReadConfig, {config_}));
    case kCmdReadPage: {
      if (length != 1 || !valid_page(data[0]) || !present_) break;
      const page& p = pages_[static_cast<std::size_t>(data[0] - 1)];
      frame d(p.size() + 1);
      d[0] = data[0];
      std::copy(p.begin(), p.end(), d.begin() + 1);
      return answer(trp_frame(kCmdReadPage, d));
    }
    case kCmdWritePage: {
      // Nine is the page number plus eight data bytes, which keeps the copy inside both the frame
      // and the page.
      if (length != 9 || !valid_page(data[0]) || !present_) break;
      page& p = pages_[static_cast<std::size_t>(data[0] - 1)];
      std::copy(data + 1, data + 9, p.begin());
      return answer(trp_frame(kCmdWritePage));
    }
    case kCmdWriteConfig: {
      if (length != 1) break;
      const std::uint8_t c = data[0];
      // Five bits can hold up to 31, hence the check against kPages.
      const int p = c & kPageBits;
      // Scanning needs a real page; the Read/Write mode is sent with page 0.
      if (p > kPages || ((c & kScanningBit) && p == 0)) break;
      config_ = c;
      return answer(trp_frame(kCmdWriteConfig));
    }
    case kCmdBeep:
      // The data byte is not examined, so beep on and beep off count alike.
      if (length != 1) break;
      ++beeps_;
      return answer(trp_frame(kCmdBeep));
    default: break;
  }
  return answer(error_reply());
}

trp_reader::page trp_reader::page_data(int number) const {
  std::lock_guard lock(mutex_);
  // Number 0 wraps to a huge index, and at() throws for it as it does for 18.
  return pages_.at(static_cast<std::size_t>(number - 1));
}

void trp_reader::set_page_data(int number, const page& data) {
  std::lock_guard lock(mutex_);
  pages_.at(static_cast<std::size_t>(number - 1)) = data;
}

std::uint8_t trp_reader::scan_config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

// Skips respond()'s checks, so the page bits may name no page; scan_text() and scan() test them
// again.
void trp_reader::set_scan_config(std::uint8_t config) {
  std::lock_guard lock(mutex_);
  config_ = config;
}

bool trp_reader::scanning() const {
  std::lock_guard lock(mutex_);
  return (config_ & kScanningBit) != 0;
}

bool trp_reader::continuous() const {
  std::lock_guard lock(mutex_);
  return (config_ & kContinuousBit) != 0;
}

int trp_reader::beep_commands() const {
  std::lock_guard lock(mutex_);
  return beeps_;
}

bool trp_reader::transponder_present() const {
  std::lock_guard lock(mutex_);
  return present_;
}

void trp_reader::set_transponder_present(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

frame trp_reader::scan_text() const {
  std::lock_guard lock(mutex_);
  const int p = config_ & kPageBits;
  if (!valid_page(p)) return {};
  const std::string digits = to_hex(frame(pages_[static_cast<std::size_t>(p - 1)].begin(),
                                          pages_[static_cast<std::size_t>(p - 1)].end()));
  frame text(digits.begin(), digits.end());
  text.push_back('\r');
  text.push_back('\n');
  return text;
}

bool trp_reader::scan() {
  scripted_reader* line = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!line_ || !present_ || !(config_ & kScanningBit) || !valid_page(config_ & kPageBits)) {
      return false;
    }
    line = line_;
  }
  // scan_text() locks mutex_ itself and the mutex is not recursive, so the block above has to end
  // first.
  line->send(scan_text());
  return true;
}

}  // namespace sim
