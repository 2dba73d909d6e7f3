// A drop-down list that takes no typed text: its text is always the
// selected item's.  Items keep the order in which they were added (never
// sorted).  Item positions count from 1; 0 means no item.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class dropdown : public QComboBox {
 public:
  // where.height is the height of the opened list, as the layout gives it;
  // the closed box takes the height its font needs.
  dropdown(QWidget* parent, const char* name, const layout_rect& where);

  // The new item's position.
  int add_item(const std::string& item);
  int total_items() const { return count(); }
  // "" for a position that holds no item.
  std::string item_text(int index) const;
  void set_item_tooltip(int index, const std::string& tip);

  // Selecting from the program runs no selectionchanged.  0 clears the
  // selection; a position past the last item changes nothing and gives -1.
  int select_item(int index);
  int selected_index() const { return currentIndex() + 1; }
  std::string text() const;

  // Runs when the user picks an item, with its position.
  void on_selectionchanged(std::function<void(int index)> event);

 private:
  std::function<void(int)> selectionchanged_;
};

}  // namespace runtime
