// A directory laid out as /sys/class/tty, with the device tree it points
// into and a /dev of its own, removed again at the end.
#pragma once

#include <filesystem>
#include <string>

namespace api232_test {

class fake_sysfs {
 public:
  fake_sysfs();
  ~fake_sysfs();
  fake_sysfs(const fake_sysfs&) = delete;
  fake_sysfs& operator=(const fake_sysfs&) = delete;

  std::string class_dir() const;
  std::string dev_dir() const;

  // A tty entry; `type` is written when not empty, `device` (below the
  // fake devices/ folder) linked as the entry's device when not empty.
  void add(const std::string& name, const std::string& type = "", const std::string& device = "");
  void add_product(const std::string& device, const std::string& product);

  // A tty entry whose /dev node is `node` (a pty's slave, say), as a
  // device plugged in; and the entry and node gone again, as unplugged.
  void plug(const std::string& name, const std::string& node);
  void unplug(const std::string& name);

 private:
  std::filesystem::path root_;
};

}  // namespace api232_test
