#include "api232/port_table.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/api232/fake_sysfs.h"

namespace {

using api232_test::fake_sysfs;

using numbered = std::vector<std::pair<long, std::string>>;

// The product is left out, as a test of its own compares it. Table order is kept, so a wrong order
// fails the comparison just as a wrong number does.
numbered numbers_and_devices(const std::vector<api232::port_entry>& table) {
  numbered out;
  for (const api232::port_entry& e : table) out.emplace_back(e.number, e.device);
  return out;
}

// `complaints` is the number of messages the parser must add for the whole setting, and it is 0
// where blanks or empty pieces are merely tolerated.
struct setting_case {
  const char* name;
  const char* setting;
  numbered expected;
  std::size_t complaints;
};

const setting_case setting_cases[] = {
    {"entries keep their written order",
     "COM9=/dev/pts/4;COM3=/dev/ttyUSB0",
     {{9, "/dev/pts/4"}, {3, "/dev/ttyUSB0"}},
     0},
    {"com in any case",
     "com5=/dev/ttyS1;Com12=/dev/ttyACM0",
     {{5, "/dev/ttyS1"}, {12, "/dev/ttyACM0"}},
     0},
    {"blanks around entries, names and paths",
     " COM1 = /dev/ttyS0 ; COM2=/dev/ttyS1 ",
     {{1, "/dev/ttyS0"}, {2, "/dev/ttyS1"}},
     0},
    {"empty entries between separators are none", ";COM1=/dev/a;;", {{1, "/dev/a"}}, 0},
    {"bad entries are skipped, good ones around them kept",
     "COM=/dev/a;COMx=/dev/b;COM4;COM0=/dev/c;LPT1=/dev/d;COM6=relative;COM6=;COM7=/dev/e",
     {{7, "/dev/e"}},
     7},
    {"numbers past 16 bits are refused", "COM32767=/dev/a;COM32768=/dev/b", {{32767, "/dev/a"}}, 1},
    {"a repeated number keeps the first",
     "COM2=/dev/a;COM2=/dev/b;COM3=/dev/c",
     {{2, "/dev/a"}, {3, "/dev/c"}},
     1},
    {"two numbers may share a device",
     "COM2=/dev/a;COM3=/dev/a",
     {{2, "/dev/a"}, {3, "/dev/a"}},
     0},
};

TEST(PortSetting, ParsesEntriesAndIgnoresBadOnes) {
  for (const setting_case& c : setting_cases) {
    SCOPED_TRACE(c.name);
    // A fresh vector for each case keeps the count to that case's own complaints.
    std::vector<std::string> complaints;
    EXPECT_EQ(numbers_and_devices(api232::parse_port_setting(c.setting, complaints)), c.expected);
    EXPECT_EQ(complaints.size(), c.complaints);
  }
}

TEST(PortSetting, ReplacesDetectionAndReportsEachBadEntryOnStderr) {
  setenv("API232_PORTS", "COM4=/dev/pts/9;junk;COM4=/dev/pts/8;COM2=/dev/pts/7", 1);
  testing::internal::CaptureStderr();
  const auto table = api232::port_table();
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(numbers_and_devices(table), (numbered{{4, "/dev/pts/9"}, {2, "/dev/pts/7"}}));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("junk"), std::string::npos) << err;

  // Every open and every listing looks at the table again; the bad entries
  // of one setting are reported once.
  testing::internal::CaptureStderr();
  EXPECT_EQ(api232::look_up_port(2).status, api232::port_status::listed);
  EXPECT_EQ(api232::look_up_port(2).device, "/dev/pts/7");
  EXPECT_EQ(api232::look_up_port(3).status, api232::port_status::unknown);
  EXPECT_EQ(api232::look_up_port(3).device, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  setenv("API232_PORTS", "COM4=/dev/pts/9;junk", 1);
  testing::internal::CaptureStderr();
  api232::port_table();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("junk"), std::string::npos);
  unsetenv("API232_PORTS");
}

