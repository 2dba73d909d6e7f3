#include "hfdemo/app/uo_timing.h"

#include "common/wedge_keys.h"
#include "hfdemo/app/globals.h"
#include "hfdemo/app/w_main_jh.h"
#include "link/guo.h"
#include "link/poll_reply.h"
#include "link/sendcom.h"
#include "runtime/clock.h"
#include "runtime/text.h"

namespace hfdemo::app {
namespace {

// The 10000th pass ends the gathering before it queries the port.  There is
// no pause between passes: the serial library turns a run of queries on an
// empty queue into a wait for input, so the budget lasts about half a
// second of real time rather than a few milliseconds of spinning.
constexpr int max_passes = 10000;

struct poll_kind {
  const char* command_text;
  long card_start;  // position of the card number in the reply text
  long card_length;
};

// 1: S50/S70 card poll, the card number is reply bytes 6-9; 2: ISO 15693
// inventory, the first record's UID, reply bytes 8-15.
const poll_kind* kind_of(std::int32_t il_lb) {
  static constexpr poll_kind s50{"0003252600", 11, 8};
  static constexpr poll_kind iso15693{"000410060000", 15, 16};
  switch (il_lb) {
    case 1: return &s50;
    case 2: return &iso15693;
    default: return nullptr;
  }
}

}  // namespace

void uo_timing::timer() {
  const poll_kind* kind = kind_of(il_lb);
  if (!kind) return;

  reader_link::gf_sendcom2(gi_com, kind->command_text);
  const std::string ls_re = uf_getre(static_cast<std::int16_t>(gi_com));
  if (ls_re.size() < 16) return;
  if (runtime::mid(ls_re, 7, 2) != "00") return;

  const std::string scan_line = runtime::mid(ls_re, kind->card_start, kind->card_length) +
                                uf_getgg() + runtime::now_hms_dmy();
  if (!window_.ib_hide) {
    window_.mle_1.append_line(scan_line);
    window_.mle_1.scroll_to_line(window_.mle_1.line_count());
  } else {
    common::type_text(scan_line);
    common::type_enter();
  }
}

std::string uo_timing::uf_getre(std::int16_t ai_com) {
  poll_reply reply;
  for (int li_pass = 1; li_pass < max_passes; ++li_pass) {
    if (reader_link::guo->u232_iqueue(ai_com) <= 0) continue;
    // Byte by byte, and no further than the frame: a byte 03 in the card
    // number does not end it early, and what follows it (a card frame the
    // reader sent by itself, the next reply) stays in the port.
    for (std::int32_t b = reader_link::guo->u232_getch(ai_com); b >= 0;
         b = reader_link::guo->u232_getch(ai_com)) {
      if (reply.take(static_cast<std::uint8_t>(b))) return reply.text();
    }
  }
  // A frame still incomplete is dropped whole.
  return "";
}

std::string uo_timing::uf_getgg() const {
  switch (gi_index) {
    case 1: return ",";
    case 2: return ".";
    case 3: return ":";
    case 4: return ";";
    case 5: return " ";
    case 6: return window_.ib_hide ? "&" : "\t\t";
    case 7: return "\r";
    default: return "";
  }
}

}  // namespace hfdemo::app
