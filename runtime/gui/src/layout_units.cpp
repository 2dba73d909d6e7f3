#include "runtime/layout_units.h"

#include <QRect>

namespace runtime {

int x_to_pixels(int x_units) { return x_units * 7 / 32; }
int y_to_pixels(int y_units) { return y_units / 4; }

QRect to_pixels(const layout_rect& units) {
  return QRect(x_to_pixels(units.x), y_to_pixels(units.y), x_to_pixels(units.width),
               y_to_pixels(units.height));
}

// The fewest units that convert back to the same pixels.
int x_from_pixels(int x_pixels) { return (x_pixels * 32 + (x_pixels < 0 ? -6 : 6)) / 7; }
int y_from_pixels(int y_pixels) { return y_pixels * 4; }

}  // namespace runtime