// The two lists are kept apart because a placeholder differs from a real UART only in its type
// file, not in its name.
struct detection_case {
  const char* name;
  std::vector<const char*> ttys;          // entries with no type file
  std::vector<const char*> placeholders;  // ttyS entries whose type is 0
  numbered expected;
};

// UARTs keep fixed numbers and adapters continue after the highest one: ttyS0 and ttyS2 give 1 and
// 3, so the first adapter is 4 and the gap at 2 stays. With ttyS9 and ttyS10 the adapters start at
// 12. Placeholders do not raise that start.
const detection_case detection_cases[] = {
    {"ttyS<k> is COM<k+1>, adapters follow in family order",
     {"ttyS0", "ttyS2", "rfcomm0", "ttyAMA0", "ttyACM0", "ttyUSB1", "ttyUSB0", "tty0", "console",
      "ptmx", "ttyprintk"},
     {},
     {{1, "/dev/ttyS0"},
      {3, "/dev/ttyS2"},
      {4, "/dev/ttyUSB0"},
      {5, "/dev/ttyUSB1"},
      {6, "/dev/ttyACM0"},
      {7, "/dev/ttyAMA0"},
      {8, "/dev/rfcomm0"}}},
    {"placeholder UARTs are left out and free their numbers",
     {"ttyS0", "ttyUSB0"},
     {"ttyS1", "ttyS2", "ttyS3"},
     {{1, "/dev/ttyS0"}, {2, "/dev/ttyUSB0"}}},
    {"without UARTs the adapters start at COM1",
     {"ttyACM0", "ttyUSB0"},
     {"ttyS0", "ttyS1"},
     {{1, "/dev/ttyUSB0"}, {2, "/dev/ttyACM0"}}},
    {"a family is ordered by number, not by text",
     {"ttyUSB10", "ttyUSB2", "ttyS10", "ttyS9"},
     {},
     {{10, "/dev/ttyS9"}, {11, "/dev/ttyS10"}, {12, "/dev/ttyUSB2"}, {13, "/dev/ttyUSB10"}}},
    {"names that only start like a family are not ports",
     {"ttySAC0", "ttyUSBx", "ttyS", "ttyACM0"},
     {},
     {{1, "/dev/ttyACM0"}}},
};

TEST(PortDetection, NumbersTheSerialDevicesByTheRule) {
  for (const detection_case& c : detection_cases) {
    SCOPED_TRACE(c.name);
    fake_sysfs sys;
    // The prefix test also gives ttySAC0 and the bare ttyS a type of 4, so it must be their names,
    // not a missing type, that keep them out of the table.
    for (const char* name : c.ttys)
      sys.add(name, std::string(name).rfind("ttyS", 0) == 0 ? "4" : "");
    for (const char* name : c.placeholders) sys.add(name, "0");
    EXPECT_EQ(numbers_and_devices(api232::detect_ports(sys.class_dir())), c.expected);
  }
}

TEST(PortDetection, ProductComesFromTheUsbDeviceAboveTheTty) {
  fake_sysfs sys;
  // The layouts of the usb-serial drivers (tty under the interface) and
  // of cdc-acm (the interface itself), and a platform UART.
  sys.add("ttyUSB0", "", "usb1/1-1/1-1:1.0/ttyUSB0");
  // The product lies two levels above the link's target for ttyUSB0, but only one level above it
  // for ttyACM0, so a search at a fixed depth would miss one of them.
  sys.add_product("usb1/1-1", "FT232R USB UART");
  sys.add("ttyACM0", "", "usb1/1-2/1-2:1.0");
  sys.add_product("usb1/1-2", "Pico");
  sys.add("ttyS0", "4", "platform/serial8250");

  const auto table = api232::detect_ports(sys.class_dir());
  // This has to be an ASSERT, since the lines below index the table. The entries come in table
  // order, UART first, and not in the order they were added.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].product, "");
  EXPECT_EQ(table[1].product, "FT232R USB UART");
  EXPECT_EQ(table[2].product, "Pico");
}

TEST(PortDetection, AMissingFolderGivesNoPorts) {
  EXPECT_TRUE(api232::detect_ports("/nonexistent/api232/class/tty").empty());
}

}  // namespace
