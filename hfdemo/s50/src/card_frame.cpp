#include "hfdemo/s50/card_frame.h"

#include "runtime/text.h"

namespace hfdemo::s50 {

std::string card_number_of_frame(const std::string& frame_hex) {
  return runtime::mid(frame_hex, 9, 2) + runtime::mid(frame_hex, 7, 2) +
         runtime::mid(frame_hex, 5, 2) + runtime::mid(frame_hex, 3, 2);
}

}  // namespace hfdemo::s50
