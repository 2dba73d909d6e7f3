#include "tests/api232/fake_sysfs.h"

#include <stdlib.h>

#include <fstream>

namespace api232_test {

namespace fs = std::filesystem;

fake_sysfs::fake_sysfs() {
  char pattern[] = "/tmp/api232-sysfs-XXXXXX";
  root_ = mkdtemp(pattern);
  fs::create_directories(class_dir());
  fs::create_directories(dev_dir());
}

fake_sysfs::~fake_sysfs() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string fake_sysfs::class_dir() const { return (root_ / "class" / "tty").string(); }

std::string fake_sysfs::dev_dir() const { return (root_ / "dev").string(); }

void fake_sysfs::add(const std::string& name, const std::string& type, const std::string& device) {
  const fs::path dir = fs::path(class_dir()) / name;
  fs::create_directories(dir);
  if (!type.empty()) std::ofstream(dir / "type") << type << "\n";
  if (!device.empty()) {
    fs::create_directories(root_ / "devices" / device);
    fs::create_directory_symlink(root_ / "devices" / device, dir / "device");
  }
}

void fake_sysfs::add_product(const std::string& device, const std::string& product) {
  fs::create_directories(root_ / "devices" / device);
  std::ofstream(root_ / "devices" / device / "product") << product << "\n";
}

void fake_sysfs::plug(const std::string& name, const std::string& node) {
  add(name);
  fs::create_symlink(node, fs::path(dev_dir()) / name);
}

void fake_sysfs::unplug(const std::string& name) {
  fs::remove_all(fs::path(class_dir()) / name);
  fs::remove(fs::path(dev_dir()) / name);
}

}  // namespace api232_test
