// GoogleTest's main with a QApplication around the tests, on whatever
// platform the test's environment names (offscreen, or xcb under a private
// Xvfb).  Listing the tests needs no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
