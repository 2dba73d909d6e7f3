#include "runtime/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "runtime/window.h"

namespace runtime {
namespace {

QIcon icon_beside_program(const std::string& icon_file) {
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(icon_file));
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

int run_program(char* program_path, const std::string& name, const std::string& icon_file,
                const std::function<std::unique_ptr<window>()>& make_window) {
  // Qt sees the program's name alone, so that no word of the command line,
  // Qt's own options (-style, -reverse ...) included, changes anything.
  int argc = 1;
  char* argv[] = {program_path, nullptr};
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  // Only the main window's close ends the program: closing a message box
  // while the window is hidden in the tray must not.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(icon_beside_program(icon_file));

  const std::unique_ptr<window> main_window = make_window();
  main_window->set_ends_program(true);
  main_window->open_window();
  return QApplication::exec();
}

}  // namespace runtime
