/*
 * Checks the simulated TRP reader in two ways: a table of commands given straight to respond(),
 * and a scan sent as text over a real port. Both depend on state the reader keeps between calls,
 * namely its pages and its configuration byte.
 */
#include "tools/sim/trp_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sim/slave_port.h"

namespace {

using namespace std::chrono_literals;

struct exchange {
  const char* name;
  // Command, length, data and check byte, the XOR of all before it. For the write to page 17, 03 ^
  // 09 ^ 11 = 1B, as the eight data bytes cancel out.
  const char* command;
  const char* reply;
};

// Run in order against one reader: later rows see what earlier rows wrote.
const exchange kSession[] = {
    {"link test", "00 00 00", "000000"},
    {"configuration read-back", "07 00 07", "07 01 01 07"},
    {"read page 1", "04 01 01 04", "04 09 01 01A1A2A3A4A5A6A7 AD"},
    {"write page 17", "03 09 11 0011223344556677 1B", "030003"},
    {"read page 17 back", "04 01 11 14", "04 09 11 0011223344556677 1C"},
    {"page 0 is refused", "04 01 00 05", "010001"},
    {"page 18 is refused", "04 01 12 17", "010001"},
    {"wrong check byte", "04 01 01 05", "010001"},
    {"unknown command", "09 00 09", "010001"},
    {"button scan, beep, page 1", "05 01 A1 A5", "050005"},
    {"read-back shows it", "07 00 07", "0701A1A7"},
    {"scanning on page 18 is refused", "05 01 32 36", "010001"},
    {"beep", "06 01 01 06", "060006"},
    {"read/write mode", "05 01 00 04", "050005"},
};

TEST(trp_reader, answers_a_session_of_commands) {
  // One reader for the whole table: page 17 reads back what the row before wrote, and the
  // configuration reads back as A1 after it was set.
  sim::trp_reader reader;
  for (const exchange& e : kSession) {
    SCOPED_TRACE(e.name);
    const auto r = reader.respond(sim::hex(e.command));
    ASSERT_TRUE(r);
    EXPECT_EQ(sim::to_hex(r->bytes), sim::to_hex(sim::hex(e.reply)));
  }
  // Only the 06 command counts; the configuration row that turns the beep on does not.
  EXPECT_EQ(reader.beep_commands(), 1);
}

TEST(trp_reader, scans_the_configured_page_as_text_over_the_line) {
  sim::scripted_reader line(sim::family::trp);
  sim::trp_reader reader;
  reader.attach(line);
  sim_test::slave_port port(line.device());

  EXPECT_FALSE(reader.scan());          // Read/Write mode sends nothing
  // The low five bits of the configuration byte are the page: 65 gives 5, and 32 in the table
  // above gives 18, which is refused.
  port.write(sim::hex("05 01 65 61"));  // continuous scan, page 5
  EXPECT_EQ(sim::to_hex(port.read(3, 2s)), "050005");
  EXPECT_TRUE(reader.continuous());
  ASSERT_TRUE(reader.scan());
  // Eight bytes as 16 hex digits, then CR LF, make 18 characters.
  const sim::frame text = port.read(18, 2s);
  EXPECT_EQ(std::string(text.begin(), text.end()), "05A1A2A3A4A5A6A7\r\n");
}

}  // namespace
