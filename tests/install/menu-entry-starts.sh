#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program the way the menu does, from the installed entry's Exec
# line with the prefix's bin first on PATH, under a private Xvfb. Expects the
# installed program's window with its title, and a WM_CLASS equal to the
# entry's StartupWMClass, by which X11 desktops tie the window to the entry.
#   menu-entry-starts.sh PREFIX APP_ID XVFB_SESSION_SCRIPT
set -euo pipefail
prefix=$1 id=$2
. "$3"
. "$(dirname "$0")/../lib/program-window.sh"
desktop=$prefix/share/applications/$id.desktop
entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_line=$(entry Exec)
wm_class=$(entry StartupWMClass)

cd /
# The Exec line carries no field codes, so plain word splitting runs it.
# shellcheck disable=SC2086
PATH="$prefix/bin:$PATH" $exec_line &
pid=$!
# Every step may fail here without skipping the next: a surviving Xvfb would
# keep the test's output open and hang it.
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; stop_display_server' EXIT

window=$(find_window 20 "^$title\$") || true
[ -n "$window" ] || { echo "FAIL: no window titled '$title' after Exec=$exec_line"; exit 1; }

window_pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')
started=$(readlink -f "/proc/$window_pid/exe")
[ "$started" = "$(readlink -f "$prefix/bin/quadratik")" ] ||
    { echo "FAIL: the window belongs to $started, not to the installed program"; exit 1; }

class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] ||
    { echo "FAIL: window class '$class', the entry says StartupWMClass=$wm_class"; exit 1; }
echo "Exec=$exec_line opened '$title' from $started, class $class"
