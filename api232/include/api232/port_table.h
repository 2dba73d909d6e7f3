// Which device each port number n (the digits of "COMn") stands for.  The
// serial library uses it to open ports and the runtime's registry reading
// uses it to list them.  Both reach the same table: it lives in
// libapi232_ports.so, which the programs and libapi232.so both link, so a
// process has one table however late the serial library is loaded.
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
//
// The numbers hold for the run.  The first look at the ports (a listing or
// an open) numbers the devices present by the rule.  After that a device
// keeps its number while it stays; a device that goes away leaves its
// number behind, unused, and opening that number fails with SIO_NODEVICE
// from then on; a device that appears later takes the next number above
// the highest one given so far.  A device is known by its path and its
// node (the kernel makes a new /dev node for every device plugged in), and
// one that reappears under the path of a device gone is a newcomer, even
// when no look came between: the kernel hands a freed ttyUSB0 to whichever
// adapter comes next, and the number that the port list showed for the old
// one must not open it.  Each open and listing looks again.  API232_PORTS
// is taken as given; it is parsed again only when its text changes, which
// only tests do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace api232 {

// The programs keep the port number in a 16-bit integer.
constexpr long max_port_number = 32767;

struct port_entry {
  long number = 0;      // n of COMn
  std::string device;   // for example /dev/ttyUSB0
  std::string product;  // what the kernel knows of the adapter; may be empty
  // The device node found at the path (its inode and device number), so
  // that another device under the same path is told apart; 0 when unknown.
  unsigned long long node = 0;
  unsigned long long node_device = 0;
};

// The ports there are now, with their numbers for the run: in the order of
// API232_PORTS, or by number.
std::vector<port_entry> port_table();

enum class port_status {
  unknown,  // no device has this number
  listed,   // device is the one to open
  gone,     // its device went away during the run
};

struct port_lookup {
  port_status status = port_status::unknown;
  std::string device;
};

// What an open of COMn finds.
port_lookup look_up_port(long number);

// Tests point detection at trees laid out as /sys/class/tty and /dev, and
// back at the real ones without arguments; either way the numbering starts
// afresh.  A real run never calls it.
void detect_ports_under(const std::string& class_tty_dir = "/sys/class/tty",
                        const std::string& dev_dir = "/dev");

// The two halves of the rule, apart so that each can be checked on its
// own.  parse_port_setting adds one line to complaints for every entry it
// ignores; detect_ports reads a tree laid out as /sys/class/tty and names
// each device in dev_dir.
std::vector<port_entry> parse_port_setting(std::string_view setting,
                                           std::vector<std::string>& complaints);
std::vector<port_entry> detect_ports(const std::string& class_tty_dir,
                                     const std::string& dev_dir = "/dev");

}  // namespace api232
