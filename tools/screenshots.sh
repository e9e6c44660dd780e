#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the real program under a private Xvfb:
# the start window, the window after the solve of 2x² + 5x + 2 = 0, and the
# start window at a scale factor of 2.
#   tools/screenshots.sh [PROGRAM] [OUTPUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/app/quadratik}
outdir=${2:-$top/docs}
mkdir -p "$outdir"
# Room for the window at twice its size too.
XVFB_SCREEN=2400x1600x24
. "$top/tests/lib/xvfb-session.sh"
. "$top/tests/lib/solve-road.sh"
export LC_ALL=de_DE.UTF-8

# Starts the program, runs the given function with $window set, and closes
# the program again with Alt+C.
with_program() {
    "$program" &
    local pid=$!
    window=$(find_window 20 "^$title\$")
    xdotool windowfocus --sync "$window"
    "$@"
    xdotool key --clearmodifiers alt+c
    wait "$pid"
}

snap() {
    sleep 0.5 # the last repaint of the window
    import -window "$window" "$1"
}

start_window() { snap "$outdir/screenshot.png"; }

solved_window() {
    solve_two_five_two
    snap "$outdir/screenshot-solved.png"
}

large_start_window() { snap "$outdir/screenshot@2x.png"; }

with_program start_window
with_program solved_window
QT_SCALE_FACTOR=2 with_program large_start_window
echo "written to $outdir"
