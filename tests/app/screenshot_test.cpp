// The running window on a real X server (a private Xvfb), saved as a PNG
// into the build's artefact folder so that its look can be checked against
// the layout.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include "hfdemo/hfdemo_parts.h"
#include "main_window_fixture.h"

namespace {

using app_test::main_window;

// Distinct colours in a coarse sample: a window still being drawn is one
// flat colour.
int colours_in(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
  }
  return static_cast<int>(seen.size());
}

// What the X server shows of the window, once it shows what the window
// draws now (the server gets the window's pixels a little after a change).
QImage shot_of(QWidget& w) {
  const QImage drawn = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage shown;
  const bool current = QTest::qWaitFor(
      [&] {
        shown = w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return shown == drawn;
      },
      5000);
  EXPECT_TRUE(current) << "the screen never showed the window's current drawing";
  return shown;
}

void save(const QImage& image, const char* name) {
  QDir().mkpath(KORVANE_ARTIFACT_DIR);
  const QString path = QDir(KORVANE_ARTIFACT_DIR).filePath(QString::fromLatin1(name));
  EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// The whole program's window, its card pages included, page by page.
TEST_F(main_window, ScreenshotsOfEachPage) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  auto& w = open(two_ports, hfdemo::hfdemo_parts());
  w.mle_1.append_line("Success..  10:15:42");
  w.mle_1.append_line("Card Number:1A2B3C4D");
  w.mle_1.append_line("Card Data:00112233445566778899AABBCCDDEEFF");
  w.mle_1.append_line("");
  w.mle_1.scroll_to_line(w.mle_1.line_count());

  const QImage system_command = shot_of(w);
  EXPECT_EQ(system_command.size(), QSize(673, 509));
  EXPECT_GT(colours_in(system_command), 8) << "not a flat, undrawn window";
  save(system_command, "main-window.png");

  const char* names[] = {"main-window-tp_2.png", "main-window-tp_3.png"};
  for (int page = 2; page <= 3; ++page) {
    SCOPED_TRACE(page);
    test_support::click_tab(w.tab_1, page);
    ASSERT_EQ(w.tab_1.selected_tab(), page);
    const QImage shot = shot_of(w);
    EXPECT_NE(shot, system_command);
    save(shot, names[page - 2]);
  }
}

}  // namespace
