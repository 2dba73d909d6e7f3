#include "port_numbering.h"

#include <set>

namespace api232 {

void port_numbering::look(const std::vector<port_entry>& present) {
  if (!looked_) {
    looked_ = true;
    for (const port_entry& e : present) numbers_.emplace(e.number, given{e});
    return;
  }

  std::set<std::string> here;
  for (const port_entry& e : present) here.insert(e.device);
  std::set<std::string> kept;
  for (auto& [number, g] : numbers_) {
    if (g.gone) continue;
    if (here.count(g.entry.device) != 0) {
      kept.insert(g.entry.device);
    } else {
      g.gone = true;  // for good: a device by this name later is another one
    }
  }

  for (const port_entry& e : present) {
    if (kept.count(e.device) != 0) continue;
    const long highest = numbers_.empty() ? 0 : numbers_.rbegin()->first;
    if (highest >= max_port_number) return;
    numbers_.emplace(highest + 1, given{{highest + 1, e.device, e.product}});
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
