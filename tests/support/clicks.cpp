/*
 * Sends left mouse clicks through QTest at a point worked out from the control's current geometry.
 */
#include "tests/support/clicks.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace test_support {

void click(QAbstractButton& button) {
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, button.height() / 2));
}

void click_tab(QTabWidget& tabs, int index) {
  QTabBar* bar = tabs.tabBar();
  // tabRect counts from 0, so page 1 is tab 0.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}

}  // namespace test_support
