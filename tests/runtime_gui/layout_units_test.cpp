#include "runtime/layout_units.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

struct conversion_case {
  const char* name;
  runtime::layout_rect units;
  QRect pixels;
};

TEST(LayoutUnits, ConvertEachValueAcrossAndDown) {
  // Each value is converted by itself and cut toward zero: 31 * 7 / 32 = 6.78 gives 6, and -33 * 7
  // / 32 = -7.2 gives -7, not -8.
  const conversion_case cases[] = {
      {"origin", {0, 0, 0, 0}, QRect(0, 0, 0, 0)},
      {"the main window", {0, 0, 3077, 2036}, QRect(0, 0, 673, 509)},
      {"the tab control", {1280, 0, 1755, 1920}, QRect(280, 0, 383, 480)},
      {"a unit short of a pixel truncates", {31, 3, 4, 7}, QRect(6, 0, 0, 1)},
      {"negative position truncates toward zero", {-33, -4, 32, 4}, QRect(-7, -1, 7, 1)},
      {"group box above its page", {18, -4, 1682, 960}, QRect(3, -1, 367, 240)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime::to_pixels(c.units), c.pixels);
  }
}

TEST(LayoutUnits, PixelsBackToUnitsRoundTripWholePixels) {
  // Going back to units must not cut: 1 pixel is 4.57 units, and 4 units would return as 0 pixels,
  // while 5 return as 1.
  for (const int px : {0, 1, 7, 100, 673}) {
    SCOPED_TRACE(px);
    EXPECT_EQ(runtime::x_to_pixels(runtime::x_from_pixels(px)), px);
    EXPECT_EQ(runtime::y_to_pixels(runtime::y_from_pixels(px)), px);
  }
}

}  // namespace
