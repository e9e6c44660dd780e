# SPDX-License-Identifier: MIT
# Sourced by the tests of the real program on X: starts a private Xvfb on
# a free display (chosen by the server itself through -displayfd) and stops
# it on exit or with stop_display_server (display-server.sh). It does not
# reset when its last client goes (-noreset): a test that starts the program
# again after it ended could otherwise start it while the server resets, and
# the program then finds no display (seen: "die X-Anzeige „:0“ ist nicht
# erreichbar" in the dark-desktop test's second start).
. "$(dirname "${BASH_SOURCE[0]}")/display-server.sh"

start_display_server "$display_dir/xvfb.log" \
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$display_dir/display"

if ! wait_for 10 test -s "$display_dir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$display_dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$display_dir/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
