#include "control_placement.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "fonts.h"
#include "runtime/layout_units.h"

namespace runtime {

void place_control(QWidget& control, const char* name, const layout_rect& where) {
  control.setObjectName(QString::fromLatin1(name));
  control.setFont(control_font());
  control.setGeometry(to_pixels(where));
}

}  // namespace runtime
