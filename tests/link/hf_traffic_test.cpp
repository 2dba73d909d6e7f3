// Telling hfdemo's replies from the card frames that its reader sends by
// itself, on the bytes alone: the units, what each kind of reader takes,
// and what waits for the next.
#include "link/hf_traffic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/hf_units.h"
#include "tools/sim/bytes.h"

namespace {

using reader_link::hf_traffic;
using reader_link::hf_unit_kind;
using strings = std::vector<std::string>;

// Bytes written with blanks between them, for reading.
std::string bytes(const char* spaced) {
  const sim::frame f = sim::hex(spaced);
  return std::string(f.begin(), f.end());
}

std::string hex(const std::string& raw) { return sim::to_hex(sim::frame(raw.begin(), raw.end())); }

std::string raw(const sim::frame& f) { return std::string(f.begin(), f.end()); }

strings hex_all(const std::vector<std::string>& raw) {
  strings out;
  for (const auto& r : raw) out.push_back(hex(r));
  return out;
}

const char* const ack = "02 00 02 00 80 82 03";
const char* const card = "02 4B 0F 2A 91 F5 03";
// The reply to the S50/S70 poll with the card 4B0F2A91.
const std::string poll_reply = raw(sim::hf_frame(0x00, sim::hex("04 4B 0F 2A 91")));

TEST(HfUnits, EachTextBeginsWithOneUnit) {
  struct row {
    const char* name;
    const char* text;
    hf_unit_kind kind;
    std::size_t size;
  } const rows[] = {
      {"the acknowledgement, its check byte right", ack, hf_unit_kind::reply, 7},
      {"seven bytes whose check byte is wrong are a card frame", "02 00 02 00 80 83 03",
       hf_unit_kind::card_frame, 7},
      {"a card frame", card, hf_unit_kind::card_frame, 7},
      {"a longer reply", "02 00 03 00 11 22 30 03", hf_unit_kind::reply, 8},
      {"a reply holding 03 where a card frame would end", "02 00 05 00 11 03 22 33 04 03",
       hf_unit_kind::reply, 10},
      {"a reply with a wrong check byte, no card frame fits", "02 00 03 00 11 22 00 03",
       hf_unit_kind::reply, 8},
      {"a reply whose end byte is not 03", "02 00 03 00 11 22 30 55", hf_unit_kind::broken_reply,
       8},
      {"a card frame whose first card byte is 00, a card frame after it",
       "02 00 11 22 33 44 03 02 4B 0F 2A 91 F5 03", hf_unit_kind::card_frame, 7},
      {"a card frame whose first card byte is 00, the acknowledgement after it",
       "02 00 11 22 33 44 03 02 00 02 00 80 82 03", hf_unit_kind::card_frame, 7},
      {"a card frame whose first card byte is 00, something begun after it",
       "02 00 11 22 33 44 03 02", hf_unit_kind::partial, 8},
      {"a poll reply holding 03 02 where a card frame would end",
       "02 00 06 00 04 4B 03 02 91 D9 03", hf_unit_kind::reply, 11},
      {"the same before its last bytes", "02 00 06 00 04 4B 03 02 91", hf_unit_kind::partial, 9},
      {"a byte that begins nothing", "FF 02", hf_unit_kind::other, 1},
      {"an 02 that begins nothing", "02 11 22 33 44 55 66", hf_unit_kind::other, 1},
      {"the start of a card frame", "02 11 22", hf_unit_kind::partial, 3},
      {"the start of a reply", "02 00 06 00 04", hf_unit_kind::partial, 5},
      {"a card frame that may yet be the start of a reply", "02 00 11 22 33 44 03",
       hf_unit_kind::partial, 7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const reader_link::hf_unit u = reader_link::first_hf_unit(bytes(r.text));
    EXPECT_EQ(u.kind, r.kind);
    EXPECT_EQ(u.size, r.size);
  }
}

TEST(HfUnits, AReaderThatWaitsNoLongerTakesWhatIsWhole) {
  struct row {
    const char* name;
    const char* text;
    hf_unit_kind kind;
  } const rows[] = {
      {"a card frame that may yet begin a reply", "02 00 11 22 33 44 03", hf_unit_kind::card_frame},
      {"a short reply whose check byte is wrong", "02 00 00 01 03", hf_unit_kind::reply},
      {"the start of a reply stays a start", "02 00 06 00 04", hf_unit_kind::partial},
      {"the start of a card frame stays a start", "02 11 22", hf_unit_kind::partial},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(reader_link::settled_hf_unit(bytes(r.text)).kind, r.kind);
  }
}

// The receiver's ticks, each with what it read.
TEST(HfTraffic, TheReceiverCutsWholeFramesAcrossItsTicks) {
  struct row {
    const char* name;
    std::vector<const char*> reads;  // one per tick; "" brought nothing
    strings expected;                // all frames, in order
    const char* kept;                // what waits at the end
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
      {"a frame whose start reads as a short reply",
       {"02 00 00 11 11", "11 03"},
       {"02000011111103"},
       ""},
      {"a frame whose start reads as a six-byte reply",
       {"02 00 01 11 11 11", "03"},
       {"02000111111103"},
       ""},
      {"seven bytes that do not end in 03", {"02 11 22 33 44 55 66"}, {}, ""},
      {"nothing that can start a frame", {"11 22 03"}, {}, ""},
      {"a start that may still become a frame", {"AA 02 11 22"}, {}, "021122"},
      {"garbage, then the rest of a kept frame", {"02 11 22", "FF FF FF FF FF"}, {}, ""},
      {"a late reply is no card frame", {ack}, {}, ""},
      {"a kept piece is dropped after a tick that brought nothing",
       {"02 11 22", "", "33 44 55 03"},
       {},
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    hf_traffic line;
    strings got;
    for (const char* read : r.reads) {
      const std::string b = bytes(read);
      line.received(b);
      for (auto& f : hex_all(line.take_card_frames(b.empty()))) got.push_back(f);
    }
    EXPECT_EQ(got, r.expected);
    EXPECT_EQ(hex(line.unread()), r.kept);
  }
}

// A command's exchange with card frames around its reply: the reply comes
// out as it would alone, the card frames wait for the receiver.
TEST(HfTraffic, AReplyIsTakenWithoutTheCardFramesAroundIt) {
  struct row {
    const char* name;
    std::string earlier;  // left by an earlier reader
    std::string read;
    std::string reply;
    strings cards;
    std::string left;  // for the next reader
  } const rows[] = {
      {"the reply alone", "", bytes(ack), bytes(ack), {}, ""},
      {"a card frame before it", "", bytes(card) + bytes(ack), bytes(ack), {hex(bytes(card))}, ""},
      {"a card frame after it", "", bytes(ack) + bytes(card), bytes(ack), {hex(bytes(card))}, ""},
      {"card frames around a longer reply",
       "",
       bytes(card) + poll_reply + bytes(card),
       poll_reply,
       {hex(bytes(card)), hex(bytes(card))},
       ""},
      {"the start of a card frame after it stays for the receiver",
       "",
       bytes(ack) + bytes("02 4B 0F"),
       bytes(ack),
       {},
       bytes("02 4B 0F")},
      {"the rest of a card frame the receiver kept",
       bytes("02 4B 0F"),
       bytes("2A 91 F5 03") + bytes(ack),
       bytes(ack),
       {hex(bytes(card))},
       ""},
      {"a piece whose rest never came is not joined to the reply after it",
       bytes("02 11 22 33"),
       bytes("02 00 03 00 41 42 00 03"),
       bytes("02 00 03 00 41 42 00 03"),
       {},
       ""},
      {"a piece whose rest begins with 02 00 is joined by it",
       bytes("02"),
       bytes("02 00 33 44 55 03") + bytes(ack),
       bytes(ack),
       {"02020033445503"},
       ""},
      {"a longer piece whose rest begins with 02 00 is joined by it",
       bytes("02 11"),
       bytes("02 00 44 55 03") + bytes(ack),
       bytes(ack),
       {"02110200445503"},
       ""},
      {"the start of a card frame that reads as a short reply stays after it",
       "",
       bytes("02 00 01 11 10 03 02 00 00 11 11"),
       bytes("02 00 01 11 10 03"),
       {},
       bytes("02 00 00 11 11")},
      {"a piece is not stale before a reply whose check byte is wrong",
       bytes("02 00"),
       bytes("02 00 00 11 03 02 00 01 11 10 03"),
       bytes("02 00 01 11 10 03"),
       {"02000200001103"},
       ""},
      {"a late reply cut after 02 00 is joined by its rest, not waited on",
       bytes("02 00"),
       bytes("02 00 80 82 03") + bytes(ack),
       bytes(ack) + bytes(ack),
       {},
       ""},
      {"a piece whose rest begins with 02 is joined by it",
       bytes("02"),
       bytes("02 03 02 03 55 03") + bytes(ack),
       bytes(ack),
       {"02020302035503"},
       ""},
      {"a kept piece whose rest never came is not put in front",
       bytes("02 4B 0F"),
       bytes(ack),
       bytes(ack),
       {},
       ""},
      {"bytes before the reply are part of it",
       "",
       bytes("91 FF") + bytes(ack),
       bytes("91 FF") + bytes(ack),
       {},
       ""},
      {"a start byte alone at the end of the wait is a card frame's",
       "",
       bytes("02"),
       "",
       {},
       bytes("02")},
      {"a reply still arriving is taken as it stands",
       "",
       bytes("02 00 06 00 04 4B"),
       bytes("02 00 06 00 04 4B"),
       {},
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    hf_traffic line;
    line.collect_card_frames(true);
    line.received(r.earlier);
    line.new_reader();
    line.received(r.read);
    const bool waited_enough = line.reply_received();
    const hf_traffic::reply_side side = line.take_reply_side(true);
    EXPECT_EQ(hex(side.bytes), hex(r.reply));
    EXPECT_EQ(waited_enough, side.whole) << "the wait ends once a whole reply is in";
    EXPECT_EQ(hex(line.unread()), hex(r.left));
    EXPECT_EQ(hex_all(line.take_card_frames(false)), r.cards);
  }
}

// Passive: no receiver runs, but the switch to the Initiative mode starts
// one, and the reader sends card frames the moment it has acknowledged.
TEST(HfTraffic, TheStartOfACardFrameAfterTheReplyIsNoPartOfIt) {
  const char* const card_00 = "02 00 22 33 44 55 03";
  struct row {
    const char* card;
    std::size_t cut;
  } const rows[] = {{card, 1}, {card, 3}, {card_00, 1}, {card_00, 2}, {card_00, 3}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.card) + " cut after byte " + std::to_string(r.cut));
    hf_traffic line;
    const std::string frame = bytes(r.card);
    line.received(bytes(ack) + frame.substr(0, r.cut));
    EXPECT_EQ(hex(line.take_reply_side(true).bytes), hex(bytes(ack)));
    line.collect_card_frames(true);
    line.received(frame.substr(r.cut));
    EXPECT_EQ(hex_all(line.take_card_frames(false)), strings{hex(frame)});
  }
}

// A piece of a card frame that an earlier reader left, its rest never
// come, and the poll reply after it, as the gatherer takes it byte by byte.
TEST(HfTraffic, TheGathererJoinsAPieceOnlyToItsRest) {
  struct row {
    const char* name;
    const char* piece;
    std::string read;  // fed one byte at a time
    std::string reply;
    strings cards;
  } const rows[] = {
      {"a stale piece before the reply",
       "02 11 22 33",
       bytes("02 00 03 00 41 42 00 03"),
       bytes("02 00 03 00 41 42 00 03"),
       {}},
      {"a piece whose rest begins with 02 00",
       "02",
       bytes("02 00 33 44 55 03") + poll_reply,
       poll_reply,
       {"02020033445503"}},
      {"a piece before what reads as a reply with a wrong check byte",
       "02 11",
       bytes("02 00 00 11 03 02 00 01 11 10 03"),
       bytes("02 00 01 11 10 03"),
       {"02110200001103"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    hf_traffic line;
    line.collect_card_frames(true);
    line.received(bytes(r.piece));
    line.new_reader();
    std::string frame;
    hf_traffic::frame_result result = hf_traffic::frame_result::none;
    for (std::size_t fed = 0; fed < r.read.size(); ++fed) {
      EXPECT_EQ(result, hf_traffic::frame_result::none) << fed;
      line.received(r.read.substr(fed, 1));
      result = line.take_reply_frame(frame);
    }
    EXPECT_EQ(result, hf_traffic::frame_result::whole);
    EXPECT_EQ(hex(frame), hex(r.reply));
    EXPECT_EQ(hex_all(line.take_card_frames(false)), r.cards);
  }
}

TEST(HfTraffic, WhatAReplyReaderTakesIsBounded) {
  hf_traffic line;
  line.received(bytes(ack) + std::string(5000, '\x41'));
  const hf_traffic::reply_side side = line.take_reply_side(true);
  EXPECT_EQ(side.bytes.size(), hf_traffic::max_reply_bytes);
  EXPECT_EQ(hex(side.bytes.substr(0, 7)), hex(bytes(ack)));
  EXPECT_EQ(line.unread(), "") << "the rest is dropped, not left for the next reader";
}

TEST(HfTraffic, CardFramesAreKeptOnlyWhileTheReceiverRuns) {
  hf_traffic line;
  line.received(bytes(card) + bytes(ack));
  EXPECT_EQ(hex(line.take_reply_side(true).bytes), hex(bytes(ack)));
  EXPECT_TRUE(line.take_card_frames(false).empty()) << "Passive: dropped";

  line.collect_card_frames(true);
  line.received(bytes(card) + bytes(ack));
  line.take_reply_side(true);
  EXPECT_EQ(line.card_frames_waiting(), 1u);
  line.collect_card_frames(false);
  EXPECT_EQ(line.card_frames_waiting(), 1u) << "those met while it ran are still its";
}

// The polling timer's gatherer, fed one byte at a time.
TEST(HfTraffic, TheGathererTakesOneReplyFrameAndNoFurther) {
  struct row {
    const char* name;
    std::string stream;
    hf_traffic::frame_result result;
    std::string frame;
    strings cards;
    std::string left;
  } const rows[] = {
      {"the reply", poll_reply, hf_traffic::frame_result::whole, poll_reply, {}, ""},
      {"a card frame before the reply",
       bytes(card) + poll_reply,
       hf_traffic::frame_result::whole,
       poll_reply,
       {hex(bytes(card))},
       ""},
      {"a card frame whose first byte is 00 before the reply",
       bytes("02 00 11 22 33 44 03") + poll_reply,
       hf_traffic::frame_result::whole,
       poll_reply,
       {"02001122334403"},
       ""},
      {"what follows the reply stays",
       poll_reply + bytes(card),
       hf_traffic::frame_result::whole,
       poll_reply,
       {},
       bytes(card)},
      {"remains of an earlier reply are dropped",
       bytes("91 FF 03") + poll_reply,
       hf_traffic::frame_result::whole,
       poll_reply,
       {},
       ""},
      {"a reply whose end byte is not 03",
       bytes("02 00 06 00 04 4B 0F 2A 91 FF 55"),
       hf_traffic::frame_result::broken,
       "",
       {},
       ""},
      {"half a reply",
       bytes("02 00 06 00 04"),
       hf_traffic::frame_result::none,
       "",
       {},
       bytes("02 00 06 00 04")},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    hf_traffic line;
    line.collect_card_frames(true);
    std::string frame;
    hf_traffic::frame_result result = hf_traffic::frame_result::none;
    std::size_t fed = 0;
    while (fed < r.stream.size() && result == hf_traffic::frame_result::none) {
      line.received(r.stream.substr(fed++, 1));
      result = line.take_reply_frame(frame);
    }
    EXPECT_EQ(result, r.result);
    if (result == hf_traffic::frame_result::whole) {
      EXPECT_EQ(hex(frame), hex(r.frame));
    }
    // Bytes not fed yet are still in the port: the next reader's.
    EXPECT_EQ(hex(line.unread() + r.stream.substr(fed)), hex(r.left));
    EXPECT_EQ(hex_all(line.take_card_frames(false)), r.cards);
  }
}

TEST(HfTraffic, AGathererThatGivesUpDropsTheReplyButNotACardFramesStart) {
  hf_traffic line;
  line.collect_card_frames(true);
  line.received(bytes("02 00 06 00 04"));
  line.abandon_reply();
  EXPECT_EQ(line.unread(), "");
  line.received(bytes("02 4B 0F"));
  line.abandon_reply();
  EXPECT_EQ(hex(line.unread()), "024B0F");
  line.clear();
  line.collect_card_frames(true);
  line.received(bytes("02 00 22 33 44 55 03"));
  line.abandon_reply();
  EXPECT_EQ(hex_all(line.take_card_frames(false)), strings{"02002233445503"})
      << "a whole card frame that could also have begun a reply";
}

// What an exchange reads after the reply it has taken, and drops.
TEST(HfTraffic, WhatFollowsATakenReplyKeepsTheCardFramesInIt) {
  struct row {
    const char* name;
    const char* after;
    strings cards;
    const char* left;
  } const rows[] = {
      {"a card frame", card, {hex(bytes(card))}, ""},
      {"the start byte of one", "02", {}, "02"},
      {"the start of one whose first card byte is 00", "02 00 22", {}, "020022"},
      {"anything else is dropped", "91 FF", {}, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    hf_traffic line;
    line.collect_card_frames(true);
    line.received(bytes(ack));
    line.take_reply_side(true);
    line.new_reader();
    line.received(bytes(r.after));
    line.drop_after_reply();
    EXPECT_EQ(hex(line.unread()), r.left);
    EXPECT_EQ(hex_all(line.take_card_frames(false)), r.cards);
  }
}

}  // namespace
