#include "tests/support/dropdown_keys.h"

#include <QTest>

#include "runtime/dropdown.h"

namespace test_support {

void choose(runtime::dropdown& list, int index) {
  list.setFocus();
  while (list.selected_index() > index) QTest::keyClick(&list, Qt::Key_Up);
  while (list.selected_index() < index) QTest::keyClick(&list, Qt::Key_Down);
}

}  // namespace test_support
