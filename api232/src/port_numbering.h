// The numbers that detected devices hold for a run: the rule's numbers at
// the first look, then each device keeps its own while it stays, a device
// gone leaves its number unused, and a newcomer takes the next number above
// the highest given so far (see port_table.h for why).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "api232/port_table.h"

namespace api232 {

class port_numbering {
 public:
  // A look at the devices present, numbered by the rule (detect_ports):
  // those numbers count at the first look, the rule's order after it.
  void look(const std::vector<port_entry>& present);

  // The devices present at the last look, by number.
  std::vector<port_entry> ports() const;

  port_lookup find(long number) const;

 private:
  struct given {
    port_entry entry;
    bool gone = false;
  };
  // Every number given in this run, those of devices gone included, so
  // the highest one never comes down.
  std::map<long, given> numbers_;
  bool looked_ = false;
};

}  // namespace api232
