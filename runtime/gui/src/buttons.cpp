#include "runtime/buttons.h"

#include <QPoint>

#include "control_placement.h"
#include "qt_text.h"
#include "runtime/event_boundary.h"
#include "runtime/group_box.h"

namespace runtime {
namespace {

// QAbstractButton::clicked comes only from the user (a click or the
// button's key), never from setChecked or setText.
void raise_clicked_on_user_click(QAbstractButton& control, const std::function<void()>& clicked) {
  QObject::connect(&control, &QAbstractButton::clicked, &control, [&clicked] {
    if (clicked) run_event(clicked);
  });
}

}  // namespace

button::button(QWidget* parent, const char* name, const std::string& text, const layout_rect& where)
    : QPushButton(caption_to_qt(text), parent) {
  place_control(*this, name, where);
  raise_clicked_on_user_click(*this, clicked_);
}

std::string button::text() const { return caption_from_qt(QPushButton::text()); }
void button::set_text(const std::string& text) { setText(caption_to_qt(text)); }
void button::on_clicked(std::function<void()> event) { clicked_ = std::move(event); }

check_box::check_box(QWidget* parent, const char* name, const std::string& text,
                     const layout_rect& where, bool checked)
    : QCheckBox(caption_to_qt(text), parent) {
  place_control(*this, name, where);
  setChecked(checked);
  raise_clicked_on_user_click(*this, clicked_);
}

std::string check_box::text() const { return caption_from_qt(QCheckBox::text()); }
void check_box::on_clicked(std::function<void()> event) { clicked_ = std::move(event); }

radio_button::radio_button(group_box& box, const char* name, const std::string& text,
                           const layout_rect& where, bool checked)
    : QRadioButton(caption_to_qt(text), &box) {
  place_control(*this, name, where);
  move(pos() - box.pos());
  setChecked(checked);
  raise_clicked_on_user_click(*this, clicked_);
}

std::string radio_button::text() const { return caption_from_qt(QRadioButton::text()); }
void radio_button::on_clicked(std::function<void()> event) { clicked_ = std::move(event); }

}  // namespace runtime
