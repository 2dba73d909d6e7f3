/*
 * Plays a card reader with one S50 card and one ISO card, both held in memory. Once attached to a
 * line, it gets each command frame through a callback, checks the framing, runs the handler for
 * the command code and returns the answer with the set delay. Tests change the same cards and
 * settings through the setters, so one mutex guards all of it. The lock is let go before any call
 * into the line. In a scan mode the reader can also send a card's number without being asked.
 */
#include "tools/sim/hf_card_reader.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint8_t kCmdReadBlocks = 0x20;
constexpr std::uint8_t kCmdWriteBlocks = 0x21;
constexpr std::uint8_t kCmdPollS50 = 0x25;
constexpr std::uint8_t kCmdInventory = 0x10;
constexpr std::uint8_t kCmdIsoRead = 0x11;
constexpr std::uint8_t kCmdIsoWrite = 0x12;
constexpr std::uint8_t kCmdReadConfig = 0x83;
constexpr std::uint8_t kCmdKeying = 0x0D;
constexpr std::uint8_t kCmdBeep = 0x0E;
constexpr std::uint8_t kCmdInitiative = 0x0F;

// The S50 answer to a request: the low byte of its ATQA.
constexpr std::uint8_t kS50CardType = 0x04;
// What the read-back reports before the three settings; the programs show
// none of it, so it only has to be stable.
constexpr std::uint8_t kVersion[4] = {0x56, 0x31, 0x2E, 0x30};
// Default access bits of a sector trailer: keys A and B per the card
// family's transport configuration.
constexpr std::uint8_t kTransportAccess[4] = {0xFF, 0x07, 0x80, 0x69};

// Answers use the command frame's layout with a status in place of the command: 00 and data for
// success, 01 and one error code for failure.
frame ok(const frame& data) { return hf_frame(0x00, data); }
frame fail(std::uint8_t code) { return hf_frame(0x01, {code}); }

// A sector is four blocks and the last holds its keys: sector 2 is blocks 8 to 11, with the
// trailer in 11.
int trailer_of(int sector) { return sector * 4 + 3; }
bool is_trailer(int block_number) { return block_number % 4 == 3; }

}  // namespace

// Each trailer gets key A in bytes 0 to 5, the access bits in 6 to 9 and key B in 10 to 15. The
// ISO blocks start with their own number, so a read shows which block it came from.
hf_card_reader::hf_card_reader() {
  for (int s = 0; s < kS50Sectors; ++s) {
    block& t = s50_blocks_[static_cast<std::size_t>(trailer_of(s))];
    std::copy(kTransportKey.begin(), kTransportKey.end(), t.begin());
    std::copy(std::begin(kTransportAccess), std::end(kTransportAccess), t.begin() + 6);
    std::copy(kTransportKey.begin(), kTransportKey.end(), t.begin() + 10);
  }
  refresh_block0();
  for (int n = 0; n < kIsoBlocks; ++n) {
    iso_blocks_[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(n), 0x00, 0x00, 0x00};
  }
}

void hf_card_reader::refresh_block0() {
  // Block 0 holds the UID, its check byte (BCC) and manufacturer data.
  block& b0 = s50_blocks_[0];
  std::copy(s50_uid_.begin(), s50_uid_.end(), b0.begin());
  b0[4] = xor_of(s50_uid_.data(), s50_uid_.data() + s50_uid_.size());
  const std::uint8_t maker[11] = {0x08, 0x04, 0x00, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};
  // The UID and its check take 5 bytes and these 11 fill the block's 16.
  std::copy(std::begin(maker), std::end(maker), b0.begin() + 5);
}

// The line is not owned: it must stay alive until detach, which still calls it. The callback holds
// this object's address, so the destructor detaches.
void hf_card_reader::attach(scripted_reader& line) {
  {
    std::lock_guard lock(mutex_);
    line_ = &line;
  }
  line.on_frame([this](const frame& command) { return respond(command); });
}

hf_card_reader::~hf_card_reader() { detach(); }

void hf_card_reader::detach() {
  scripted_reader* line = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Fetches and clears the pointer in one step under the lock, so a second detach finds null and
    // does nothing.
    std::swap(line, line_);
  }
  if (line) line->on_frame(nullptr);
}

