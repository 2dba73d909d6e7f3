#include "tests/support/dropdown_choice.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include "runtime/dropdown.h"

namespace test_support {

void choose(runtime::dropdown& list, int index) {
  list.setFocus();
  while (list.selected_index() > index) QTest::keyClick(&list, Qt::Key_Up);
  while (list.selected_index() < index) QTest::keyClick(&list, Qt::Key_Down);
}

void choose_with_mouse(runtime::dropdown& list, int index) {
  QTest::mouseClick(&list, Qt::LeftButton, {}, list.rect().center());
  QAbstractItemView* items = list.view();
  if (!QTest::qWaitForWindowExposed(items->window())) {
    ADD_FAILURE() << "the list " << list.objectName().toStdString() << " did not open";
    return;
  }
  // Scrolled to, as with the list's scroll bar, when it lies below the
  // items the opened list shows.
  const QModelIndex item_index = list.model()->index(index - 1, 0);
  items->scrollTo(item_index);
  const QRect item = items->visualRect(item_index);
  // The pointer goes to the item before the click, as a hand moves it: the
  // opened list takes no click that has not moved from where it opened.
  QTest::mouseMove(items->viewport(), item.center());
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, item.center());
  if (list.selected_index() != index || items->isVisible())
    ADD_FAILURE() << "the click did not choose item " << index << " of "
                  << list.objectName().toStdString();
}

}  // namespace test_support
