// The one rule that turns a port number n (the digits of "COMn") into a
// device path.  The serial library uses it to open ports and the runtime's
// registry reading uses it to list them, so both always agree.
//
// The rule:
//   If API232_PORTS is set and not empty, it alone is the table: entries
//   COMn=/dev/path separated by ';', COM in any case, n from 1 to 32767, the
//   path absolute; blanks around an entry, a name or a path do not count.
//   An entry that breaks these rules, or repeats a number given before it,
//   is ignored with one line on standard error.  Entries keep their order.
//   Otherwise the serial devices under /sys/class/tty are numbered:
//   ttyS<k> is COM<k+1>, but a ttyS<k> whose /sys/class/tty/ttyS<k>/type
//   reads 0 (a placeholder with no UART behind it) is left out; then the
//   ttyUSB, ttyACM, ttyAMA and rfcomm devices, in that order and each family
//   by its number, take the next numbers above the highest one used so far
//   (from COM1 when there is no ttyS).  The device is /dev/<name>; the
//   product is the first "product" file found walking up from
//   /sys/class/tty/<name>/device (a USB adapter's name), else empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace api232 {

struct port_entry {
  long number = 0;      // n of COMn
  std::string device;   // for example /dev/ttyUSB0
  std::string product;  // what the kernel knows of the adapter; may be empty
};

// API232_PORTS ("COM3=/dev/ttyUSB0;COM9=/dev/pts/4") replaces detection
// entirely; otherwise the serial devices present, numbered by the rule
// above.  Read afresh at every call; ordered as listed (setting) or by
// number (detection).
std::vector<port_entry> port_table();

// The device of COMn, or an empty text when n is not in the table.
std::string device_for_port(long number);

// The two halves of port_table(), apart so that each can be checked on its
// own.  parse_port_setting adds one line to complaints for every entry it
// ignores; detect_ports reads a tree laid out as /sys/class/tty.
std::vector<port_entry> parse_port_setting(std::string_view setting,
                                           std::vector<std::string>& complaints);
std::vector<port_entry> detect_ports(const std::string& class_tty_dir);

}  // namespace api232