void hf_card_reader::set_reply_delay(std::chrono::milliseconds d) {
  std::lock_guard lock(mutex_);
  delay_ = d;
}

// The lock is held for the whole command, so a setter on another thread cannot change a card
// halfway through an answer. The handlers run under it and use the fields directly, not the
// locking accessors.
std::optional<scripted_reader::reply> hf_card_reader::respond(const frame& command) {
  std::lock_guard lock(mutex_);
  return respond_locked(command);
}

std::optional<scripted_reader::reply> hf_card_reader::respond_locked(const frame& command) {
  // Start, address, length, command, check, end at the least.
  if (command.size() < 6 || command.front() != 0x02) return std::nullopt;
  const std::uint8_t check = command[command.size() - 2];
  // The check covers everything from the address to the last data byte. For 02 00 02 0E 01 0D 03
  // that is 00^02^0E^01 = 0D, which matches.
  const bool framed_well = command.back() == 0x03 &&
                           xor_of(command.data() + 1, command.data() + command.size() - 2) == check;
  // A frame with a bad check or end byte gets an error answer, while one too short or without the
  // leading 02 gets silence.
  if (!framed_well) return scripted_reader::reply{fail(kBadData), delay_};

  const std::uint8_t code = command[3];
  const frame data(command.begin() + 4, command.end() - 2);
  frame answer;
  switch (code) {
    case kCmdReadBlocks: answer = read_blocks(data); break;
    case kCmdWriteBlocks: answer = write_blocks(data); break;
    case kCmdPollS50: answer = poll_s50(data); break;
    case kCmdInventory: answer = inventory(data); break;
    case kCmdIsoRead: answer = iso_read(data); break;
    case kCmdIsoWrite: answer = iso_write(data); break;
    // The settings are reported as 01 for on and 00 for off, whereas the commands that change them
    // use 01 and 02.
    case kCmdReadConfig: {
      frame d(std::begin(kVersion), std::end(kVersion));
      d.push_back(initiative_ ? 0x01 : 0x00);
      d.push_back(keying_ ? 0x01 : 0x00);
      d.push_back(beep_ ? 0x01 : 0x00);
      answer = ok(d);
      break;
    }
    case kCmdBeep: answer = switch_setting(beep_, data); break;
    case kCmdKeying: answer = switch_setting(keying_, data); break;
    case kCmdInitiative: answer = switch_setting(initiative_, data); break;
    default: answer = fail(kUnknownCommand); break;
  }
  return scripted_reader::reply{answer, delay_};
}

// Works on whichever setting the caller passes in: 01 turns it on, 02 off. Anything else is
// refused and leaves it as it was.
frame hf_card_reader::switch_setting(bool& setting, const frame& data) {
  if (data.empty() || (data[0] != 0x01 && data[0] != 0x02)) return fail(kBadParameter);
  setting = data[0] == 0x01;
  // The acknowledgement carries the reader's "command OK" code.
  return ok({0x80});
}

// Needs six readable bytes at given; callers make sure of that with their size check. Mode 0x00
// compares with key A at the start of the trailer and 0x10 with key B at byte 10; any other
// non-zero high digit also means key B.
bool hf_card_reader::key_opens(int sector, std::uint8_t mode, const std::uint8_t* given) const {
  // The mode byte's high digit picks the key: 0 key A, 1 key B. Its low digit
  // (request Idle or All) only matters with several cards in the field.
  const block& t = s50_blocks_[static_cast<std::size_t>(trailer_of(sector))];
  const std::uint8_t* stored = (mode >> 4) == 0 ? t.data() : t.data() + 10;
  return std::equal(stored, stored + 6, given);
}

