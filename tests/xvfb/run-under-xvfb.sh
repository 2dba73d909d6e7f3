#!/usr/bin/env bash
# Runs a command against a private X server of its own and returns the
# command's exit status.
#
#   run-under-xvfb.sh [--tray] CMD [ARGS...]
#
# Xvfb picks a free display itself (-displayfd), so any number of these can
# run side by side.  It runs with -noreset: a layout loaded with setxkbmap
# then holds while clients come and go.  With --tray (or KORVANE_TRAY=1) a
# tray host (trayer) is started as well and waited for.  The command gets a
# session of its own: DISPLAY, an XDG_RUNTIME_DIR, and no session bus, so
# that Qt shows tray icons in that tray host and not on the caller's desktop.
# Everything started here is stopped when the command ends or the script is
# killed.
set -u

tray=${KORVANE_TRAY:-0}
if [ "${1:-}" = "--tray" ]; then
  tray=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--tray] CMD [ARGS...]" >&2
  exit 2
fi

# Long enough for a loaded CI machine running tests in parallel.
ready_deadline_s=20

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-run.XXXXXX") || exit 1
chmod 700 "$work"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Waits until the command given succeeds, polling, for at most the deadline.
wait_for() {
  local what=$1
  shift
  local end=$((SECONDS + ready_deadline_s))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "run-under-xvfb: $what did not come up" >&2
      [ -s "$work/xvfb.log" ] && cat "$work/xvfb.log" >&2
      return 1
    fi
    sleep 0.05
  done
}

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
# Xvfb writes the display number once it accepts connections.
wait_for "Xvfb" grep -q '^[0-9]' "$work/display" || exit 1
export DISPLAY=":$(head -n1 "$work/display")"
wait_for "display $DISPLAY" xdpyinfo || exit 1

unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY XAUTHORITY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$tray" = 1 ]; then
  trayer --edge top --align right --widthtype request --height 24 \
    --SetDockType true --transparent false >"$work/trayer.log" 2>&1 &
  pids+=($!)
  # trayer names its panel window once it has taken the tray selection.
  wait_for "trayer" xdotool search --name '^panel$' || exit 1
fi

"$@"
status=$?
exit "$status"
