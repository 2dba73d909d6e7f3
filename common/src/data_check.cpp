#include "common/data_check.h"

namespace common {

bool within_data_range(const std::string& data, std::size_t digits) {
  // std::string compares its characters as unsigned bytes.
  return data.size() == digits && data >= std::string(digits, '0') &&
         data <= std::string(digits, 'F');
}

}  // namespace common
