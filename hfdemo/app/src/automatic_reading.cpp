#include "hfdemo/app/automatic_reading.h"

#include "hfdemo/app/window_state.h"
#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/message_box.h"
#include "runtime/text.h"

namespace hfdemo::app {

void start_stop_polling(window_state& state, std::int32_t poll_kind,
                        const runtime::dropdown& intervals, runtime::button& start_stop,
                        runtime::button& read_blocks) {
  if (!state.ib_open) return;
  const double interval = runtime::to_real(intervals.text());
  if (interval == 0) {
    runtime::messagebox("Information", "Error Interval Time ！");
    return;
  }
  if (start_stop.text() == "Start") {
    start_stop.set_text("Stop");
    state.iuo_time->il_lb = poll_kind;
    state.iuo_time->start(interval);
    read_blocks.set_enabled(false);
    state.ib_read = true;
  } else {
    state.iuo_time->stop();
    show_polling_idle(start_stop, read_blocks);
    state.ib_read = false;
  }
}

void show_polling_idle(runtime::button& start_stop, runtime::button& read_blocks) {
  start_stop.set_text("Start");
  read_blocks.set_enabled(true);
}

}  // namespace hfdemo::app
