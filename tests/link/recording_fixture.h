// Tests that run the link against the recording serial library.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/recording_library.h"
#include "tests/support/serial_library.h"

namespace link_test {

using test_support::recorded_calls;

class recording_library : public testing::Test {
 protected:
  void SetUp() override { test_support::use_recording_library(RECORDING_API232_PATH); }
  void TearDown() override { test_support::restore_serial_library(); }
};

}  // namespace link_test
