// key-recorder: a focused window that prints what it is typed, one line per
// key press: the Qt key number and the text, bytes outside printable ASCII
// written as \xNN.
#include "key_recorder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  key_recorder::recorder_window window;
  QObject::connect(&window, &key_recorder::recorder_window::typed,
                   [](const QString& text, int key) {
                     std::printf("%d ", key);
                     for (const unsigned char c : text.toStdString()) {
                       if (c >= 0x20 && c < 0x7f && c != '\\')
                         std::putchar(c);
                       else
                         std::printf("\\x%02x", c);
                     }
                     std::putchar('\n');
                     std::fflush(stdout);
                   });
  if (!window.take_focus()) std::fprintf(stderr, "key-recorder: could not take the focus\n");
  return app.exec();
}
