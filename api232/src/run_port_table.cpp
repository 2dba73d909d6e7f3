// The process's one port table: what API232_PORTS says, or the run's
// numbering of the devices detected, brought up to date at every open and
// every listing.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api232/port_table.h"
#include "port_numbering.h"

namespace api232 {

namespace {

struct run_table {
  // The API232_PORTS text in force and its entries; empty: detection.
  std::string setting;
  std::vector<port_entry> from_setting;

  std::string class_tty_dir = "/sys/class/tty";
  std::string dev_dir = "/dev";
  port_numbering detected;
};

// Opens and listings come from several threads.  The lock has no
// destructor to run at exit, so a late call still finds it.
std::mutex table_lock;
static_assert(std::is_trivially_destructible_v<std::mutex>);
run_table* the_table = nullptr;

// Freed when this library is unloaded, or at the very end of the process,
// after every exit handler that might still open a port (a call later
// still would start a table afresh).
[[gnu::destructor]] void free_table() {
  const std::lock_guard<std::mutex> hold(table_lock);
  delete the_table;
  the_table = nullptr;
}

bool blank(const char* text) {
  return text == nullptr || std::string_view(text).find_first_not_of(" \t") == std::string::npos;
}

// The table as it stands now; the caller holds table_lock.
run_table& current() {
  if (the_table == nullptr) the_table = new run_table;
  run_table& t = *the_table;
  const char* setting = std::getenv("API232_PORTS");
  if (!blank(setting)) {
    if (t.setting != setting) {
      // Said once for each text, not at every open and listing.
      std::vector<std::string> complaints;
      t.from_setting = parse_port_setting(setting, complaints);
      t.setting = setting;
      for (const std::string& line : complaints) std::fprintf(stderr, "%s\n", line.c_str());
    }
    return t;
  }
  if (!t.setting.empty()) {
    // Back from a setting to detection (tests only): a fresh run of numbers.
    t.setting.clear();
    t.from_setting.clear();
    t.detected = port_numbering();
  }
  t.detected.look(detect_ports(t.class_tty_dir, t.dev_dir));
  return t;
}

}  // namespace

std::vector<port_entry> port_table() {
  const std::lock_guard<std::mutex> hold(table_lock);
  const run_table& t = current();
  return t.setting.empty() ? t.detected.ports() : t.from_setting;
}

port_lookup look_up_port(long number) {
  const std::lock_guard<std::mutex> hold(table_lock);
  const run_table& t = current();
  if (!t.setting.empty()) {
    for (const port_entry& e : t.from_setting) {
      if (e.number == number) return {port_status::listed, e.device};
    }
    return {};
  }
  return t.detected.find(number);
}

void detect_ports_under(const std::string& class_tty_dir, const std::string& dev_dir) {
  const std::lock_guard<std::mutex> hold(table_lock);
  if (the_table == nullptr) the_table = new run_table;
  the_table->class_tty_dir = class_tty_dir;
  the_table->dev_dir = dev_dir;
  the_table->detected = port_numbering();
}

}  // namespace api232
