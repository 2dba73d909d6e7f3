// The scan band's mode buttons: Passive, Initiative and Keying switch the
// reader with whole mode frames; only the reader's acknowledgement changes
// the mode the window records.
#include "hfdemo/app/configuration_frames.h"
#include "hfdemo/app/window_state.h"
#include "hfdemo/s50/tp_2.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::s50 {
namespace {

// 02 00 02, command 0D (Keying) or 0F (Initiative), 01 on or 02 off, the
// check byte, 03.  The lower-case d goes out as 0D all the same.
constexpr const char* keying_on_frame = "0200020D010E03";
constexpr const char* keying_off_frame = "0200020d020D03";
constexpr const char* initiative_on_frame = "0200020F010C03";
using app::initiative_off_frame;
using app::receiver_interval_seconds;

constexpr std::int32_t passive = 1;
constexpr std::int32_t initiative = 2;
constexpr std::int32_t keying = 3;

}  // namespace

void tp_2::leave_mode(const std::string& off_frame) {
  // The reply to the frame just sent leaves the port unjudged; only the
  // reply to the off frame counts.
  app::read_reply_decimal_text(runtime::wrap16(app::wait_for_reply()));
  state_.iuo_zd->stop();
  app::put_configuration_frame(off_frame);
}

void tp_2::refuse_mode_switch(runtime::radio_button& clicked) {
  runtime::messagebox("Error", "Command FAILURE....");
  clicked.set_checked(false);
  // Only an acknowledgement changes il_mode, so it still names the mode in
  // force, also when the clicked button was that mode's own.
  check_scan_mode(state_.il_mode);
  // Leaving the old mode may have stopped the receiver and cleared ib_key
  // on the way; the mode still in force gets them back, so that its card
  // frames keep being shown.
  state_.ib_key = state_.il_mode == keying;
  if (state_.il_mode == passive) {
    state_.iuo_zd->stop();
  } else if (!state_.iuo_zd->running()) {
    state_.iuo_zd->start(receiver_interval_seconds);
  }
}

void tp_2::rb_3_clicked() {
  if (!rb_3.checked()) return;
  app::put_configuration_frame(keying_on_frame);
  if (state_.il_mode == initiative) leave_mode(initiative_off_frame);
  if (!app::read_acknowledgement()) {
    refuse_mode_switch(rb_3);
    return;
  }
  state_.il_mode = keying;
  state_.iuo_zd->start(receiver_interval_seconds);
  state_.ib_key = true;
}

void tp_2::rb_2_clicked() {
  if (!rb_2.checked()) return;
  app::put_configuration_frame(initiative_on_frame);
  if (state_.ib_key) {
    leave_mode(keying_off_frame);
    state_.ib_key = false;
  }
  if (!app::read_acknowledgement()) {
    refuse_mode_switch(rb_2);
    return;
  }
  state_.il_mode = initiative;
  state_.iuo_zd->start(receiver_interval_seconds);
}

void tp_2::rb_1_clicked() {
  if (!rb_1.checked()) return;
  app::put_configuration_frame(initiative_off_frame);
  if (state_.ib_key) {
    leave_mode(keying_off_frame);
    state_.ib_key = false;
  } else if (state_.il_mode == initiative) {
    // Stopped whether or not the reader acknowledges.
    state_.iuo_zd->stop();
  }
  if (!app::read_acknowledgement()) {
    refuse_mode_switch(rb_1);
    return;
  }
  state_.il_mode = passive;
}

}  // namespace hfdemo::s50
