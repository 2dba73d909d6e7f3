#include "port_numbering.h"

#include <set>

namespace api232 {
namespace {

bool node_known(const port_entry& e) { return e.node != 0 || e.node_device != 0; }

// A node not yet made (the kernel makes it just after the device's entry)
// tells nothing.
bool same_node(const port_entry& a, const port_entry& b) {
  if (!node_known(a) || !node_known(b)) return true;
  return a.node == b.node && a.node_device == b.node_device;
}

}  // namespace

void port_numbering::look(const std::vector<port_entry>& present) {
  if (!looked_) {
    looked_ = true;
    for (const port_entry& e : present) numbers_.emplace(e.number, given{e});
    return;
  }

  std::map<std::string, const port_entry*> here;
  for (const port_entry& e : present) here.emplace(e.device, &e);
  std::set<std::string> kept;
  for (auto& [number, g] : numbers_) {
    if (g.gone) continue;
    const auto it = here.find(g.entry.device);
    if (it != here.end() && same_node(*it->second, g.entry)) {
      kept.insert(g.entry.device);
      if (!node_known(g.entry)) {
        g.entry.node = it->second->node;
        g.entry.node_device = it->second->node_device;
      }
    } else {
      g.gone = true;  // for good: a device by this name later is another one
    }
  }

  for (const port_entry& e : present) {
    if (kept.count(e.device) != 0) continue;
    const long highest = numbers_.empty() ? 0 : numbers_.rbegin()->first;
    if (highest >= max_port_number) return;
    port_entry numbered = e;
    numbered.number = highest + 1;
    numbers_.emplace(numbered.number, given{numbered});
  }
}

std::vector<port_entry> port_numbering::ports() const {
  std::vector<port_entry> out;
  for (const auto& [number, g] : numbers_) {
    if (!g.gone) out.push_back(g.entry);
  }
  return out;
}

port_lookup port_numbering::find(long number) const {
  const auto it = numbers_.find(number);
  if (it == numbers_.end()) return {};
  if (it->second.gone) return {port_status::gone, {}};
  return {port_status::listed, it->second.entry.device};
}

}  // namespace api232
