/*
 * Finds a control's label by asking Qt's accessibility layer for its Label relations and returning
 * the name of the first related object that exists.
 */
#include "tests/support/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace test_support {

std::string accessible_label(QWidget& control) {
  QAccessibleInterface* control_interface = QAccessible::queryAccessibleInterface(&control);
  if (control_interface == nullptr) return "";
  for (const auto& [other, relation] : control_interface->relations(QAccessible::Label)) {
    if (other != nullptr) return other->text(QAccessible::Name).toStdString();
  }
  return "";
}

}  // namespace test_support
