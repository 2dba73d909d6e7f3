// Command buttons, check boxes and radio buttons.  clicked runs only when
// the user clicks (or presses the button's key): setting a text, a check or
// the enabled state from the program runs no event.  In clicked, checked()
// already holds the new state.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

#include "runtime/layout_units.h"

namespace runtime {

class group_box;

class button : public QPushButton {
 public:
  button(QWidget* parent, const char* name, const std::string& text, const layout_rect& where);

  std::string text() const;
  void set_text(const std::string& text);
  bool enabled() const { return isEnabled(); }
  void set_enabled(bool enabled) { setEnabled(enabled); }

  void on_clicked(std::function<void()> event);

 private:
  std::function<void()> clicked_;
};

class check_box : public QCheckBox {
 public:
  check_box(QWidget* parent, const char* name, const std::string& text, const layout_rect& where,
            bool checked);

  bool checked() const { return isChecked(); }
  void set_checked(bool checked) { setChecked(checked); }
  std::string text() const;

  void on_clicked(std::function<void()> event);

 private:
  std::function<void()> clicked_;
};

// Radio buttons that share a group box exclude each other, so each is a
// child of its box.  where is in the coordinates of the box's parent (the
// window or page), as the layout gives it.
class radio_button : public QRadioButton {
 public:
  radio_button(group_box& box, const char* name, const std::string& text, const layout_rect& where,
               bool checked);

  bool checked() const { return isChecked(); }
  // Checking one clears the others of its box.
  void set_checked(bool checked) { setChecked(checked); }
  std::string text() const;

  void on_clicked(std::function<void()> event);

 private:
  std::function<void()> clicked_;
};

}  // namespace runtime
