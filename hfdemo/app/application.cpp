#include "application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "hfdemo/app/w_main_jh.h"

namespace hfdemo::app {
namespace {

// The program's icon lies beside it, with its other data files.
QIcon application_icon() {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("korvane.ico");
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

int run_application(int& argc, char** argv, window_parts parts) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("hfdemo"));
  // Only the main window's close ends the program: closing a message box
  // while the window is hidden in the tray must not.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(application_icon());

  w_main_jh window(std::move(parts));
  window.set_ends_program(true);
  window.open_window();
  return QApplication::exec();
}

}  // namespace hfdemo::app
