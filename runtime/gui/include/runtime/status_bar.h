// A status bar of our own that answers the Windows status-bar messages, so
// that a program's status-bar object can drive it message by message.  It
// places itself along the bottom edge of its window, across its width.
//
// Messages (wparam and the last argument as Windows passes them):
//   1025 set text     wparam: part (low byte; 255 the simple-mode text), text
//   1026 get text     wparam: part; copies the text into the buffer (at most
//                     its length); answers the length (low word) and the
//                     drawing flags (high word)
//   1027 text length  the same answer without the copy
//   1028 set parts    wparam: count (1 to 256), the right edges in pixels,
//                     -1 for "to the right end"
//   1030 get parts    wparam: how many edges to copy; answers the part count
//   1031 get borders  three values: horizontal, vertical, between parts
//   1032 min height   wparam: the least height of the text area in pixels
//   1033 simple       wparam: 1 one part across the bar, 0 the parts
//   1034 get rect     wparam: part; the part's rectangle in the bar
// A part that does not exist, or a message the bar does not know, answers 0.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

struct rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

class status_bar : public QWidget {
 public:
  static constexpr std::uint16_t sb_settext = 1025;
  static constexpr std::uint16_t sb_gettext = 1026;
  static constexpr std::uint16_t sb_gettextlength = 1027;
  static constexpr std::uint16_t sb_setparts = 1028;
  static constexpr std::uint16_t sb_getparts = 1030;
  static constexpr std::uint16_t sb_getborders = 1031;
  static constexpr std::uint16_t sb_setminheight = 1032;
  static constexpr std::uint16_t sb_simple = 1033;
  static constexpr std::uint16_t sb_getrect = 1034;

  status_bar(QWidget* window, const char* name);

  // The four forms of the message call, by what the last argument is.
  std::int32_t send_message(std::uint16_t msg, std::uint32_t wparam, std::int32_t lparam);
  std::int32_t send_message(std::uint16_t msg, std::uint32_t wparam,
                            std::vector<std::int32_t>& longs);
  std::int32_t send_message(std::uint16_t msg, std::uint32_t wparam, std::string& text);
  std::int32_t send_message(std::uint16_t msg, std::uint32_t wparam, runtime::rect& r);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct part {
    std::int32_t right = -1;
    std::string text;
    std::uint32_t flags = 0;
  };

  std::int32_t set_text(std::uint32_t wparam, const std::string& text);
  std::int32_t text_answer(std::uint32_t wparam, std::string* buffer) const;
  std::int32_t set_parts(std::uint32_t count, const std::vector<std::int32_t>& edges);
  std::int32_t get_parts(std::uint32_t count, std::vector<std::int32_t>& edges) const;
  bool part_rect(std::uint32_t index, runtime::rect& r) const;
  void place();

  std::vector<part> parts_;
  part simple_;
  bool simple_mode_ = false;
  int min_height_ = 0;
  static constexpr int horizontal_border_ = 0;
  static constexpr int vertical_border_ = 2;
  static constexpr int gap_ = 2;
};

}  // namespace runtime
