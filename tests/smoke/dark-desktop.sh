#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under its own Xvfb, once on a plain desktop and once on a
# KDE desktop with a dark colour scheme: the window at start, the solved
# window and the message box must come out pixel for pixel the same.
#   dark-desktop.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"
here=$(dirname "$0")
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/solve-road.sh"
export LC_ALL=de_DE.UTF-8


# shots PREFIX: starts the program, keeps the start window, the message box
# of a = b = c = 1 and the window solved for a = 2, b = 5, c = 2.
shots() {
    local prefix=$1
    # The pointer where a fresh server has it, in the screen's middle, not
    # over the button the previous start's last click left it on.
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    xdotool mousemove "$((width / 2))" "$((height / 2))"
    "$program" &
    local pid=$!
    window=$(find_window 20 "^$title\$")
    xdotool windowfocus --sync "$window"
    wait_for_picture 20 "$window" || { echo "$prefix: the window stays blank"; exit 1; }
    import -window "$window" "$outdir/$prefix-start.png"

    xdotool mousemove --window "$window" "${solve[@]}" click 1
    local box
    box=$(find_window 20 "^$box_title\$")
    wait_for_picture 20 "$box" || { echo "$prefix: the message box stays blank"; exit 1; }
    import -window "$box" "$outdir/$prefix-box.png"
    xdotool windowfocus --sync "$box" key Return
    timeout 10 bash -c "while xdotool search --onlyvisible --name '^$box_title\$' >/dev/null; do sleep 0.1; done"

    xdotool windowfocus --sync "$window" key --clearmodifiers alt+w
    local before
    before=$(picture_sum "$window")
    solve_two_five_two
    wait_for_picture 20 "$window" "$before" || { echo "$prefix: the window did not show the solve"; exit 1; }
    import -window "$window" "$outdir/$prefix-solved.png"
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+c
    wait "$pid"
}

shots light

kde_config=$(mktemp -d)
trap 'rm -rf "$kde_config"; stop_display_server' EXIT
cp "$here/dark-kdeglobals" "$kde_config/kdeglobals"
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$kde_config shots dark

failed=0
for picture in start box solved; do
    difference=$(compare -metric AE "$outdir/light-$picture.png" "$outdir/dark-$picture.png" null: 2>&1 || true)
    if [ "$difference" = 0 ]; then
        echo "ok   $picture: the same under the dark scheme"
    else
        echo "FAIL $picture: $difference pixels differ under the dark scheme"
        failed=1
    fi
done
exit "$failed"
