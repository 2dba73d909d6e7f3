#include "link/sendcom.h"

#include "link/hf_line.h"
#include "link/line.h"

namespace reader_link {

namespace {

// The programs' pause takes the constant 0.5; it is a cap, and the pause
// ends sooner once the reply is in.
constexpr double reply_pause_seconds = 0.5;

}  // namespace

std::string gf_sendcom(std::int32_t ai_com, const std::string& as_str) {
  put_reader_frame(ai_com, as_str);
  // Only 0 means "no reply".  A negative count (a closed or vanished port)
  // reads on, finds nothing and gives "", which the callers judge as a
  // failed reply.
  if (hf_wait_for_reply(ai_com, reply_pause_seconds) == 0) return "-1";
  // Whatever arrives while the bytes are taken is part of this reply, but
  // for the card frames among it; what comes after stays for the next
  // reader.
  return hex_text(hf_take_reply(ai_com));
}

void gf_sendcom2(std::int32_t ai_com, const std::string& as_str) {
  put_reader_frame(ai_com, as_str);
}

void gf_sendcom3(std::int32_t ai_com, const std::string& as_str) { put_hex_pairs(ai_com, as_str); }

}  // namespace reader_link
