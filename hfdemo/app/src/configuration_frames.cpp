#include "hfdemo/app/configuration_frames.h"

#include "hfdemo/app/globals.h"
#include "link/hf_line.h"
#include "link/line.h"
#include "runtime/text.h"

namespace hfdemo::app {
namespace {

// hfdemo's pause argument, the same cap as after every command frame: the
// pause ends sooner once the reply is in.
constexpr double reply_pause_seconds = 0.5;

}  // namespace

void put_configuration_frame(const std::string& frame_hex) {
  reader_link::put_hex_pairs(gi_com, frame_hex);
}

std::int32_t wait_for_reply() {
  return reader_link::hf_wait_for_reply(gi_com, reply_pause_seconds);
}

std::string read_reply_decimal_text(std::int16_t al_len) {
  return reader_link::hf_read_reply_decimal(gi_com, al_len);
}

bool read_acknowledgement() {
  const std::int32_t n = wait_for_reply();
  if (n < 1) return false;
  return reader_link::hex_from_decimal_text(read_reply_decimal_text(runtime::wrap16(n))) ==
         acknowledgement;
}

}  // namespace hfdemo::app
