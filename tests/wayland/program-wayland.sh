#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a Wayland desktop with no X server at all: a private
# headless sway (sway-session.sh), session bus and accessibility bus
# (atspi-session.sh), the program on the wayland platform. wayland-solve.py
# checks the windows the compositor shows while it solves over the AT-SPI
# bus and presses Schließen; a second start is ended by the compositor's
# close request, as its title bar's close button sends it. Both must end
# with exit code 0.
#   program-wayland.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"
rm -f "$outdir"/*.png
here=$(dirname "$0")
. "$here/sway-session.sh"
. "$here/../accessibility/atspi-session.sh"
export LC_ALL=de_DE.UTF-8

"$program" -platform wayland </dev/null &
program_pid=$!
session_clients+=("$program_pid")
# Debian's own interpreter: it has the GObject bindings that pyatspi needs.
AT_SPI_BUS_ADDRESS=$a11y_address /usr/bin/python3 "$here/wayland-solve.py" "$program_pid" "$outdir"
ended_cleanly "$program_pid" Schließen

"$program" -platform wayland </dev/null &
program_pid=$!
session_clients+=("$program_pid")
# A criterion that matches no window yet makes swaymsg fail.
wait_for 20 swaymsg "[pid=$program_pid] focus" || { echo "the program's window did not appear"; exit 1; }
swaymsg "[pid=$program_pid] kill" >/dev/null
ended_cleanly "$program_pid" "the compositor's close request"
