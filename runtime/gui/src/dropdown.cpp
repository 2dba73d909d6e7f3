#include "runtime/dropdown.h"

#include <algorithm>

#include "control_placement.h"
#include "qt_text.h"
#include "runtime/event_boundary.h"

namespace runtime {

dropdown::dropdown(QWidget* parent, const char* name, const layout_rect& where)
    : QComboBox(parent) {
  setEditable(false);
  place_control(*this, name, where);
  const int closed_height = sizeHint().height();
  const int list_height = height();
  resize(width(), closed_height);
  // The layout's height covers the closed box and its opened list.
  const int item_height = std::max(1, fontMetrics().height() + 2);
  setMaxVisibleItems(std::max(1, (list_height - closed_height) / item_height));
  // activated comes only from the user (mouse, keys, wheel); the program's
  // own selections go through setCurrentIndex, which does not emit it.
  connect(this, &QComboBox::activated, this, [this](int qt_index) {
    if (selectionchanged_) run_event([this, qt_index] { selectionchanged_(qt_index + 1); });
  });
}

int dropdown::add_item(const std::string& item) {
  // Qt selects the first item added to an empty list; the runtime's lists
  // stay without a selection until one is made.
  const int before = currentIndex();
  addItem(caption_to_qt(item));
  if (before < 0) setCurrentIndex(-1);
  return count();
}

std::string dropdown::item_text(int index) const {
  if (index < 1 || index > count()) return "";
  return caption_from_qt(itemText(index - 1));
}

void dropdown::set_item_tooltip(int index, const std::string& tip) {
  if (index < 1 || index > count()) return;
  setItemData(index - 1, caption_to_qt(tip), Qt::ToolTipRole);
}

int dropdown::select_item(int index) {
  if (index > count() || index < 0) return -1;
  setCurrentIndex(index - 1);
  return index;
}

std::string dropdown::text() const { return caption_from_qt(currentText()); }

void dropdown::on_selectionchanged(std::function<void(int index)> event) {
  selectionchanged_ = std::move(event);
}

}  // namespace runtime
