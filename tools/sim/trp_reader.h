// An in-memory transponder reader: 17 pages of 8 bytes and the one-byte scan
// configuration, answering trp_frame commands; while scanning it sends the
// configured page as text.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"

namespace sim {

class trp_reader {
 public:
  using page = std::array<std::uint8_t, 8>;
  static constexpr int kPages = 17;

  // scan_config bits.
  static constexpr std::uint8_t kBeepBit = 0x80;
  static constexpr std::uint8_t kContinuousBit = 0x40;
  static constexpr std::uint8_t kScanningBit = 0x20;
  static constexpr std::uint8_t kPageBits = 0x1F;

  // Pages filled with a pattern that names the page (page p starts with the
  // byte p); scan configuration 01: Read/Write mode, page 1; transponder present.
  trp_reader();
  ~trp_reader();  // detaches from the line
  trp_reader(const trp_reader&) = delete;
  trp_reader& operator=(const trp_reader&) = delete;

  // Declare the scripted_reader before this object.
  void attach(scripted_reader& line);
  void detach();

  std::optional<scripted_reader::reply> respond(const frame& command);
  void set_reply_delay(std::chrono::milliseconds d);

  page page_data(int number) const;  // 1..17
  void set_page_data(int number, const page& data);
  std::uint8_t scan_config() const;
  void set_scan_config(std::uint8_t config);
  bool scanning() const;
  bool continuous() const;
  int beep_commands() const;  // command 06 frames answered

  bool transponder_present() const;
  void set_transponder_present(bool present);

  // The configured page as 16 upper-case hex digits and CR LF.
  frame scan_text() const;
  // Sends scan_text() if attached, scanning, the page is valid and a
  // transponder is present.
  bool scan();

 private:
  mutable std::mutex mutex_;
  scripted_reader* line_ = nullptr;
  std::chrono::milliseconds delay_{0};
  std::array<page, kPages> pages_{};
  std::uint8_t config_ = 0x01;
  bool present_ = true;
  int beeps_ = 0;
};

}  // namespace sim
