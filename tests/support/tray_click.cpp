/*
 * Finds the window of Qt's tray icon, polls until the tray host has embedded it, and then has
 * xdotool click inside it. The icon window is looked up afresh on each poll, so one that appears
 * late is still found.
 */
#include "tests/support/tray_click.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tools/key-recorder/key_recorder.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace test_support {

QWidget* tray_icon_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (std::string(w->metaObject()->className()) == "QSystemTrayIconSys" && w->isVisible())
      return w;
  return nullptr;
}

bool embedded(Display* display, unsigned long window) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  if (children) XFree(children);
  // A window that no host has taken is a child of the root window, so any other parent counts as
  // embedding.
  return parent != 0 && parent != root;
}

void click_tray_icon(Display* display) {
  QWidget* icon_window = nullptr;
  ASSERT_TRUE(key_recorder::recorder_window::wait_until([&] {
    icon_window = tray_icon_window();
    return icon_window && embedded(display, icon_window->winId());
  })) << "the icon never reached the tray";
  const std::string click =
      "xdotool mousemove --window " + std::to_string(icon_window->winId()) + " 5 5 click 1";
  ASSERT_EQ(std::system(click.c_str()), 0) << click;
}

}  // namespace test_support
