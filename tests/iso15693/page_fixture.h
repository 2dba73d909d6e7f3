// The ISO 15693 tests' window: hfdemo's whole window on the simulated
// reader with its tag (tests/support/hfdemo_window.h), opened, with the
// ISO 15693 page in front.
#pragma once

#include <QTest>
#include <chrono>

#include <gtest/gtest.h>

#include "hfdemo/iso15693/tp_3.h"
#include "tests/support/clicks.h"
#include "tests/support/hfdemo_window.h"
#include "tests/support/recorded_keys.h"

namespace iso_test {

using test_support::message;
using test_support::typed_text;

class iso_page : public test_support::hfdemo_window {
 protected:
  int front_page() const override { return 3; }

  void SetUp() override {
    hfdemo_window::SetUp();
    open_window();
    page = dynamic_cast<hfdemo::iso15693::tp_3*>(window->tp_3.get());
    ASSERT_NE(page, nullptr);
  }

  // The user turns to the System Command page.
  void change_page() {
    test_support::click_tab(window->tab_1, 1);
    ASSERT_EQ(window->tab_1.selected_tab(), 1);
  }

  hfdemo::iso15693::tp_3* page = nullptr;
};

}  // namespace iso_test
