// Cutting card frames out of the receiver's reads, one read a tick.
#include "hfdemo/s50/card_frame_cutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/bytes.h"

namespace {

using hfdemo::s50::card_frame_cutter;
using hfdemo::s50::card_number_of_frame;
using frames = std::vector<std::string>;

// Each read given with blanks between bytes, for reading; the cutter gets
// the hex text the receiver builds (two upper-case digits a byte).
std::string read_of(const char* spaced) { return sim::to_hex(sim::hex(spaced)); }

TEST(CardFrameCutter, WholeFramesFromReadsAndTheirParts) {
  struct row {
    const char* name;
    std::vector<const char*> reads;  // one per tick
    frames expected;                 // all frames, in order
    const char* kept;                // what waits for the next tick at the end
  } const rows[] = {
      {"one frame", {"02 11 22 33 44 55 03"}, {"02112233445503"}, ""},
      {"two frames in one read",
       {"02 11 22 33 44 55 03 02 A1 B2 C3 D4 E5 03"},
       {"02112233445503", "02A1B2C3D4E503"},
       ""},
      {"a frame split over two ticks", {"02 11 22", "33 44 55 03"}, {"02112233445503"}, ""},
      {"a frame split after its start byte", {"02", "11 22 33 44 55 03"}, {"02112233445503"}, ""},
      {"a frame and the start of the next",
       {"02 11 22 33 44 55 03 02 A1", "B2 C3 D4 E5 03"},
       {"02112233445503", "02A1B2C3D4E503"},
       ""},
      {"garbage before a frame", {"FF 03 00 02 11 22 33 44 55 03"}, {"02112233445503"}, ""},
      {"a start byte inside the garbage", {"02 AA 02 11 22 33 44 55 03"}, {"02112233445503"}, ""},
      {"a stray end byte after a frame", {"02 11 22 33 44 55 03 03"}, {"02112233445503"}, ""},
      {"a card number holding the start and end bytes",
       {"02 02 03 02 03 55 03"},
       {"02020302035503"},
       ""},
      {"seven bytes that do not end in 03", {"02 11 22 33 44 55 66"}, {}, ""},
      {"nothing that can start a frame", {"11 22 03"}, {}, ""},
      {"a start that may still become a frame", {"AA 02 11 22"}, {}, "021122"},
      {"garbage, then the rest of a kept frame", {"02 11 22", "FF FF FF FF FF"}, {}, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    card_frame_cutter cutter;
    frames got;
    for (const char* read : r.reads) {
      for (auto& f : cutter.take(read_of(read))) got.push_back(f);
    }
    EXPECT_EQ(got, r.expected);
    EXPECT_EQ(cutter.kept(), r.kept);
  }
}

TEST(CardFrameCutter, AnEmptyReadDropsTheKeptStart) {
  card_frame_cutter cutter;
  EXPECT_TRUE(cutter.take(read_of("02 11 22")).empty());
  EXPECT_EQ(cutter.kept(), "021122");
  EXPECT_TRUE(cutter.take("").empty());
  EXPECT_EQ(cutter.kept(), "");
  EXPECT_TRUE(cutter.take(read_of("33 44 55 03")).empty())
      << "the rest of a dropped frame makes no frame";
}

TEST(CardFrameCutter, CardNumberIsB4B3B2B1) {
  // The four bytes after the start byte are taken in reverse, 11 22 33 44 giving 44332211. The
  // byte before the end, here 55, is not part of the number.
  EXPECT_EQ(card_number_of_frame("02112233445503"), "44332211");
  EXPECT_EQ(card_number_of_frame("024B0F2A91F503"), "912A0F4B");
}

}  // namespace
