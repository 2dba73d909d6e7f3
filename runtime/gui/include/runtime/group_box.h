// A group box: a frame with an optional title.  Radio buttons created in it
// exclude each other.
#pragma once

#include <QGroupBox>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class group_box : public QGroupBox {
 public:
  group_box(QWidget* parent, const char* name, const std::string& text, const layout_rect& where);
};

}  // namespace runtime
