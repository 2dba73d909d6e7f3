#!/usr/bin/env bash
# Sets up what is missing, builds, and starts a program from the build tree
# (bin/ holds the program, libapi232.so and the data files, as installed).
#
#   scripts/run.sh [hfdemo|trpdemo] [--simulated]
#
# --simulated starts a simulated reader of the program's family on a
# pseudo-terminal and lists it as COM1, for trying the program without a
# reader.  Without it the program lists the serial ports of this machine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$top/build}
program=hfdemo
simulated=0
for arg in "$@"; do
  case "$arg" in
    hfdemo|trpdemo) program=$arg ;;
    --simulated) simulated=1 ;;
    *) echo "usage: scripts/run.sh [hfdemo|trpdemo] [--simulated]" >&2; exit 2 ;;
  esac
done

"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
bin=$build/bin

if [ "$simulated" = 1 ]; then
  family=hf
  [ "$program" = trpdemo ] && family=trp
  log=$(mktemp)
  # The simulator reads its commands (a card put on or taken off, a scan)
  # from this terminal and names the port it serves on its first line.
  keep=
  [ -t 0 ] || keep=--keep-running
  "$bin/reader-sim" "$family" $keep 0<&0 >"$log" 2>&1 &
  sim_pid=$!
  trap 'kill $sim_pid $tail_pid 2>/dev/null; rm -f "$log"' EXIT
  tail_pid=
  for _ in $(seq 100); do
    grep -q '/dev/pts/' "$log" && break
    sleep 0.1
  done
  device=$(grep -o '/dev/pts/[0-9]*' "$log" | head -n 1)
  if [ -z "$device" ]; then
    cat "$log" >&2
    echo "The simulated reader did not start." >&2
    exit 1
  fi
  tail -n +1 -f "$log" &
  tail_pid=$!
  export API232_PORTS="COM1=$device"
fi

# The programs play Beep.wav and load their icons from the folder they run in.
cd "$bin"
"./$program"
