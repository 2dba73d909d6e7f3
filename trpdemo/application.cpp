#include "trpdemo/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "trpdemo/w_main.h"

namespace trpdemo {
namespace {

// The program's icon lies beside it, with its other data files.
QIcon application_icon() {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(w_main::icon_file);
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

int run_application(int& argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trpdemo"));
  // Only the window's close ends the program: closing a message box while
  // the window is hidden in the tray must not.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(application_icon());

  w_main window;
  window.set_ends_program(true);
  window.open_window();
  return QApplication::exec();
}

}  // namespace trpdemo
