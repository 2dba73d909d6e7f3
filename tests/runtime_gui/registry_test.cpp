#include "runtime/registry.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* serialcomm = "HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM";

class Registry : public testing::Test {
 protected:
  // The environment belongs to the whole process, so a table left behind would reach the tests
  // that follow.
  void TearDown() override { unsetenv("API232_PORTS"); }
};

TEST_F(Registry, SerialPortsComeFromThePortTableInItsOrder) {
  // Entries are port=device pairs split by semicolons. The order is kept, not sorted, and com10 is
  // reported in capitals. The port ends up in data and the device path in name.
  setenv("API232_PORTS", "COM7=/dev/pts/41;com10=/dev/pts/42;COM2=/dev/pts/43", 1);
  std::vector<runtime::registry_value> values;
  ASSERT_EQ(runtime::registry_values(serialcomm, values), 1);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].data, "COM7");
  EXPECT_EQ(values[1].data, "COM10");
  EXPECT_EQ(values[2].data, "COM2");
  EXPECT_EQ(values[0].name, "/dev/pts/41");
  EXPECT_NE(values[1].description.find("/dev/pts/42"), std::string::npos);
}

TEST_F(Registry, TheKeyNameIgnoresCase) {
  setenv("API232_PORTS", "COM3=/dev/pts/40", 1);
  std::vector<runtime::registry_value> values;
  EXPECT_EQ(runtime::registry_values("hkey_local_machine\\hardware\\devicemap\\serialcomm", values),
            1);
  EXPECT_EQ(values.size(), 1u);
}

TEST_F(Registry, NoPortsIsAKeyWithoutValues) {
  setenv("API232_PORTS", ";", 1);
  // Starts with an old value to show that the call empties the vector instead of adding to it.
  std::vector<runtime::registry_value> values{{"old", "COM1", ""}};
  EXPECT_EQ(runtime::registry_values(serialcomm, values), 1);
  EXPECT_TRUE(values.empty());
}

TEST_F(Registry, OtherKeysDoNotExist) {
  setenv("API232_PORTS", "COM3=/dev/pts/40", 1);
  // A parent of the known key and the empty name are refused too, so no prefix match is made.
  for (const char* key :
       {"HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP", "HKEY_CURRENT_USER\\Software", ""}) {
    SCOPED_TRACE(key);
    std::vector<runtime::registry_value> values{{"old", "COM1", ""}};
    EXPECT_EQ(runtime::registry_values(key, values), -1);
    EXPECT_TRUE(values.empty());
  }
}

}  // namespace
