// Telling trpdemo's reply frames from the scans that its reader sends by
// itself, on the bytes alone.
#include "link/trp_traffic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/bytes.h"

namespace {

using reader_link::trp_traffic;

std::string raw(const sim::frame& f) { return std::string(f.begin(), f.end()); }
std::string hex(const std::string& r) { return sim::to_hex(sim::frame(r.begin(), r.end())); }

// The reply to a page read of page 1, and the reader's failure answer.
const std::string page_reply = raw(sim::trp_frame(0x04, sim::hex("01 01 A1 A2 A3 A4 A5 A6 A7")));
const std::string error_reply = raw(sim::trp_frame(0x01));
const std::string test_answer = raw(sim::trp_frame(0x00));
const std::string scan = "01A1A2A3A4A5A6A7\r\n";

TEST(TrpTraffic, AReplyIsTakenWithoutTheScanTextAroundIt) {
  struct row {
    const char* name;
    std::string read;
    std::string reply;
    std::string scans;  // for the receiver
    bool whole;
  } const rows[] = {
      {"the reply alone", page_reply, page_reply, "", true},
      {"a scan before it", scan + page_reply, page_reply, scan, true},
      {"a scan after it", page_reply + scan, page_reply, scan, true},
      {"the rest of a scan before it", "\r\n" + error_reply, error_reply, "\r\n", true},
      {"a scan still arriving after it", page_reply + "01A1", page_reply, "01A1", true},
      {"a late link-test answer leads the reply", test_answer + page_reply,
       test_answer + page_reply, "", true},
      {"scan text alone is no reply", scan, "", scan, false},
      {"a reply still arriving is taken as it stands", page_reply.substr(0, 5),
       page_reply.substr(0, 5), "", false},
      {"a control byte that begins no frame is the reply's", raw(sim::hex("05 1F")),
       raw(sim::hex("05 1F")), "", false},
      {"a scan may hold any byte but a control character",
       "AB\xC3\x89"
       "CD\r\n" +
           page_reply,
       page_reply,
       "AB\xC3\x89"
       "CD\r\n",
       true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    trp_traffic line;
    line.collect_scan_text(true);
    line.received(r.read);
    const trp_traffic::reply_side side = line.take_reply_side(true);
    EXPECT_EQ(hex(side.bytes), hex(r.reply));
    EXPECT_EQ(side.whole, r.whole);
    EXPECT_EQ(line.take_scan_text(false), r.scans);
  }
}

TEST(TrpTraffic, ALinkThatWaitsOnLeavesAFrameStillArriving) {
  trp_traffic line;
  line.collect_scan_text(true);
  line.received(scan + page_reply.substr(0, 4));
  EXPECT_FALSE(line.reply_received());
  EXPECT_EQ(line.take_reply_side(false).bytes, "");
  EXPECT_EQ(hex(line.unread()), hex(page_reply.substr(0, 4)));
  line.received(page_reply.substr(4));
  EXPECT_TRUE(line.reply_received());
  EXPECT_EQ(hex(line.take_reply_side(false).bytes), hex(page_reply));
  EXPECT_EQ(line.take_scan_text(false), scan);
}

TEST(TrpTraffic, TheReceiverGetsTheScanTextInArrivalOrderWithoutLateFrames) {
  struct row {
    const char* name;
    std::string met_by_the_link;  // scan text an exchange met first
    std::string read;             // what the tick read itself
    std::string text;
    std::string left;
  } const rows[] = {
      {"what the link met comes first", "01A1\r\n", "CCCC\r\n", "01A1\r\nCCCC\r\n", ""},
      {"a late answer between scans is dropped", "", scan + error_reply + scan, scan + scan, ""},
      {"a frame still arriving waits", "", scan + page_reply.substr(0, 3), scan,
       page_reply.substr(0, 3)},
      {"garbage is text, as the reader sent it", "", raw(sim::hex("F0 41")), raw(sim::hex("F0 41")),
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    trp_traffic line;
    line.collect_scan_text(true);
    line.received(r.met_by_the_link);
    line.take_reply_side(true);
    line.received(r.read);
    EXPECT_EQ(hex(line.take_scan_text(false)), hex(r.text));
    EXPECT_EQ(hex(line.unread()), hex(r.left));
  }
}

TEST(TrpTraffic, ScanTextIsKeptOnlyWhileTheReceiverRuns) {
  trp_traffic line;
  line.received(scan + page_reply);
  EXPECT_EQ(hex(line.take_reply_side(true).bytes), hex(page_reply));
  EXPECT_EQ(line.take_scan_text(false), "") << "Read/Write: dropped";

  line.collect_scan_text(true);
  line.received(scan + page_reply);
  line.take_reply_side(true);
  line.collect_scan_text(false);
  EXPECT_EQ(line.take_scan_text(false), scan) << "what was kept while it ran is still its own";
}

// The receiver's ticks, each with what it read: what looks like the start
// of a frame waits for one tick, no longer.
TEST(TrpTraffic, AFramesStartWaitsOneTickAtMost) {
  struct row {
    const char* name;
    std::vector<std::string> reads;  // one per tick
    std::vector<std::string> texts;  // what each tick takes
  } const rows[] = {
      {"a byte 0 before the CR LF",
       {std::string("AB\0\r\n", 5), "CD\r\n"},
       {"AB", std::string("\0\r\nCD\r\n", 7)}},
      {"a control character before the CR LF, scans after it",
       {"ABC\x1B\r\n", "DEF\r\n", "GHI\r\n"},
       {"ABC", "\x1B\r\nDEF\r\n", "GHI\r\n"}},
      {"a late answer split over two ticks is still dropped",
       {scan + page_reply.substr(0, 3), page_reply.substr(3) + scan},
       {scan, scan}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    trp_traffic line;
    std::vector<std::string> texts;
    for (const std::string& read : r.reads) {
      line.received(read);
      texts.push_back(line.take_scan_text(false));
    }
    EXPECT_EQ(texts, r.texts);
  }
}

TEST(TrpTraffic, ATickThatBroughtNothingTakesAFramesStartAsText) {
  trp_traffic line;
  line.received(raw(sim::hex("04 09")));
  EXPECT_EQ(line.take_scan_text(false), "");
  EXPECT_EQ(hex(line.take_scan_text(true)), "0409");
}

}  // namespace
