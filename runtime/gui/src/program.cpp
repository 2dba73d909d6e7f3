#include "runtime/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "end_signals.h"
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

  // Asked from outside to end (end_signals.h), the window closes as its
  // close box would close it, and that ends the event loop; the quit is for
  // a window that no close event reaches.
  std::unique_ptr<window> main_window;
  int ending_signal = 0;
  const end_signals ending([&](int signal) {
    ending_signal = signal;
    if (main_window) main_window->close_window();
    QCoreApplication::quit();
  });

  main_window = make_window();
  main_window->set_ends_program(true);
  main_window->open_window();
  const int code = QApplication::exec();
  // As a shell reports a program that the signal ended, so a script can
  // tell; the process still ends normally, its exit handlers run.
  return ending_signal != 0 ? 128 + ending_signal : code;
}

}  // namespace runtime
