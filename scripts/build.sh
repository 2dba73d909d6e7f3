#!/usr/bin/env bash
# Configures and builds into build/ (or $KORVANE_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$top/build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$top" -B "$build" -G Ninja -DKORVANE_WERROR=$werror "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
