#include "common/result_log.h"

#include "common/result_lines.h"
#include "runtime/clock.h"
#include "runtime/multiline_edit.h"
#include "runtime/sound.h"

namespace common {

result_log::result_log(runtime::multiline_edit& log) : log_(log) {}

void result_log::success(const std::vector<std::string>& data_lines, bool beep) {
  if (beep) {
    // The count is not used: with no device the sound is silent anyway.
    runtime::waveOutGetNumDevs();
    runtime::sndPlaySoundA("Beep.wav", 0);
  }
  append(success_lines(runtime::now_hms(), data_lines));
}

void result_log::failure(const std::string& reply_text) {
  append(failure_lines(runtime::now_hms(), reply_text));
}

// Each line is appended on its own, then the last line is brought into view.
void result_log::append(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) log_.append_line(line);
  log_.scroll_to_line(log_.line_count());
}

}  // namespace common
