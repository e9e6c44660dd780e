# SPDX-License-Identifier: MIT
# Sourced by the smoke tests: starts a private Xvfb on a free display
# (chosen by the server itself through -displayfd) and stops it on exit.
# stop_display names the function that stops it, for scripts that run on
# either this display or another one (atspi-session.sh).
. "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"

xvfb_dir=$(mktemp -d)
export XDG_RUNTIME_DIR="$xvfb_dir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/xvfb.log" &
xvfb_pid=$!

stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    rm -rf "$xvfb_dir"
}
trap stop_xvfb EXIT
stop_display=stop_xvfb

if ! wait_for 10 test -s "$xvfb_dir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$xvfb_dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$xvfb_dir/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
