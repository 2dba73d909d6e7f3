// The rule itself: the setting's syntax and the numbering of the devices
// present.  What holds for a run is in run_port_table.cpp.
#include "api232/port_table.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace api232 {

namespace {

namespace fs = std::filesystem;

std::string_view trim_blanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// The number of "<prefix><digits>", or -1 for any other text.  Used for
// both "COMn" (prefix compared without case) and "ttyUSB3".
long number_after(std::string_view text, std::string_view prefix, bool ignore_case) {
  if (text.size() <= prefix.size()) return -1;
  const std::string_view head = text.substr(0, prefix.size());
  if (ignore_case ? !equals_ignoring_case(head, prefix) : head != prefix) return -1;
  long value = 0;
  for (const char c : text.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > max_port_number) return -1;
  }
  return value;
}

std::string complaint(std::string_view entry, const char* why) {
  return "API232_PORTS: ignored \"" + std::string(entry) + "\": " + why;
}

// The first line of a small sysfs file, without its line end; empty when
// the file cannot be read.
std::string first_line(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
    line.pop_back();
  }
  return line;
}

// A USB serial adapter's tty hangs a few levels below the USB device that
// carries the product string (device -> interface -> tty).  Four levels
// reach it for every driver we know without wandering into the bus above.
std::string product_of(const fs::path& tty_dir) {
  std::error_code ec;
  fs::path dir = fs::canonical(tty_dir / "device", ec);
  if (ec) return {};
  for (int level = 0; level < 4 && dir.has_relative_path(); ++level) {
    if (dir.filename() == "devices") break;
    const fs::path file = dir / "product";
    if (fs::is_regular_file(file, ec)) return first_line(file);
    dir = dir.parent_path();
  }
  return {};
}

}  // namespace

std::vector<port_entry> parse_port_setting(std::string_view setting,
                                           std::vector<std::string>& complaints) {
  std::vector<port_entry> table;
  while (!setting.empty()) {
    const std::size_t end = std::min(setting.find(';'), setting.size());
    const std::string_view entry = trim_blanks(setting.substr(0, end));
    setting.remove_prefix(std::min(end + 1, setting.size()));
    if (entry.empty()) continue;  // ";;" or a closing ';' holds no entry

    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) {
      complaints.push_back(complaint(entry, "expected COMn=/dev/path"));
      continue;
    }
    const long number = number_after(trim_blanks(entry.substr(0, equals)), "COM", true);
    const std::string_view device = trim_blanks(entry.substr(equals + 1));
    if (number < 1) {
      complaints.push_back(complaint(entry, "the name must be COM1 to COM32767"));
      continue;
    }
    if (device.empty() || device.front() != '/') {
      complaints.push_back(complaint(entry, "the device must be an absolute path"));
      continue;
    }
    const bool repeated = std::any_of(table.begin(), table.end(),
                                      [&](const port_entry& e) { return e.number == number; });
    if (repeated) {
      complaints.push_back(complaint(entry, "this number is given earlier"));
      continue;
    }
    table.push_back({number, std::string(device), {}});
  }
  return table;
}

namespace {

port_entry detected(long number, const fs::path& device, const fs::path& tty_dir) {
  port_entry e{number, device.string(), product_of(tty_dir)};
  struct stat node {};
  if (::stat(e.device.c_str(), &node) == 0) {
    e.node = node.st_ino;
    e.node_device = node.st_rdev;
  }
  return e;
}

}  // namespace

std::vector<port_entry> detect_ports(const std::string& class_tty_dir, const std::string& dev_dir) {
  // The later families in the order that they are numbered.
  static constexpr std::string_view adapter_families[] = {"ttyUSB", "ttyACM", "ttyAMA", "rfcomm"};

  std::map<long, std::string> uarts;  // k of ttyS<k> -> name
  std::map<long, std::string> adapters[std::size(adapter_families)];

  std::error_code ec;
  for (const fs::directory_entry& item : fs::directory_iterator(class_tty_dir, ec)) {
    const std::string name = item.path().filename().string();
    if (const long k = number_after(name, "ttyS", false); k >= 0) {
      // Legacy ISA slots and unused 8250 lines stay registered with
      // type 0; opening them works but nothing is there.
      if (first_line(item.path() / "type") != "0") uarts.emplace(k, name);
      continue;
    }
    for (std::size_t f = 0; f < std::size(adapter_families); ++f) {
      if (const long k = number_after(name, adapter_families[f], false); k >= 0) {
        adapters[f].emplace(k, name);
      }
    }
  }

  std::vector<port_entry> table;
  const fs::path dir(class_tty_dir);
  const fs::path devices(dev_dir);
  long highest = 0;
  for (const auto& [k, name] : uarts) {
    if (k + 1 > max_port_number) break;
    highest = k + 1;
    table.push_back(detected(highest, devices / name, dir / name));
  }
  for (const auto& family : adapters) {
    for (const auto& [k, name] : family) {
      if (highest >= max_port_number) return table;
      table.push_back(detected(++highest, devices / name, dir / name));
    }
  }
  return table;
}

}  // namespace api232
