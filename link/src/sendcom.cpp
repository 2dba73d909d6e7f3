#include "link/sendcom.h"

#include "link/guo.h"
#include "link/hex.h"
#include "runtime/pause.h"

namespace reader_link {

namespace {

// The programs' pause takes the constant 0.5; it is a cap, and the pause
// ends sooner once the reply is in.
constexpr double reply_pause_seconds = 0.5;

// The whole pairs of a hex text, in order; a last lone digit is not sent.
void put_pairs(std::int32_t ai_com, const std::string& as_str) {
  for (std::size_t i = 0; i + 1 < as_str.size(); i += 2) {
    guo->u232_putch(ai_com, gf_hextoint(as_str.substr(i, 2)));
  }
}

void put_frame(std::int32_t ai_com, const std::string& as_str) {
  const std::int16_t check = gf_getxor(as_str);
  guo->u232_putch(ai_com, 2);
  put_pairs(ai_com, as_str);
  guo->u232_putch(ai_com, check);
  guo->u232_putch(ai_com, 3);
}

}  // namespace

std::string gf_sendcom(std::int32_t ai_com, const std::string& as_str) {
  put_frame(ai_com, as_str);
  runtime::pause(reply_pause_seconds, [ai_com] { return guo->u232_iqueue(ai_com); });

  // Only 0 means "no reply".  A negative count (a closed or vanished port)
  // reads on, finds nothing and gives "", which the callers judge as a
  // failed reply.
  if (guo->u232_iqueue(ai_com) == 0) return "-1";

  // The count does not bound the loop: whatever arrives while it runs is
  // part of this reply, and what comes after stays for the next reader.
  std::string reply;
  for (std::int32_t b = guo->u232_getch(ai_com); b >= 0; b = guo->u232_getch(ai_com)) {
    reply += gf_inttohex(static_cast<std::int16_t>(b));
  }
  return reply;
}

void gf_sendcom2(std::int32_t ai_com, const std::string& as_str) { put_frame(ai_com, as_str); }

void gf_sendcom3(std::int32_t ai_com, const std::string& as_str) { put_pairs(ai_com, as_str); }

}  // namespace reader_link
