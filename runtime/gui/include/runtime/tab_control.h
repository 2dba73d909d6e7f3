// A tab control with its pages.  Page positions count from 1.  When the
// user turns to another page, selectionchanging(oldindex, newindex) runs
// first, with the old page still shown; 0 lets the change go ahead, any
// other answer keeps the old page.  Selecting a page from the program runs
// no event.
#pragma once

#include <QTabWidget>
#include <functional>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class tab_control : public QTabWidget {
 public:
  tab_control(QWidget* parent, const char* name, const layout_rect& where);
  ~tab_control() override;

  // Adds page (which the tab control then owns on Qt's side) with its tab text.
  void add_page(QWidget& page, const std::string& tab_text);

  int selected_tab() const { return currentIndex() + 1; }
  void select_tab(int index);

  void on_selectionchanging(std::function<long(int oldindex, int newindex)> event);

 private:
  void user_changed_page(int qt_index);

  std::function<long(int, int)> selectionchanging_;
  int shown_ = -1;
  int pages_ = 0;
  bool switching_ = false;
};

}  // namespace runtime
