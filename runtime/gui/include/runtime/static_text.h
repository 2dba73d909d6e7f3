// Labels, and the text-less static texts that the layouts use as rule lines.
#pragma once

#include <QFrame>
#include <QLabel>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class label : public QLabel {
 public:
  label(QWidget* parent, const char* name, const std::string& text, const layout_rect& where);

  std::string text() const;
  void set_text(const std::string& text);

  // The list or edit box that this label names: screen readers and other
  // assistive technology then announce the control by the label's text.
  void names(QWidget& control);
};

// A thin horizontal line across its width.
class rule_line : public QFrame {
 public:
  rule_line(QWidget* parent, const char* name, const layout_rect& where);
};

}  // namespace runtime