frame hf_card_reader::read_blocks(const frame& data) {
  // Mode, count, start and a six-byte key make 9.
  if (data.size() < 9) return fail(kBadParameter);
  const std::uint8_t mode = data[0];
  const int count = data[1];
  const int start = data[2];
  // The sum is done in int, so a start near 255 cannot wrap round into range.
  if (count < 1 || count > 4 || start + count > kS50Blocks) return fail(kBadParameter);
  if (!s50_present_) return fail(kNoCard);
  frame reply_data(s50_uid_.begin(), s50_uid_.end());
  for (int n = start; n < start + count; ++n) {
    // Checked for each block because a range may cross sectors: start 3 with count 2 needs the key
    // to open sectors 0 and 1. One refusal drops the blocks gathered so far and answers with the
    // error alone.
    if (!key_opens(n / 4, mode, data.data() + 3)) return fail(kAuthFailure);
    // A copy, so that blanking key A below leaves the stored key intact.
    block b = s50_blocks_[static_cast<std::size_t>(n)];
    // Key A never reads back from a card; it shows as zeros.
    if (is_trailer(n)) std::fill(b.begin(), b.begin() + 6, std::uint8_t{0});
    reply_data.insert(reply_data.end(), b.begin(), b.end());
  }
  return ok(reply_data);
}

frame hf_card_reader::write_blocks(const frame& data) {
  // One block's 16 bytes, whatever the count says: the command has room for
  // no more.
  if (data.size() < 25) return fail(kBadParameter);
  const std::uint8_t mode = data[0];
  const int count = data[1];
  const int start = data[2];
  if (count < 1 || count > 4 || start >= kS50Blocks) return fail(kBadParameter);
  if (!s50_present_) return fail(kNoCard);
  // The key is tried before the block 0 rule, so a wrong key on block 0 reports an authentication
  // failure and not a failed write.
  if (!key_opens(start / 4, mode, data.data() + 3)) return fail(kAuthFailure);
  // The manufacturer block is read-only on a real card.
  if (start == 0) return fail(kWriteFailed);
  block& b = s50_blocks_[static_cast<std::size_t>(start)];
  // Writing a trailer replaces the sector's keys, and the next command is already checked against
  // the new ones.
  std::copy(data.begin() + 9, data.begin() + 25, b.begin());
  return ok(frame(s50_uid_.begin(), s50_uid_.end()));
}

frame hf_card_reader::poll_s50(const frame&) {
  if (!s50_present_) return fail(kNoCard);
  frame d{kS50CardType};
  d.insert(d.end(), s50_uid_.begin(), s50_uid_.end());
  return ok(d);
}

frame hf_card_reader::inventory(const frame&) {
  // An empty field is a successful answer here, with a leading 00 where a found card gives 01; the
  // S50 poll reports an error instead.
  if (!iso_present_) return ok({0x00});
  frame d{0x01, iso_flags_, iso_dsfid_};
  d.insert(d.end(), iso_uid_.begin(), iso_uid_.end());
  return ok(d);
}

// The first data byte is not looked at. A missing card is reported before a bad count or range,
// and a range past the end has its own error code. Two blocks give 9 bytes: the flags and 4 for
// each block.
frame hf_card_reader::iso_read(const frame& data) {
  if (data.size() < 3) return fail(kBadParameter);
  const int start = data[1];
  const int count = data[2];
  if (!iso_present_) return fail(kNoCard);
  if (count < 1) return fail(kBadParameter);
  if (start + count > kIsoBlocks) return fail(kNoSuchBlock);
  frame d{iso_flags_};
  for (int n = start; n < start + count; ++n) {
    const iso_block& b = iso_blocks_[static_cast<std::size_t>(n)];
    d.insert(d.end(), b.begin(), b.end());
  }
  return ok(d);
}

frame hf_card_reader::iso_write(const frame& data) {
  if (data.size() < 7) return fail(kBadParameter);
  const int start = data[1];
  const int count = data[2];
  if (!iso_present_) return fail(kNoCard);
  // Unlike the S50 write, which accepts a count up to 4, this one insists on exactly 1.
  if (count != 1) return fail(kBadParameter);
  if (start >= kIsoBlocks) return fail(kNoSuchBlock);
  iso_block& b = iso_blocks_[static_cast<std::size_t>(start)];
  std::copy(data.begin() + 3, data.begin() + 7, b.begin());
  return ok({0x00});
}

bool hf_card_reader::s50_present() const {
  std::lock_guard lock(mutex_);
  return s50_present_;
}

void hf_card_reader::set_s50_present(bool present) {
  std::lock_guard lock(mutex_);
  s50_present_ = present;
}

std::array<std::uint8_t, 4> hf_card_reader::s50_uid() const {
  std::lock_guard lock(mutex_);
  return s50_uid_;
}

