#include "runtime/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace runtime {
namespace {

message_box_recorder& recorder() {
  static message_box_recorder r;
  return r;
}

}  // namespace

void install_message_box_recorder(message_box_recorder r) { recorder() = std::move(r); }

void messagebox(const std::string& title, const std::string& text) {
  if (recorder()) {
    recorder()(title, text);
    return;
  }
  // Parented to the active window where there is one.  A window that is
  // minimised or hidden (a box raised while it goes to the tray) would take
  // its box out of sight with it, so the box then stands alone; closing it
  // never ends the program (the application does not quit on its last
  // window).
  QWidget* parent = QApplication::activeWindow();
  if (parent && (parent->isMinimized() || !parent->isVisible())) parent = nullptr;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(text),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("messagebox"));
  box.exec();
}

}  // namespace runtime
