// The one rule that turns a port number n (the digits of "COMn") into a
// device path.  The serial library uses it to open ports and the runtime's
// registry reading uses it to list them, so both always agree.
#pragma once

#include <string>
#include <vector>

namespace api232 {

struct port_entry {
  long number = 0;      // n of COMn
  std::string device;   // for example /dev/ttyUSB0
  std::string product;  // what the kernel knows of the adapter; may be empty
};

// API232_PORTS ("COM3=/dev/ttyUSB0;COM9=/dev/pts/4") replaces detection
// entirely; otherwise the serial devices present, numbered by the rule in the
// README.  Read afresh at every call; ordered as listed (setting) or by
// number (detection).
std::vector<port_entry> port_table();

// The device of COMn, or an empty text when n is not in the table.
std::string device_for_port(long number);

}  // namespace api232
