#include "hfdemo/app/uo_timing.h"

#include "common/scan_output.h"
#include "common/separators.h"
#include "hfdemo/app/globals.h"
#include "link/hf_line.h"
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

// The S50/S70 card poll: the card number is reply bytes 6-9; the ISO 15693
// inventory: the first record's UID, reply bytes 8-15.
const poll_kind* kind_of(std::int32_t il_lb) {
  static constexpr poll_kind s50{"0003252600", 11, 8};
  static constexpr poll_kind iso15693{"000410060000", 15, 16};
  switch (il_lb) {
    case s50_poll: return &s50;
    case inventory_poll: return &iso15693;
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
  output_.put(scan_line, true);
}

std::string uo_timing::uf_getre(std::int16_t ai_com) {
  // A frame still incomplete at the last pass is dropped whole.
  return reader_link::gather_reply_frame(ai_com, max_passes);
}

// The tab's form follows where the line goes: logged, two TABs; typed, "&".
std::string uo_timing::uf_getgg() const {
  return common::separator_text(
      gi_index, output_.typing() ? common::tab_form::ampersand : common::tab_form::two_tabs);
}

}  // namespace hfdemo::app
