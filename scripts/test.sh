#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (the Xvfb ones too);
# then builds everything again with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset) and runs every test there,
# where any sanitizer report fails its test.  The first failure ends the
# script with an error; the output ends with CTest's summary of the last run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$top/build}
"$top/scripts/setup-deps.sh"

# Builds into the folder given (with the CMake options that follow) and
# runs every test there.
build_and_test() {
  local dir=$1
  shift
  KORVANE_BUILD_DIR=$dir "$top/scripts/build.sh" "$@"
  (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
}

build_and_test "$build"
build_and_test "${build%/}-asan" --preset asan
