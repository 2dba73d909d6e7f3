// An in-memory 13.56 MHz reader with one S50 card and one ISO 15693 tag in
// its field, answering reader_frame commands the way the real reader does.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "tools/sim/bytes.h"
#include "tools/sim/scripted_reader.h"

namespace sim {

class hf_card_reader {
 public:
  using key = std::array<std::uint8_t, 6>;
  using block = std::array<std::uint8_t, 16>;
  using iso_block = std::array<std::uint8_t, 4>;

  static constexpr int kS50Blocks = 64;
  static constexpr int kS50Sectors = 16;
  static constexpr int kIsoBlocks = 28;
  static constexpr key kTransportKey{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

  // Reader error codes (first data byte of a reply with status 01).
  static constexpr std::uint8_t kNoCard = 0x83;
  static constexpr std::uint8_t kBadData = 0x84;
  static constexpr std::uint8_t kUnknownCommand = 0x85;
  static constexpr std::uint8_t kBadParameter = 0x89;
  static constexpr std::uint8_t kAuthFailure = 0x8C;
  static constexpr std::uint8_t kNoSuchBlock = 0x93;
  static constexpr std::uint8_t kWriteFailed = 0x81;

  // A factory-fresh S50 card (transport keys, blocks zero but block 0) and an
  // ISO 15693 tag, both present; beep on, Passive mode.
  hf_card_reader();
  ~hf_card_reader();  // detaches from the line
  hf_card_reader(const hf_card_reader&) = delete;
  hf_card_reader& operator=(const hf_card_reader&) = delete;

  // Makes this the line's responder and the target of card frames. Declare
  // the scripted_reader before this object: the destructor detaches from it.
  void attach(scripted_reader& line);
  void detach();

  // The reply to one command frame; std::nullopt is silence.
  std::optional<scripted_reader::reply> respond(const frame& command);

  // Time the reader takes before answering.
  void set_reply_delay(std::chrono::milliseconds d);

  // S50 card.
  bool s50_present() const;
  void set_s50_present(bool present);
  std::array<std::uint8_t, 4> s50_uid() const;
  void set_s50_uid(std::array<std::uint8_t, 4> uid);  // block 0 follows
  block s50_block(int n) const;
  void set_s50_block(int n, const block& data);
  void set_sector_keys(int sector, const key& a, const key& b);

  // ISO 15693 tag; the UID is in the order the inventory reply carries it.
  bool iso_present() const;
  void set_iso_present(bool present);
  std::array<std::uint8_t, 8> iso_uid() const;
  void set_iso_uid(std::array<std::uint8_t, 8> uid);
  iso_block iso_data(int n) const;
  void set_iso_data(int n, const iso_block& data);

  // Settings the configuration read-back reports.
  bool beep() const;
  bool initiative() const;
  bool keying() const;
  void set_beep(bool on);
  void set_initiative(bool on);
  void set_keying(bool on);
  bool in_scan_mode() const;  // Initiative or Keying

  // 02 B1 B2 B3 B4 X 03 with the S50 card's UID; X is their XOR.
  frame card_frame() const;

  // Puts the S50 card in the field; in a scan mode the reader then sends a
  // card frame by itself (when attached).
  void present_card();
  void remove_card();
  // Sends a card frame if attached, in a scan mode and a card is present.
  bool send_card_frame();

 private:
  std::optional<scripted_reader::reply> respond_locked(const frame& command);
  frame read_blocks(const frame& data);
  frame write_blocks(const frame& data);
  frame poll_s50(const frame& data);
  frame inventory(const frame& data);
  frame iso_read(const frame& data);
  frame iso_write(const frame& data);
  frame switch_setting(bool& setting, const frame& data);
  bool key_opens(int sector, std::uint8_t mode, const std::uint8_t* given) const;
  void refresh_block0();

  mutable std::mutex mutex_;
  scripted_reader* line_ = nullptr;
  std::chrono::milliseconds delay_{0};

  bool s50_present_ = true;
  std::array<std::uint8_t, 4> s50_uid_{0x4B, 0x0F, 0x2A, 0x91};
  std::array<block, kS50Blocks> s50_blocks_{};

  bool iso_present_ = true;
  std::uint8_t iso_flags_ = 0x00;
  std::uint8_t iso_dsfid_ = 0x00;
  std::array<std::uint8_t, 8> iso_uid_{0xE0, 0x04, 0x01, 0x50, 0x3C, 0x8D, 0x12, 0x6A};
  std::array<iso_block, kIsoBlocks> iso_blocks_{};

  bool beep_ = true;
  bool initiative_ = false;
  bool keying_ = false;
};

}  // namespace sim
