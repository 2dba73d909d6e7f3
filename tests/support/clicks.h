// Mouse clicks on a window's controls, as a user makes them.
#pragma once

class QAbstractButton;
class QTabWidget;

namespace test_support {

// A left click a little inside the button's left edge, where a short
// caption still is.
void click(QAbstractButton& button);

// A left click on the tab of page index (from 1, as the programs count).
void click_tab(QTabWidget& tabs, int index);

}  // namespace test_support
