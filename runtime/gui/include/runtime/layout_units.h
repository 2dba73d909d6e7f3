// The runtime's layout units.  Every position and size of a window or
// control is given in them; at 96 dpi a unit is 7/32 of a pixel across and
// a quarter of a pixel down (Qt scales the pixels for high-dpi screens).
#pragma once

class QRect;

namespace runtime {

struct layout_rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The one conversion: each value converts on its own and truncates toward
// zero, so a control at y -4 sits one pixel above its parent's edge.
int x_to_pixels(int x_units);
int y_to_pixels(int y_units);
QRect to_pixels(const layout_rect& units);

// Back to units, for the events that report sizes (resize).
int x_from_pixels(int x_pixels);
int y_from_pixels(int y_pixels);

}  // namespace runtime
