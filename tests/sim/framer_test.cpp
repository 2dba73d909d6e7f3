/*
 * Checks how a byte stream is cut into frames for the two reader families. Each table row is
 * pushed into a new framer, and the completed frames, the count of skipped bytes and the
 * unfinished rest are compared with the row. Separate tests cover reset and the helpers that build
 * frames.
 */
#include "tools/sim/framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct framer_case {
  const char* name;
  sim::family family;
  const char* stream;
  std::vector<std::string> frames;
  std::size_t skipped;
  const char* left_over;
};

// Rows show by name in test listings.
void PrintTo(const framer_case& c, std::ostream* os) { *os << c.name; }

// An hf frame is 02, a two-byte length, that many bytes, a check byte and 03, so length 0004 makes
// 9 bytes in all. A trp frame is a code, a length byte, the data and a check byte, so the last row
// has 10 of its 12 bytes.
const framer_case kCases[] = {
    {"hf inventory poll",
     sim::family::hf,
     "02 00 04 10 06 00 00 12 03",
     {"020004100600001203"},
     0,
     ""},
    {"hf garbage before the start byte is skipped",
     sim::family::hf,
     "FF 03 00 02 00 01 83 82 03",
     {"020001838203"},
     3,
     ""},
    {"hf length byte 02 inside a frame is data, not a start",
     sim::family::hf,
     "02 00 02 0E 02 0E 03 02 00 02 0F 02 0F 03",
     {"0200020E020E03", "0200020F020F03"},
     0,
     ""},
    {"hf half frame stays pending", sim::family::hf, "02 00 0A 20 00 01", {}, 0, "02000A200001"},
    {"hf bytes after a frame start the next one",
     sim::family::hf,
     "02 00 01 83 82 03 02 00",
     {"020001838203"},
     0,
     "0200"},
    {"trp link test", sim::family::trp, "00 00 00", {"000000"}, 0, ""},
    {"trp frames back to back",
     sim::family::trp,
     "04 01 01 04 05 01 A1 A5",
     {"04010104", "0501A1A5"},
     0,
     ""},
    {"trp has no start byte, so nothing is skipped",
     sim::family::trp,
     "02 00 02 07",
     {"020002"},
     0,
     "07"},
    {"trp write page waits for all nine data bytes",
     sim::family::trp,
     "03 09 05 11 22 33 44 55 66 77",
     {},
     0,
     "03 09 05 11 22 33 44 55 66 77"},
};

class framer_table : public ::testing::TestWithParam<framer_case> {};

TEST_P(framer_table, cuts_the_stream_into_frames) {
  const framer_case& c = GetParam();
  // Fed one byte at a time, as the line delivers them at worst.
  sim::framer f(c.family);
  std::vector<std::string> got;
  for (std::uint8_t b : sim::hex(c.stream)) {
    if (auto done = f.push(b)) got.push_back(sim::to_hex(*done));
  }
  EXPECT_EQ(got, c.frames);
  EXPECT_EQ(f.skipped(), c.skipped);
  // Both sides go through to_hex, so a row may space its left-over bytes freely. The frames are
  // compared as they stand and need upper case without spaces.
  EXPECT_EQ(sim::to_hex(f.partial()), sim::to_hex(sim::hex(c.left_over)));
}

INSTANTIATE_TEST_SUITE_P(streams, framer_table, ::testing::ValuesIn(kCases), [](const auto& row) {
  std::string n = row.param.name;
  for (char& ch : n) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
});

TEST(framer, reset_drops_a_half_frame_so_the_next_frame_is_whole) {
  sim::framer f(sim::family::hf);
  for (std::uint8_t b : sim::hex("02 00 04 11 02")) f.push(b);
  f.reset();
  std::optional<sim::frame> done;
  // done keeps only the result of the last push, so the frame must complete exactly on its final
  // byte.
  for (std::uint8_t b : sim::hex("02 00 01 83 82 03")) done = f.push(b);
  ASSERT_TRUE(done);
  EXPECT_EQ(sim::to_hex(*done), "020001838203");
  // The five bytes that reset dropped count as skipped.
  EXPECT_EQ(f.skipped(), 5u);
}

TEST(frame_helpers, build_the_frames_both_readers_use) {
  // The length counts the command and its data, here 2, and the check byte is the XOR from the
  // length on: 00 ^ 02 ^ 00 ^ 80 = 82.
  EXPECT_EQ(sim::to_hex(sim::hf_frame(0x00, {0x80})), "02000200808203");
  EXPECT_EQ(sim::to_hex(sim::hf_frame(0x10, sim::hex("06 00 00"))), "020004100600001203");
  EXPECT_EQ(sim::to_hex(sim::trp_frame(0x05, {0xA1})), "0501A1A5");
  EXPECT_EQ(sim::to_hex(sim::trp_frame(0x01)), "010001");
  // Characters that are not hex digits are passed over, and a lone last digit is dropped.
  EXPECT_EQ(sim::to_hex(sim::hex("0a 0B:zz 1")), "0A0B");
}

}  // namespace
