// The numbers that detected devices hold for a run, over a sequence of
// looks at what is plugged in.
#include "port_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using api232::port_status;
using numbered = std::vector<std::pair<long, std::string>>;

struct numbering_case {
  const char* name;
  // What each look finds, numbered by the rule as detect_ports numbers it.
  std::vector<numbered> looks;
  numbered expected;
  // Numbers that an open must find gone after the last look.
  std::vector<long> gone;
};

const numbering_case numbering_cases[] = {
    {"the first look keeps the rule's numbers, gaps included",
     {{{1, "/dev/ttyS0"}, {3, "/dev/ttyS2"}, {4, "/dev/ttyUSB0"}}},
     {{1, "/dev/ttyS0"}, {3, "/dev/ttyS2"}, {4, "/dev/ttyUSB0"}},
     {}},
    {"the second of two adapters keeps its number when the first goes",
     {{{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}}, {{1, "/dev/ttyUSB1"}}},
     {{2, "/dev/ttyUSB1"}},
     {1}},
    {"a newcomer takes the number above the highest given, not a freed one",
     {{{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}},
      {{1, "/dev/ttyUSB0"}},
      {{1, "/dev/ttyUSB0"}, {2, "/dev/ttyACM0"}}},
     {{1, "/dev/ttyUSB0"}, {3, "/dev/ttyACM0"}},
     {2}},
    {"a device that comes back under a gone one's name is a newcomer",
     {{{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}},
      {{1, "/dev/ttyUSB1"}},
      {{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}}},
     {{2, "/dev/ttyUSB1"}, {3, "/dev/ttyUSB0"}},
     {1}},
    {"newcomers of one look are numbered in the rule's order",
     {{{1, "/dev/ttyS0"}},
      {{1, "/dev/ttyS0"}, {2, "/dev/ttyUSB0"}, {3, "/dev/ttyACM0"}, {4, "/dev/rfcomm0"}}},
     {{1, "/dev/ttyS0"}, {2, "/dev/ttyUSB0"}, {3, "/dev/ttyACM0"}, {4, "/dev/rfcomm0"}},
     {}},
    {"with nothing there at first, the first device plugged in is COM1",
     {{}, {{1, "/dev/ttyUSB0"}}},
     {{1, "/dev/ttyUSB0"}},
     {}},
    {"with every device gone the numbers still go on from the highest",
     {{{1, "/dev/ttyUSB0"}}, {}, {{1, "/dev/ttyUSB1"}}},
     {{2, "/dev/ttyUSB1"}},
     {1}},
    {"no number past 32767 is given",
     {{{32767, "/dev/ttyS32766"}}, {{32767, "/dev/ttyS32766"}, {32767, "/dev/ttyUSB0"}}},
     {{32767, "/dev/ttyS32766"}},
     {}},
};

TEST(PortNumbering, NumbersHoldForTheRun) {
  for (const numbering_case& c : numbering_cases) {
    SCOPED_TRACE(c.name);
    api232::port_numbering numbering;
    for (const numbered& look : c.looks) {
      std::vector<api232::port_entry> present;
      for (const auto& [number, device] : look) present.push_back({number, device, {}});
      numbering.look(present);
    }

    numbered listed;
    for (const api232::port_entry& e : numbering.ports()) listed.emplace_back(e.number, e.device);
    EXPECT_EQ(listed, c.expected);
    for (const auto& [number, device] : c.expected) {
      EXPECT_EQ(numbering.find(number).status, port_status::listed) << number;
      EXPECT_EQ(numbering.find(number).device, device) << number;
    }
    for (const long number : c.gone) {
      EXPECT_EQ(numbering.find(number).status, port_status::gone) << number;
      EXPECT_EQ(numbering.find(number).device, "") << number;
    }
  }
}

// The same path with another device node behind it is another device.
TEST(PortNumbering, ADeviceIsKnownByItsNodeToo) {
  struct row {
    const char* name;
    unsigned long long first_node;
    unsigned long long later_node;
    numbered expected;
    bool first_gone;
  } const rows[] = {
      {"the same node", 11, 11, {{1, "/dev/ttyUSB0"}}, false},
      {"another node: a newcomer", 11, 12, {{2, "/dev/ttyUSB0"}}, true},
      {"a node not yet made at the first look", 0, 12, {{1, "/dev/ttyUSB0"}}, false},
      {"a node missing for a moment", 11, 0, {{1, "/dev/ttyUSB0"}}, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    api232::port_numbering numbering;
    // The device number of a tty node that is there (ttyUSB0's), else 0.
    const auto device_of = [](unsigned long long node) { return node == 0 ? 0ULL : 188ULL; };
    numbering.look({{1, "/dev/ttyUSB0", {}, r.first_node, device_of(r.first_node)}});
    numbering.look({{1, "/dev/ttyUSB0", {}, r.later_node, device_of(r.later_node)}});
    numbered listed;
    for (const api232::port_entry& e : numbering.ports()) listed.emplace_back(e.number, e.device);
    EXPECT_EQ(listed, r.expected);
    EXPECT_EQ(numbering.find(1).status == port_status::gone, r.first_gone);
  }
  api232::port_numbering numbering;
  numbering.look({{1, "/dev/ttyUSB0", {}, 0, 0}});
  numbering.look({{1, "/dev/ttyUSB0", {}, 11, 188}});
  numbering.look({{1, "/dev/ttyUSB0", {}, 12, 188}});
  EXPECT_EQ(numbering.find(1).status, port_status::gone) << "the node learnt later counts";
}

TEST(PortNumbering, ANumberNeverGivenIsUnknown) {
  api232::port_numbering numbering;
  EXPECT_EQ(numbering.find(1).status, port_status::unknown);
  numbering.look({{2, "/dev/ttyS1", {}}});
  for (const long number : {0L, 1L, 3L, -2L}) {
    EXPECT_EQ(numbering.find(number).status, port_status::unknown) << number;
  }
}

}  // namespace
