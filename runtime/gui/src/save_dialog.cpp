#include "runtime/save_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <fstream>

namespace runtime {
namespace {

std::function<std::string()>& answer() {
  static std::function<std::string()> a;
  return a;
}

}  // namespace

void install_save_dialog_answer(std::function<std::string()> a) { answer() = std::move(a); }

std::string save_file_dialog() {
  if (answer()) return answer()();
  const QString path =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                   QStringLiteral("Text Files (*.txt);;All Files (*)"));
  return path.toLocal8Bit().toStdString();
}

int save_as_text(const std::string& text) {
  const std::string path = save_file_dialog();
  if (path.empty()) return -1;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return file ? 1 : -1;
}

}  // namespace runtime
