#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the Windows program under Wine and a
# private Xvfb: the window after the solve of 2x² + 5x + 2 = 0 at 96 dpi
# (100 %) and at 144 dpi (150 %), each in a Wine prefix of its own whose
# display setting is that dpi.
#   tools/screenshots-wine.sh [PROGRAM.exe] [OUTPUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build-windows/bin/quadratik.exe}
outdir=${2:-$top/docs}
mkdir -p "$outdir"
XVFB_SCREEN=1600x1200x24
. "$top/tests/lib/xvfb-session.sh"
. "$top/tests/lib/solve-road.sh"
. "$top/tests/lib/wine-environment.sh"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

prefixes=$(mktemp -d)
cleanup() { for prefix in "$prefixes"/*; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
            rm -rf "$prefixes"; stop_display_server; }
trap cleanup EXIT

# The designed click places scale with the window.
scaled_click() { xdotool mousemove --window "$window" $(($1 * dpi / 96)) $(($2 * dpi / 96)) click 1; }

for dpi in 96 144; do
    export WINEPREFIX=$prefixes/$dpi
    DISPLAY= "$top/tests/lib/prepare-wine-prefix.sh"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver --wait
    wine "$program" &
    pid=$!
    window=$(find_window 60 "^$title\$")
    click() { scaled_click "$@"; }
    solve_two_five_two
    sleep 1 # the last repaint of the window
    import -window "$window" "$outdir/screenshot-windows-${dpi}dpi.png"
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+c
    wait "$pid"
done
echo "written to $outdir"
