#include "runtime/single_line_edit.h"

#include <QValidator>

#include "control_placement.h"
#include "qt_text.h"

namespace runtime {
namespace {

QString in_case(const QString& text, text_case forced) {
  switch (forced) {
    case text_case::upper: return text.toUpper();
    case text_case::lower: return text.toLower();
    case text_case::any: break;
  }
  return text;
}

// Changes the case of what the user types as it is typed.
class case_validator : public QValidator {
 public:
  case_validator(text_case forced, QObject* parent) : QValidator(parent), forced_(forced) {}
  State validate(QString& input, int&) const override {
    input = in_case(input, forced_);
    return Acceptable;
  }

 private:
  text_case forced_;
};

}  // namespace

single_line_edit::single_line_edit(QWidget* parent, const char* name, const std::string& text,
                                   const layout_rect& where, int limit, text_case forced)
    : QLineEdit(parent), forced_(forced) {
  place_control(*this, name, where);
  if (limit > 0) setMaxLength(limit);
  if (forced != text_case::any) setValidator(new case_validator(forced, this));
  set_text(text);
}

std::string single_line_edit::text() const { return bytes_from_qt(QLineEdit::text()); }

void single_line_edit::set_text(const std::string& text) {
  setText(in_case(bytes_to_qt(text), forced_));
}

}  // namespace runtime