void hf_card_reader::set_s50_uid(std::array<std::uint8_t, 4> uid) {
  std::lock_guard lock(mutex_);
  s50_uid_ = uid;
  // Done under the same lock, so no command sees the new UID with the old block 0.
  refresh_block0();
}

hf_card_reader::block hf_card_reader::s50_block(int n) const {
  std::lock_guard lock(mutex_);
  // Gives the raw block, key A included, without asking for a key. The at() call throws for a
  // number out of range; a negative one turns into a huge index and throws too.
  return s50_blocks_.at(static_cast<std::size_t>(n));
}

void hf_card_reader::set_s50_block(int n, const block& data) {
  std::lock_guard lock(mutex_);
  // Bypasses the keys and the block 0 rule, so a test can set up any contents. A later set_s50_uid
  // writes block 0 anew.
  s50_blocks_.at(static_cast<std::size_t>(n)) = data;
}

void hf_card_reader::set_sector_keys(int sector, const key& a, const key& b) {
  std::lock_guard lock(mutex_);
  block& t = s50_blocks_.at(static_cast<std::size_t>(trailer_of(sector)));
  std::copy(a.begin(), a.end(), t.begin());
  // Bytes 6 to 9, the access bits, stay as they are.
  std::copy(b.begin(), b.end(), t.begin() + 10);
}

bool hf_card_reader::iso_present() const {
  std::lock_guard lock(mutex_);
  return iso_present_;
}

void hf_card_reader::set_iso_present(bool present) {
  std::lock_guard lock(mutex_);
  iso_present_ = present;
}

std::array<std::uint8_t, 8> hf_card_reader::iso_uid() const {
  std::lock_guard lock(mutex_);
  return iso_uid_;
}

void hf_card_reader::set_iso_uid(std::array<std::uint8_t, 8> uid) {
  std::lock_guard lock(mutex_);
  iso_uid_ = uid;
}

hf_card_reader::iso_block hf_card_reader::iso_data(int n) const {
  std::lock_guard lock(mutex_);
  return iso_blocks_.at(static_cast<std::size_t>(n));
}

void hf_card_reader::set_iso_data(int n, const iso_block& data) {
  std::lock_guard lock(mutex_);
  iso_blocks_.at(static_cast<std::size_t>(n)) = data;
}

bool hf_card_reader::beep() const {
  std::lock_guard lock(mutex_);
  return beep_;
}

bool hf_card_reader::initiative() const {
  std::lock_guard lock(mutex_);
  return initiative_;
}

bool hf_card_reader::keying() const {
  std::lock_guard lock(mutex_);
  return keying_;
}

void hf_card_reader::set_beep(bool on) {
  std::lock_guard lock(mutex_);
  beep_ = on;
}

void hf_card_reader::set_initiative(bool on) {
  std::lock_guard lock(mutex_);
  initiative_ = on;
}

void hf_card_reader::set_keying(bool on) {
  std::lock_guard lock(mutex_);
  keying_ = on;
}

bool hf_card_reader::in_scan_mode() const {
  std::lock_guard lock(mutex_);
  return initiative_ || keying_;
}

// Has no address or length, unlike the answers: UID 01 02 03 04 gives 02 01 02 03 04 04 03, where
// the second 04 is the XOR of the UID.
frame hf_card_reader::card_frame() const {
  std::lock_guard lock(mutex_);
  frame f{0x02};
  f.insert(f.end(), s50_uid_.begin(), s50_uid_.end());
  f.push_back(xor_of(s50_uid_.data(), s50_uid_.data() + s50_uid_.size()));
  f.push_back(0x03);
  return f;
}

void hf_card_reader::present_card() {
  // Must come first, since send_card_frame sends nothing while no card is present. Outside the
  // scan modes the card simply lies there until a command asks for it.
  set_s50_present(true);
  send_card_frame();
}

void hf_card_reader::remove_card() { set_s50_present(false); }

bool hf_card_reader::send_card_frame() {
  scripted_reader* line = nullptr;
  {
    std::lock_guard lock(mutex_);
    // The scan-mode test is written out because in_scan_mode would take the lock already held
    // here.
    if (!line_ || !s50_present_ || !(initiative_ || keying_)) return false;
    line = line_;
  }
  // Runs after the lock is released, because card_frame takes it again.
  line->send(card_frame());
  return true;
}

}  // namespace sim
