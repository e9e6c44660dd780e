#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A scale factor (QT_SCALE_FACTOR) that gives no usable window is ignored
# with one German line on stderr that names it, and the window appears as
# designed, at its designed size; a usable one scales the window. Without
# the check, 0 and 0.0001 showed no window at all and waited for ever, -1
# mapped a window of 65,376 pixels and 100 took gigabytes. The designed
# size is the window's own, as it appears without a factor.
#   scale-factor.sh PROGRAM
set -uo pipefail
program=$1
here=$(dirname "$0")
XVFB_SCREEN=1280x1024x24
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/program-window.sh"
export LC_ALL=de_DE.UTF-8
failures=0

# window_size [VAR=VALUE ...]: starts the program with the settings, prints
# its window's size (WIDTHxHEIGHT) and ends it; stderr goes to errors.
errors=$display_dir/errors
window_size() {
    env "$@" "$program" 2>"$errors" &
    local pid=$! window size=none
    if window=$(find_window 20 "^$title\$"); then
        size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "$size"
}

designed=$(window_size)
[ "$designed" != none ] || { echo "FAIL no window without a scale factor"; cat "$errors"; exit 1; }
[ ! -s "$errors" ] || { echo "FAIL lines on stderr without a scale factor:"; cat "$errors"; exit 1; }
echo "ok   the designed size: $designed"

# expect FACTOR SIZE LINES: the window's size and how many lines on stderr.
expect() {
    local factor=$1 expected=$2 lines=$3 size problem=""
    size=$(window_size QT_SCALE_FACTOR="$factor")
    [ "$size" = "$expected" ] || problem="the window is $size, expected $expected"
    [ "$(wc -l <"$errors")" -eq "$lines" ] || problem="${problem:+$problem; }not $lines lines on stderr"
    if [ "$lines" -eq 1 ] && ! grep -q "^quadratik: QT_SCALE_FACTOR „$factor“" "$errors"; then
        problem="${problem:+$problem; }the line does not name the factor"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL QT_SCALE_FACTOR=$factor: $problem"; sed 's/^/    /' "$errors"; failures=$((failures + 1))
    else
        echo "ok   QT_SCALE_FACTOR=$factor: $size $(cat "$errors")"
    fi
}

for factor in 0 -1 0.0001 100; do
    expect "$factor" "$designed" 1
done
width=${designed%x*} height=${designed#*x}
expect 1.5 "$((width * 3 / 2))x$((height * 3 / 2))" 0
[ "$failures" -eq 0 ]
