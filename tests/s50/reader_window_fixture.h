// The S50/S70 tests' window: hfdemo's whole window on the simulated reader
// (tests/support/hfdemo_window.h), with the S50/S70 page in front.
#pragma once

#include <QTest>
#include <chrono>

#include "hfdemo/s50/tp_2.h"
#include "hfdemo/s50/uo_time_zd.h"
#include "tests/support/clicks.h"
#include "tests/support/dropdown_choice.h"
#include "tests/support/hfdemo_window.h"

namespace s50_test {

using namespace std::chrono_literals;

using test_support::choose;
using test_support::click;
using test_support::message;

inline const message command_failure{"Error", "Command FAILURE...."};

class reader_window : public test_support::hfdemo_window {
 protected:
  int front_page() const override { return 2; }

  hfdemo::s50::tp_2& page() { return s50(); }
};

}  // namespace s50_test
