// A single-line edit.  Its text is a byte string (card data typed as hex).
#pragma once

#include <QLineEdit>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

enum class text_case { any, upper, lower };

class single_line_edit : public QLineEdit {
 public:
  // limit 0 means no limit.  A forced case applies to what the user types
  // and to texts set by the program alike.
  single_line_edit(QWidget* parent, const char* name, const std::string& text,
                   const layout_rect& where, int limit = 0, text_case forced = text_case::any);

  std::string text() const;
  void set_text(const std::string& text);

 private:
  text_case forced_;
};

}  // namespace runtime
