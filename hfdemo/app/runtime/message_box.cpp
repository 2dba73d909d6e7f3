#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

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
  // Parented to the active window where there is one; with the main window
  // hidden in the tray the box stands alone, and closing it must not end
  // the program (the application does not quit on its last window).
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("messagebox"));
  box.exec();
}

}  // namespace runtime
