#!/usr/bin/env bash
# Builds and runs the benchmarks (exchange latency, idle poll loop, log appends,
# a flooded line, logged and typed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$top/build}
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
for b in bench_serial bench_link bench_log bench_flood; do
  echo "== $b"
  "$build/bin/$b"
done
# Wedge operation types what it reads: on a display of its own.
echo "== bench_flood --wedge"
"$top/tests/xvfb/run-under-xvfb.sh" "$build/bin/bench_flood" --wedge
