// What every control gets at creation: its name as the widget's objectName
// (tests and tools find controls by it), its place in layout units, and the
// controls' font.
#pragma once

class QWidget;

namespace runtime {

struct layout_rect;

void place_control(QWidget& control, const char* name, const layout_rect& where);

}  // namespace runtime
