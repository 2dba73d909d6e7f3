// The scan receiver's ticks against the scanning reader: each CR LF-ended
// scan is its own item with separator, time and line end as ticked; a scan
// without its line end waits for the next tick.
#include <functional>

#include "link/guo.h"
#include "tests/support/trpdemo_window.h"
#include "trpdemo/uo_time.h"

namespace {

using namespace std::chrono_literals;
using test_support::trpdemo_window;
using Receiver = trpdemo_window;

struct tick_step {
  std::string arriving;  // sent by the reader before the tick; "" for nothing
  std::string log_after;
};

TEST_F(Receiver, EachScanIsOneItem) {
  struct {
    const char* name;
    bool time_stamp, enter;
    int separator;
    std::vector<tick_step> ticks;
  } const cases[] = {
      {"one scan",
       true,
       true,
       6,
       {{"01A1A2A3A4A5A6A7\r\n", "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"two scans in a tick",
       true,
       true,
       6,
       {{"AAAA\r\nBBBB\r\n", "AAAA\thh:mm:ss dd/mm/yyyy\r\nBBBB\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"a scan split over two ticks",
       true,
       true,
       6,
       {{"01A1A2A3", ""}, {"A4A5A6A7\r\n", "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"a line end split from its CR",
       true,
       true,
       6,
       {{"AAAA\r", ""},
        {"\nBBBB\r\n", "AAAA\thh:mm:ss dd/mm/yyyy\r\nBBBB\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"bytes without a line end, then a tick with nothing",
       true,
       true,
       6,
       {{"AAAA", ""},
        {"", "AAAA\thh:mm:ss dd/mm/yyyy\r\n"},
        {"", "AAAA\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"a byte 0 adds nothing",
       true,
       true,
       6,
       {{std::string("AA\0BB\r\n", 7), "AABB\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"an & in the data takes the tab",
       true,
       true,
       6,
       {{"AA&BB\r\n", "AA\tBB&hh:mm:ss dd/mm/yyyy\r\n"}}},
      {"TimeStamp and Enter unticked",
       false,
       false,
       6,
       {{"AAAA\r\n", "AAAA"}, {"BBBB\r\n", "AAAABBBB"}}},
      {"a tick with only CR LF", true, true, 6, {{"\r\n", "\thh:mm:ss dd/mm/yyyy\r\n"}}},
      {"only CR LF without TimeStamp", false, true, 6, {{"\r\n", "\r\n"}}},
      {"separator Enter", true, true, 7, {{"AAAA\r\n", "AAAA\rhh:mm:ss dd/mm/yyyy\r\n"}}},
      {"separator Comma, no Enter", true, false, 1, {{"AAAA\r\n", "AAAA,hh:mm:ss dd/mm/yyyy"}}},
      {"a tick with nothing", true, true, 6, {{"", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trpdemo::w_main& w = open_port(0xA1);
    ASSERT_TRUE(w.iuo->running());
    choose(w.ddlb_2, c.separator);
    if (!c.time_stamp) click(w.cbx_1);
    if (!c.enter) click(w.cbx_2);
    for (const tick_step& t : c.ticks) {
      if (!t.arriving.empty()) arrive(t.arriving);
      tick();
      EXPECT_EQ(log(), t.log_after);
    }
    EXPECT_TRUE(keys.empty()) << "the wedge is off";
    reader_link::guo->u232_close(port);
  }
}

// Bytes that wait for their line end when the receiver stops meet no later
// tick of that run: they are an item then, and the next run starts clean
// instead of putting them in front of its first scan.
TEST_F(Receiver, ARestWaitingWhenTheReceiverStopsIsNotJoinedToTheNextRun) {
  struct {
    const char* name;
    std::function<void(trpdemo::w_main&)> stop, restart;
  } const cases[] = {
      {"Read/Write, then Read Only", [&](trpdemo::w_main& w) { click(w.rb_2); },
       [&](trpdemo::w_main& w) { click(w.rb_1); }},
      {"Close Port, then Open port", [&](trpdemo::w_main& w) { click(w.cb_1); },
       [&](trpdemo::w_main& w) { click(w.cb_1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trpdemo::w_main& w = open_port(0xA1);
    arrive("AAAA");
    tick();
    ASSERT_EQ(log(), "");
    c.stop(w);
    ASSERT_FALSE(w.iuo->running());
    EXPECT_EQ(log(), "AAAA\thh:mm:ss dd/mm/yyyy\r\n");
    c.restart(w);
    ASSERT_TRUE(w.iuo->running());
    arrive("CCCC\r\n");
    tick();
    EXPECT_EQ(log(), "AAAA\thh:mm:ss dd/mm/yyyy\r\nCCCC\thh:mm:ss dd/mm/yyyy\r\n");
    reader_link::guo->u232_close(port);
  }
}

TEST_F(Receiver, TheReadersOwnScansAreLogged) {
  reader.set_page_data(3, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0});
  trpdemo::w_main& w = open_port(0xE3);  // continuous scan, beep, page 03
  ASSERT_EQ(w.il_mode, 3);
  ASSERT_TRUE(reader.scan());
  ASSERT_TRUE(reader.scan());
  ASSERT_TRUE(line.wait_sent(2s));
  wait_queued(2 * 18);
  tick();
  EXPECT_EQ(log(),
            "123456789ABCDEF0\thh:mm:ss dd/mm/yyyy\r\n123456789ABCDEF0\thh:mm:ss dd/mm/yyyy\r\n");
}

}  // namespace
