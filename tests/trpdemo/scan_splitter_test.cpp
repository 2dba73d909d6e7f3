// The scan splitter fed tick by tick: scans end at their own CR LF, a rest
// waits for the next tick, and a tick that brings nothing (or again no line
// end) turns the rest into a scan as it stands; no scan is longer than
// 1,024 characters.
#include "trpdemo/scan_splitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct splitting {
  const char* name;
  // What each tick brought; nullopt: the tick found nothing waiting.
  std::vector<std::optional<std::string>> ticks;
  std::vector<std::string> scans;
  std::string waiting_at_end;
};

const splitting kCases[] = {
    {"one scan", {"01A1A2A3A4A5A6A7\r\n"}, {"01A1A2A3A4A5A6A7"}, ""},
    {"two scans in one tick", {"AAAA\r\nBBBB\r\n"}, {"AAAA", "BBBB"}, ""},
    {"a scan over two ticks", {"AAAA", "BBBB\r\n"}, {"AAAABBBB"}, ""},
    {"CR and LF in different ticks", {"AAAA\r", "\nBBBB\r\n"}, {"AAAA", "BBBB"}, ""},
    {"the rest of a tick leads the next scan", {"AAAA\r\nBB", "BB\r\n"}, {"AAAA", "BBBB"}, ""},
    {"a rest waits one tick, however more keeps coming", {"AA", "BB", "CC"}, {"AABB"}, "CC"},
    {"a rest is a scan once a tick brings nothing", {"AAAA", std::nullopt}, {"AAAA"}, ""},
    {"a lone CR at the end stays in that scan", {"AAAA\r", std::nullopt}, {"AAAA\r"}, ""},
    {"LF CR is no line end", {"AA\n\rBB", std::nullopt}, {"AA\n\rBB"}, ""},
    {"only CR LF is an empty scan", {"\r\n"}, {""}, ""},
    {"a second CR LF is a scan of its own", {"AAAA\r\n\r\n"}, {"AAAA", ""}, ""},
    {"nothing waiting, nothing coming", {std::nullopt, std::nullopt}, {}, ""},
    {"a rest is given once", {"AAAA", std::nullopt, std::nullopt}, {"AAAA"}, ""},
    {"a run longer than a scan may be is cut",
     {std::string(2500, 'A') + "\r\n"},
     {std::string(1024, 'A'), std::string(1024, 'A'), std::string(452, 'A')},
     ""},
    {"so is a rest",
     {std::string(2100, 'B')},
     {std::string(1024, 'B'), std::string(1024, 'B')},
     std::string(52, 'B')},
};

TEST(ScanSplitter, CutsTheReceivedBytesIntoScansTickByTick) {
  for (const splitting& c : kCases) {
    SCOPED_TRACE(c.name);
    trpdemo::scan_splitter splitter;
    std::vector<std::string> scans;
    for (const auto& tick : c.ticks) {
      if (tick) {
        for (std::string& s : splitter.feed(*tick)) scans.push_back(std::move(s));
      } else if (auto rest = splitter.flush()) {
        scans.push_back(std::move(*rest));
      }
    }
    EXPECT_EQ(scans, c.scans);
    EXPECT_EQ(splitter.waiting(), c.waiting_at_end);
  }
}

}  // namespace
