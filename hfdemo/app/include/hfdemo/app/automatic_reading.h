// What the two card pages' automatic reading controls have in common: the
// interval list, and Start/Stop of the window's polling timer.
#pragma once

#include <cstdint>

namespace runtime {
class button;
class dropdown;
}  // namespace runtime

namespace hfdemo::app {

struct window_state;

// The Reading Interval(S) list, in seconds.
inline constexpr const char* reading_intervals[] = {"0.25", "0.5", "1", "2", "3", "4",
                                                    "5",    "6",   "7", "8", "9"};
// The item the window's open event selects: "1".
inline constexpr int one_second_item = 3;

// Start/Stop.  Without an open port the click is ignored, "Stop" included:
// a timer left running then goes on until the page changes or the window
// comes back from the tray.  An interval that reads as 0 shows
// "Error Interval Time ！" and changes nothing.  "Start" polls for
// poll_kind at the interval, reads "Stop" and disables Read Blocks;
// "Stop" stops the timer and shows the page idle again.
void start_stop_polling(window_state& state, std::int32_t poll_kind,
                        const runtime::dropdown& intervals, runtime::button& start_stop,
                        runtime::button& read_blocks);

// The page idle: "Start" on the button, Read Blocks enabled.
void show_polling_idle(runtime::button& start_stop, runtime::button& read_blocks);

}  // namespace hfdemo::app
