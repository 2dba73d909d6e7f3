#include "runtime/tab_control.h"

#include <QTabBar>

#include "control_placement.h"
#include "qt_text.h"
#include "runtime/event_boundary.h"

namespace runtime {

tab_control::tab_control(QWidget* parent, const char* name, const layout_rect& where)
    : QTabWidget(parent) {
  place_control(*this, name, where);
  // Qt has no signal before a page changes.  Whatever turns the page on
  // the user's side (a click, the keys, the wheel) ends in the tab bar's
  // currentChanged, which reaches this slot after the tab widget's own;
  // the slot turns the page back, asks the event, and then turns it again
  // if the event allows.  Nothing is painted in between.
  connect(tabBar(), &QTabBar::currentChanged, this,
          [this](int qt_index) { user_changed_page(qt_index); });
}

// Pages go before the tab control does, and each going moves the current
// page: none of that is the user's.
tab_control::~tab_control() { disconnect(tabBar(), nullptr, this, nullptr); }

void tab_control::add_page(QWidget& page, const std::string& tab_text) {
  switching_ = true;
  addTab(&page, caption_to_qt(tab_text));
  shown_ = currentIndex();
  pages_ = count();
  switching_ = false;
}

void tab_control::select_tab(int index) {
  if (index < 1 || index > count()) return;
  switching_ = true;
  setCurrentIndex(index - 1);
  shown_ = currentIndex();
  switching_ = false;
}

void tab_control::on_selectionchanging(std::function<long(int oldindex, int newindex)> event) {
  selectionchanging_ = std::move(event);
}

void tab_control::user_changed_page(int qt_index) {
  if (switching_ || qt_index == shown_) return;
  if (count() != pages_) {
    // A page was taken away (its widget went): the program's doing.
    shown_ = qt_index;
    pages_ = count();
    return;
  }
  const int old_index = shown_;
  switching_ = true;
  setCurrentIndex(old_index);
  switching_ = false;

  long answer = 0;
  if (selectionchanging_) {
    run_event([&] { answer = selectionchanging_(old_index + 1, qt_index + 1); });
  }
  if (answer != 0) return;
  switching_ = true;
  setCurrentIndex(qt_index);
  shown_ = currentIndex();
  switching_ = false;
}

}  // namespace runtime
