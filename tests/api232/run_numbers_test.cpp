// The port numbers that the programs list hold for the run, and the serial
// library, loaded only at the first Open as in the programs, opens by the
// same numbers: one table in the process.  Adapters are ptys behind a fake
// /sys/class/tty and /dev.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "api232/api232.h"
#include "api232/port_table.h"
#include "runtime/external_library.h"
#include "runtime/registry.h"
#include "tests/api232/fake_sysfs.h"
#include "tests/api232/pty_pair.h"
#include "tests/support/serial_library.h"

namespace api232_test {
namespace {

using namespace std::chrono_literals;
using listed = std::vector<std::pair<std::string, std::string>>;  // COMn, device

// The Port list's entries as the programs read them.
listed port_list() {
  std::vector<runtime::registry_value> values;
  runtime::registry_values("HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM", values);
  listed out;
  for (const runtime::registry_value& v : values) out.emplace_back(v.data, v.name);
  return out;
}

class run_numbers_test : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("API232_PORTS");
    test_support::use_serial_library(API232_PATH);
    api232::detect_ports_under(sys.class_dir(), sys.dev_dir());
  }
  void TearDown() override {
    api232::detect_ports_under();
    test_support::restore_serial_library();
  }

  std::string device(const char* name) const { return sys.dev_dir() + "/" + name; }

  fake_sysfs sys;
};

// A byte written to COMn arrives at the far end of `adapter`.
testing::AssertionResult opens_onto(runtime::external_library& serial, long port,
                                    pty_pair& adapter) {
  const long opened = serial.function<long(long)>("sio_open")(port);
  if (opened != SIO_OK) return testing::AssertionFailure() << "sio_open gave " << opened;
  const long put = serial.function<long(long, long)>("sio_putch")(port, 'N');
  const std::string got = adapter.receive(1, 5s);
  serial.function<long(long)>("sio_close")(port);
  if (put != SIO_OK || got != "N") {
    return testing::AssertionFailure()
           << "sio_putch gave " << put << ", the far end got \"" << got << "\"";
  }
  return testing::AssertionSuccess();
}

TEST_F(run_numbers_test, ListedNumbersStayWithTheirDevicesAndNewcomersTakeTheNextOne) {
  pty_pair first;
  pty_pair second;
  sys.plug("ttyUSB0", first.slave_path());
  sys.plug("ttyUSB1", second.slave_path());
  ASSERT_EQ(port_list(), (listed{{"COM1", device("ttyUSB0")}, {"COM2", device("ttyUSB1")}}));

  // The first adapter is pulled out before the user presses Open.
  sys.unplug("ttyUSB0");
  first.unplug();
  runtime::external_library serial("libapi232.so");
  EXPECT_TRUE(opens_onto(serial, 2, second));
  EXPECT_EQ(serial.function<long(long)>("sio_open")(1), SIO_NODEVICE);
  EXPECT_EQ(port_list(), (listed{{"COM2", device("ttyUSB1")}}));

  // The kernel hands the freed name to the next adapter plugged in; it is
  // a newcomer all the same.
  pty_pair third;
  sys.plug("ttyUSB0", third.slave_path());
  EXPECT_EQ(port_list(), (listed{{"COM2", device("ttyUSB1")}, {"COM3", device("ttyUSB0")}}));
  EXPECT_TRUE(opens_onto(serial, 3, third));
  EXPECT_EQ(serial.function<long(long)>("sio_open")(1), SIO_NODEVICE);
  EXPECT_TRUE(opens_onto(serial, 2, second));

  // Pulled and another plugged in under the same name with no look between:
  // its new node tells it apart.
  pty_pair fourth;
  sys.unplug("ttyUSB0");
  sys.plug("ttyUSB0", fourth.slave_path());
  EXPECT_EQ(serial.function<long(long)>("sio_open")(3), SIO_NODEVICE);
  EXPECT_EQ(port_list(), (listed{{"COM2", device("ttyUSB1")}, {"COM4", device("ttyUSB0")}}));
  EXPECT_TRUE(opens_onto(serial, 4, fourth));
}

}  // namespace
}  // namespace api232_test
