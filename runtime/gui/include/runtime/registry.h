// Registry reading.  The one key the programs read, the serial ports
// ("HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM"), is answered from the
// serial library's port table, so the list shows exactly the ports that the
// library can open; no other key exists.
#pragma once

#include <string>
#include <vector>

namespace runtime {

struct registry_value {
  std::string name;         // the device, for example /dev/ttyUSB0
  std::string data;         // its port name, "COMn"
  std::string description;  // the device and what the kernel knows of it, for a tooltip
};

// 1 and the key's values in their order, or -1 (and no values) for a key
// that does not exist.  Key names compare without regard to case.
int registry_values(const std::string& key, std::vector<registry_value>& values);

}  // namespace runtime
