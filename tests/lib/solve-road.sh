# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real program: real X clicks at the
# screen places of the window's controls. Needs $window, the program's
# window id. Brings the windows' titles (program-window.sh) along.
. "$(dirname "${BASH_SOURCE[0]}")/program-window.sh"

# Points in the window's client area: the up halves of the steppers for a,
# b and c, and the middle of "Lösen".
up_a=(32 94)
up_b=(152 94)
up_c=(280 94)
solve=(88 356)

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Steps to a = 2, b = 5, c = 2 (b and c first, as the window's hint asks)
# and presses "Lösen". X queues the clicks until the program reads them,
# however slowly it runs.
solve_two_five_two() {
    local _
    for _ in 1 2 3 4; do click "${up_b[@]}"; done
    click "${up_c[@]}"
    click "${up_a[@]}"
    click "${solve[@]}"
}
