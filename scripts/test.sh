#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (the Xvfb ones too).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$top/build}
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
