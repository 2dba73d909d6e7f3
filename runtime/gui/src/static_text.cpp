#include "runtime/static_text.h"

#include "control_placement.h"
#include "qt_text.h"

namespace runtime {

label::label(QWidget* parent, const char* name, const std::string& text, const layout_rect& where)
    : QLabel(caption_to_qt(text), parent) {
  place_control(*this, name, where);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string label::text() const { return caption_from_qt(QLabel::text()); }
void label::set_text(const std::string& text) { setText(caption_to_qt(text)); }
void label::names(QWidget& control) { setBuddy(&control); }

rule_line::rule_line(QWidget* parent, const char* name, const layout_rect& where) : QFrame(parent) {
  place_control(*this, name, where);
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}

}  // namespace runtime
