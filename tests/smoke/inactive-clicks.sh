#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every click on an enabled button clicks, also when the program's window is
# not the active one: real X button presses and releases (held 100 ms, or
# at once) on Lösen after switching to another program, and on Wiederholen
# after the message box was closed, which leaves the window inactive when
# no window manager hands the activation back. Enter after a solve must
# still click nothing.
#   inactive-clicks.sh PROGRAM [--window-manager]
set -euo pipefail
program=$1
with_wm=${2:-}
here=$(dirname "$0")
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/solve-road.sh"
export LC_ALL=de_DE.UTF-8

if [ "$with_wm" = --window-manager ]; then
    # openbox runs its start-up command once it manages windows; a window
    # mapped earlier, while it only owns the screen, can stay unmapped.
    openbox --sm-disable --startup "touch $display_dir/wm-ready" >/dev/null 2>&1 &
    wm_pid=$!
    trap 'kill "$wm_pid" 2>/dev/null; stop_display_server' EXIT
    wait_for 20 test -e "$display_dir/wm-ready"
fi


# Another program's window to switch to.
xev -geometry 200x100+900+700 -name elsewhere >/dev/null 2>&1 &
other_pid=$!
other=$(find_window 20 "^elsewhere\$") \
    || { echo "the other program's window did not appear"; exit 1; }

"$program" &
pid=$!
window=$(find_window 20 "^$title\$") \
    || { echo "the program's window did not appear"; exit 1; }
finish() {
    kill "$pid" "$other_pid" 2>/dev/null || true
}
trap 'finish; [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null; stop_display_server' EXIT

# The Wiederholen button's client-area point; the Lösen button's rectangle.
repeat=(232 356)
solve_button=129x25+24+344

switch_away() {
    if [ -n "${wm_pid:-}" ]; then
        xdotool windowactivate --sync "$other"
    else
        xdotool windowfocus --sync "$other"
    fi
    # Someone who switches away stays there longer than the 100 ms after
    # which the toolkit on X11 hands on the activation the window has lost;
    # a press before that would still meet an active window.
    sleep 0.6
}

# press POINT HOLD: a real press and release of the left button; HOLD is
# "0.1" for a 100 ms press or "0" for one at once.
press() {
    xdotool mousemove --window "$window" "$1" "$2"
    if [ "$3" = 0 ]; then
        xdotool click 1
    else
        xdotool mousedown 1 sleep "$3" mouseup 1
    fi
}

box_shown() { xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1; }
box_gone() { [ -z "$(box_shown)" ]; }

# Lösen shows its green check mark while enabled, the grey outline while
# disabled.
solve_enabled() {
    local green
    green=$(import -window "$window" -crop "$solve_button" -depth 8 txt:- \
        | awk -F'[(),]' 'NR > 1 && $4 > $3 + 60 && $4 > $5 + 60 { n++ } END { print n + 0 }')
    [ "$green" -gt 10 ]
}

# Enter after a solve clicks nothing, also when the solve was an instant
# click on the inactive window while Lösen still had the focus it has at
# start: neither a second solve nor a reset.
xdotool windowfocus --sync "$window"
switch_away
press "${solve[@]}" 0
enter_clicked=0
if wait_for 10 box_shown; then
    xdotool windowfocus --sync "$(box_shown)" key Return
    wait_for 10 box_gone
    xdotool windowfocus --sync "$window" key Return
    sleep 1 # a wrongly clicked button would act at once
    if solve_enabled || [ -n "$(box_shown)" ]; then
        echo "Enter after the solve clicked a button"
        enter_clicked=1
    fi
else
    echo "the instant click on Lösen at start was lost"
    enter_clicked=1
    xdotool windowfocus --sync "$window" key Return
    wait_for 10 box_shown
    xdotool windowfocus --sync "$(box_shown)" key Return
    wait_for 10 box_gone
fi
# Back to the input state by keyboard.
xdotool windowfocus --sync "$window" key --clearmodifiers alt+w
wait_for 10 solve_enabled

lost=0
rounds=0
for hold in 0.1 0 0.1 0 0.1; do
    rounds=$((rounds + 1))
    # Lösen after switching to another program.
    switch_away
    press "${solve[@]}" "$hold"
    if ! wait_for 10 box_shown; then
        echo "round $rounds: Lösen (held $hold s) after switching away: click lost"
        lost=$((lost + 1))
        # Leave the round in a known state: solve by keyboard.
        xdotool windowfocus --sync "$window" key Return
        wait_for 10 box_shown
    fi
    box=$(box_shown)
    xdotool windowfocus --sync "$box" key Return
    wait_for 10 box_gone

    # Wiederholen on the window the box left behind.
    press "${repeat[@]}" "$hold"
    if ! wait_for 10 solve_enabled; then
        echo "round $rounds: Wiederholen (held $hold s) after the message box: click lost"
        lost=$((lost + 1))
        xdotool windowfocus --sync "$window" key --clearmodifiers alt+w
        wait_for 10 solve_enabled
    fi
done

echo "$lost of $((2 * rounds)) clicks lost"
[ "$lost" -eq 0 ] && [ "$enter_clicked" -eq 0 ]
