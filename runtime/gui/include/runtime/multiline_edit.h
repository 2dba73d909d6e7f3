// A multi-line edit, as the log box uses it.  Its text is a byte string with
// CR LF line ends, read and replaced whole like the runtime's; it shows each
// CR LF as a line break.  The program appends to it far more often than it
// replaces it, so append_line grows the box by the line alone: its cost
// follows the line, not the log.  The user may type into the box too, and
// text() follows what the user typed; every line break the user makes, by
// a key or in a paste, is a CR LF.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class multiline_edit : public QPlainTextEdit {
 public:
  multiline_edit(QWidget* parent, const char* name, const layout_rect& where);
  ~multiline_edit() override;

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);

  // The same as set_text(text() + added): for writers that add an item and
  // its line end in separate steps.  A CR at the end of the text and an LF
  // at the start of added make one line end.
  void append(const std::string& added);
  // The same as set_text(text() + line + CR LF).
  void append_line(const std::string& line);

  // Lines as the line ends divide the text: an empty box has one, and a
  // text that ends in CR LF has an empty last line.
  long line_count() const;
  // Scrolls so that line (counted from 1) is in view; the caret and the
  // user's selection stay where they are.
  void scroll_to_line(long line);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void take_user_edit();

  std::string text_;
  bool writing_ = false;
};

}  // namespace runtime
