#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program under its own Xvfb and uses it as a person would:
# waits for the window, steps a = 2, b = 5, c = 2 with real clicks on the
# steppers, solves, keeps a screenshot of the solved window, then closes it
# with Alt+C and expects exit code 0.
#   program-smoke.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"
here=$(dirname "$0")
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/solve-road.sh"

export LC_ALL=de_DE.UTF-8
"$program" &
pid=$!

window=$(find_window 20 "^$title\$") || true
[ -n "$window" ] || { echo "no window titled '$title'"; exit 1; }
xdotool windowfocus --sync "$window"

before=$(picture_sum "$window")
solve_two_five_two
wait_for_picture 20 "$window" "$before" || { echo "the window did not show the solve"; exit 1; }
import -window "$window" "$outdir/solved.png"

xdotool windowfocus --sync "$window" key --clearmodifiers alt+c
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "program did not end after Alt+C"; kill "$pid"; exit 1; }
wait "$pid" || status=$?
echo "exit code $status"
[ "$status" -eq 0 ]
