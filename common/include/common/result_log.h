// Where a card page's command buttons report one exchange: its block of
// result lines (result_lines.h) appended to the log box, the end brought
// into view, and after a good read the sound when the window asks for it.
#pragma once

#include <string>
#include <vector>

namespace runtime {
class multiline_edit;
}

namespace common {

class result_log {
 public:
  explicit result_log(runtime::multiline_edit& log);

  // "Success.." with the time and the data lines.  With beep, "Beep.wav"
  // plays to its end first, so the lines appear once it is over; what the
  // sound calls report changes nothing.
  void success(const std::vector<std::string>& data_lines, bool beep = false);
  // "False" with the time and the reason for reply_text.
  void failure(const std::string& reply_text);

 private:
  void append(const std::vector<std::string>& lines);

  runtime::multiline_edit& log_;
};

}  // namespace common
