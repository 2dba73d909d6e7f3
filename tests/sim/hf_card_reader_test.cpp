/*
 * Checks the simulated HF card reader's replies byte by byte. Most tests build a command frame,
 * hand it straight to respond() and pick fields out of the reply's hex text by position, two
 * characters to a byte. One table covers which key opens which blocks, and the last test runs the
 * reader over a real port to see the frames it sends unasked. Settings and written blocks stay in
 * the reader object, so the order of calls within a test matters.
 */
#include "tools/sim/hf_card_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/sim/slave_port.h"

namespace {

using namespace std::chrono_literals;

const std::string kUid = "4B0F2A91";  // the factory card's number
const std::string kTransport = "FFFFFFFFFFFF";
const std::string kMadKeyA = "A0A1A2A3A4A5";

// The reply as the programs see it: hex text of every byte.
std::string answer(sim::hf_card_reader& card, std::uint8_t command, const std::string& data) {
  // Silence becomes a text of nine characters, long enough for status() and error_code() to cut
  // from, so a missing reply shows as a failed comparison and not as an exception from substr.
  const auto r = card.respond(sim::hf_frame(command, sim::hex(data)));
  return r ? sim::to_hex(r->bytes) : "(silence)";
}

// The status is byte 3, after 02 and the two length bytes. In 020002018C8F03 it is 01, and the
// error code after it is 8C.
std::string status(const std::string& reply) { return reply.substr(6, 2); }
std::string error_code(const std::string& reply) { return reply.substr(8, 2); }

struct key_case {
  const char* name;
  std::function<void(sim::hf_card_reader&)> setup;
  // In these rows mode 00 uses key A and 10 uses key B; the start is a block number, not a sector
  // number.
  std::string data;  // mode, count, start, key
  std::string status;
  std::string error;  // when status is 01
};

// Rows show by name in test listings.
void PrintTo(const key_case& c, std::ostream* os) { *os << c.name; }

class read_key : public ::testing::TestWithParam<key_case> {};

TEST_P(read_key, decides_the_read) {
  const key_case& c = GetParam();
  // A new reader for each row, so keys changed by one setup cannot affect another row.
  sim::hf_card_reader card;
  // A row without a setup holds an empty std::function, and calling that would throw.
  if (c.setup) c.setup(card);
  const std::string r = answer(card, 0x20, c.data);
  EXPECT_EQ(status(r), c.status) << r;
  // Only a failure has an error code here; in a successful read the same position holds the first
  // byte of the card number.
  if (c.status == "01") {
    EXPECT_EQ(error_code(r), c.error) << r;
  }
}

// An S50 card has 64 blocks, four to a sector in this range, so start 04 is the first block of
// sector 1. Two blocks from 3F (63) would need block 64, which does not exist.
INSTANTIATE_TEST_SUITE_P(
    s50, read_key,
    ::testing::Values(
        key_case{"transport_key_A", nullptr, "00 01 04" + kTransport, "00", ""},
        key_case{"transport_key_B", nullptr, "10 01 04" + kTransport, "00", ""},
        key_case{"published_key_on_a_transport_card", nullptr, "00 01 04" + kMadKeyA, "01", "8C"},
        key_case{"changed_key_A_old_key",
                 [](auto& c) {
                   c.set_sector_keys(1, {1, 2, 3, 4, 5, 6}, sim::hf_card_reader::kTransportKey);
                 },
                 "00 01 04" + kTransport, "01", "8C"},
        key_case{"changed_key_A_new_key",
                 [](auto& c) {
                   c.set_sector_keys(1, {1, 2, 3, 4, 5, 6}, sim::hf_card_reader::kTransportKey);
                 },
                 "00 01 04 010203040506", "00", ""},
        key_case{"key_B_still_opens_after_key_A_changed",
                 [](auto& c) {
                   c.set_sector_keys(1, {1, 2, 3, 4, 5, 6}, sim::hf_card_reader::kTransportKey);
                 },
                 "10 01 04" + kTransport, "00", ""},
        key_case{"run_into_a_sector_with_another_key",
                 [](auto& c) {
                   // Four blocks from 06 are 6, 7, 8 and 9. The first two are in sector 1 and
                   // still open with the transport key, but 8 and 9 are in sector 2, so the whole
                   // read fails.
                   c.set_sector_keys(2, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6});
                 },
                 "00 04 06" + kTransport, "01", "8C"},
        key_case{"no_card", [](auto& c) { c.remove_card(); }, "00 01 04" + kTransport, "01", "83"},
        key_case{"past_the_last_block", nullptr, "00 02 3F" + kTransport, "01", "89"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(hf_card_reader, read_reply_holds_card_number_then_block_data) {
  sim::hf_card_reader card;
  card.set_s50_block(8, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB,
                         0xCC, 0xDD, 0xEE, 0xFF});
  // Key B and All, start 08, two blocks: the worked example of the page.
  const std::string r = answer(card, 0x20, "11 02 08" + kTransport);
  // 84 characters are 42 bytes: the length 0025 (37) counts the status, 4 bytes of card number and
  // 32 of block data, and 02, the length itself, the check byte and 03 add 5.
  ASSERT_EQ(r.size(), 84u) << r;
  EXPECT_EQ(r.substr(0, 8), "02002500");
  EXPECT_EQ(r.substr(8, 8), kUid);
  // Block 9 was never set and reads as zeros.
  EXPECT_EQ(r.substr(16, 64), "00112233445566778899AABBCCDDEEFF" + std::string(32, '0'));
  EXPECT_EQ(r.substr(82), "03");
}

TEST(hf_card_reader, write_then_read_back_and_a_wrong_key_changes_nothing) {
  sim::hf_card_reader card;
  const std::string data = "0102030405060708090A0B0C0D0E0F10";
  const std::string w = answer(card, 0x21, "00 01 05" + kTransport + data);
  // Length 5 is the status and the four bytes of the card number; a write returns no block data.
  EXPECT_EQ(w.substr(0, 16), "02000500" + kUid) << w;
  EXPECT_EQ(answer(card, 0x20, "00 01 05" + kTransport).substr(16, 32), data);

  const std::string refused = answer(card, 0x21, "00 01 05" + kMadKeyA + std::string(32, 'F'));
  EXPECT_EQ(refused, "020002018C8F03");
  // The block is read again with the right key, since the error reply alone would not show that
  // the old data survived.
  EXPECT_EQ(answer(card, 0x20, "00 01 05" + kTransport).substr(16, 32), data);

  // The manufacturer block does not take writes.
  EXPECT_EQ(error_code(answer(card, 0x21, "00 01 00" + kTransport + data)), "81");
}

TEST(hf_card_reader, polls_configuration_and_errors_in_the_positions_the_programs_read) {
  sim::hf_card_reader card;
  const std::string poll = answer(card, 0x25, "26 00");
  EXPECT_EQ(status(poll), "00");
  EXPECT_EQ(poll.substr(10, 8), kUid);

  const std::string inv = answer(card, 0x10, "06 00 00");
  // 17 bytes: the 5 of the framing, the status, the count 01, two more bytes and the 8-byte number
  // that starts at character 14.
  EXPECT_EQ(inv.size(), 34u) << inv;
  EXPECT_EQ(inv.substr(8, 2), "01");
  EXPECT_EQ(inv.substr(14, 16), "E00401503C8D126A");
  card.set_iso_present(false);
  // With no tag there is just one byte after the status, 7 bytes in all.
  EXPECT_EQ(answer(card, 0x10, "06 00 00").size(), 14u);
  card.set_iso_present(true);

  EXPECT_EQ(answer(card, 0x12, "02 05 01 DEADBEEF"), "02000200000203");
  const std::string iso = answer(card, 0x11, "02 04 02");
  EXPECT_EQ(iso.substr(8, 2), "00");  // the "Flag:" byte
  // Two blocks from 04: block 4 with its initial content, then block 5 with the bytes written just
  // before.
  EXPECT_EQ(iso.substr(10, 16), "04000000DEADBEEF");
  EXPECT_EQ(error_code(answer(card, 0x11, "02 1B 02")), "93");

  // Beep off, Keying on: the read-back's bytes 9, 10, 11 are Initiative, Keying, Beep.
  EXPECT_EQ(sim::to_hex(card.respond(sim::hex("02 00 02 0E 02 0E 03"))->bytes), "02000200808203");
  EXPECT_EQ(sim::to_hex(card.respond(sim::hex("02 00 02 0D 01 0E 03"))->bytes), "02000200808203");
  const std::string config = sim::to_hex(card.respond(sim::hex("02 00 01 83 82 03"))->bytes);
  // Byte 9 counted from 1 starts at character 16, and 000100 reads as Initiative off, Keying on,
  // Beep off.
  EXPECT_EQ(config.substr(16, 6), "000100") << config;

  EXPECT_EQ(answer(card, 0x77, ""), "02000201858603");
  // The frame is spelled out because hf_frame would put in the right check byte, 82. A wrong one
  // gives error 84, an unknown command 85.
  EXPECT_EQ(sim::to_hex(card.respond(sim::hex("02 00 01 83 00 03"))->bytes), "02000201848703");
}

TEST(hf_card_reader, sends_card_frames_by_itself_only_in_a_scan_mode) {
  sim::scripted_reader line(sim::family::hf);
  sim::hf_card_reader card;
  card.attach(line);
  sim_test::slave_port port(line.device());

  EXPECT_FALSE(card.send_card_frame());          // Passive
  port.write(sim::hex("02 00 02 0F 01 0C 03"));  // Initiative on
  // Reading the acknowledgement first leaves the line empty, so the next read starts at the card
  // frame.
  EXPECT_EQ(sim::to_hex(port.read(7, 2s)), "02000200808203");
  card.present_card();
  // A card frame has no length or status: 02, the card number, its XOR (4B ^ 0F ^ 2A ^ 91 = FF)
  // and 03.
  EXPECT_EQ(sim::to_hex(port.read(7, 2s)), "024B0F2A91FF03");
  card.remove_card();
  // The scan mode is still on; without a card there is nothing to send.
  EXPECT_FALSE(card.send_card_frame());
}

}  // namespace
