// Where automatic reading's results go: appended to the log box while the
// window is shown, typed as keystrokes into whatever window has the focus
// while it is hidden for wedge operation.  The program's timers hand every
// result here, so the choice between the two is made in one place.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace runtime {
class multiline_edit;
}

namespace common {

class scan_output {
 public:
  using form = std::function<std::string(const std::string&)>;

  // Results that run on without a line end (trpdemo's "Enter" unticked)
  // start a new line in the log once it would grow past this: a line that
  // the log box lays out again at every result must stay short enough.
  static constexpr std::size_t max_log_line = 4096;

  // What one call types at most, in keys (a character, or Enter): a
  // keystroke costs the X server a round trip or two, so typing holds the
  // window for a while.  Readers give a few results a tick; a line flooded
  // with them must not hold the window for seconds.  The results beyond
  // are logged, where nothing is lost.
  static constexpr std::size_t max_typed_keys = 512;

  // typing: the window's flag for wedge operation (hfdemo's ib_hide,
  // trpdemo's ib_read), read afresh for every result.
  scan_output(runtime::multiline_edit& log, const bool& typing);

  // Whether the next result is typed: in wedge operation, unless one of the
  // program's own windows has the keyboard focus.
  bool typing() const;

  // A result: typed, then Enter when line_end; or logged in logged_form
  // (the item itself when empty), then CR LF when line_end, and the log's
  // last line brought into view.
  void put(const std::string& item, bool line_end, const form& logged_form = {});
  // The same for one tick's results, in order; logged, they go into the
  // log box at once.  Typed, the first result and those after it up to
  // max_typed_keys are typed, and the rest logged.
  void put_all(const std::vector<std::string>& items, bool line_end, const form& logged_form = {});

  // Logged whatever the flag says.
  void log(const std::string& item, bool line_end);

 private:
  std::size_t last_line_length() const;
  void append_logged(const std::vector<std::string>& items, bool line_end, const form& logged_form);

  runtime::multiline_edit& log_;
  const bool& typing_;
};

}  // namespace common
