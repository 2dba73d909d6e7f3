#include "common/port_list.h"

#include "runtime/dropdown.h"
#include "runtime/registry.h"
#include "runtime/text.h"

namespace common {

void wf_initcom(runtime::dropdown& list) {
  std::vector<runtime::registry_value> values;
  if (runtime::registry_values("HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM", values) !=
      1) {
    return;
  }
  fill_port_list(list, values);
}

void fill_port_list(runtime::dropdown& list, const std::vector<runtime::registry_value>& values) {
  for (const runtime::registry_value& value : values) {
    if (runtime::upper(runtime::left(value.data, 3)) != "COM") continue;
    const int index = list.add_item(value.data);
    list.set_item_tooltip(index, value.description);
  }
}

std::int32_t port_number_from_text(const std::string& port_text) {
  return runtime::to_integer(runtime::mid(runtime::trim(port_text), 4));
}

}  // namespace common
