// What assistive technology learns of a control.
#pragma once

#include <string>

class QWidget;

namespace test_support {

// The text of the label that names control for a screen reader (its
// accessible "labelled by" relation), "" when none does.
std::string accessible_label(QWidget& control);

}  // namespace test_support
