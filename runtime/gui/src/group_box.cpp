#include "runtime/group_box.h"

#include "control_placement.h"
#include "qt_text.h"

namespace runtime {

group_box::group_box(QWidget* parent, const char* name, const std::string& text,
                     const layout_rect& where)
    : QGroupBox(caption_to_qt(text), parent) {
  place_control(*this, name, where);
  // A group box only frames: like the Windows control it lies below the
  // controls around it, so that they take the clicks that fall inside it.
  lower();
}

}  // namespace runtime
