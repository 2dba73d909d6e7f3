#include "runtime/registry.h"

#include <algorithm>
#include <cctype>

#include "api232/port_table.h"

namespace runtime {
namespace {

std::string folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

int registry_values(const std::string& key, std::vector<registry_value>& values) {
  values.clear();
  if (folded(key) != folded("HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM")) return -1;
  for (const api232::port_entry& port : api232::port_table()) {
    registry_value value;
    value.name = port.device;
    value.data = "COM" + std::to_string(port.number);
    value.description =
        port.product.empty() ? port.device : port.device + " (" + port.product + ")";
    values.push_back(std::move(value));
  }
  return 1;
}

}  // namespace runtime
