// A real click on the tray icon under X11, through a tray host that embeds
// icons (trayer, started by tests/xvfb/run-under-xvfb.sh --tray).  The
// header leaves Xlib out: its macros clash with Qt's names.
#pragma once

class QWidget;
typedef struct _XDisplay Display;

namespace test_support {

// The window in which Qt draws a tray icon for an XEmbed tray host; null
// while no icon shows.
QWidget* tray_icon_window();

// Whether the tray host has taken the window into its own.
bool embedded(Display* display, unsigned long window);

// Waits until the tray host shows the icon, then clicks it with xdotool.
// Fails the test (fatally: wrap it in ASSERT_NO_FATAL_FAILURE) when the
// icon never reaches the tray or the click cannot be made.
void click_tray_icon(Display* display);

}  // namespace test_support
