# SPDX-License-Identifier: MIT
# Sourced by the Wayland tests: starts a private headless sway, a Wayland
# desktop with no X server, no input devices and one 1280 x 1024 output,
# and stops it on exit or with stop_display_server (display-server.sh).
# Afterwards WAYLAND_DISPLAY leads to it (an absolute path) and SWAYSOCK
# to its control socket.
. "$(dirname "${BASH_SOURCE[0]}")/../lib/display-server.sh"

# The output sway draws on, as the tests expect it.
sway_output_size=1280x1024

# sway refuses to run as root. Under root, as in CI, it runs as nobody in a
# folder of its own, which the test's root processes reach all the same.
compositor_dir=$display_dir/compositor
mkdir -m 0700 "$compositor_dir"
as_compositor_user=()
if [ "$(id -u)" = 0 ]; then
    chmod 0711 "$display_dir"
    chown nobody:nogroup "$compositor_dir"
    as_compositor_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# A stacking desktop as most users have one: every window floats, and sway
# opens it in the middle of the output. Nothing of X.
cat >"$display_dir/sway.config" <<EOF
xwayland disable
output HEADLESS-1 resolution $sway_output_size position 0 0 scale 1
for_window [app_id=".*"] floating enable
EOF
chmod 0644 "$display_dir/sway.config"

# The headless backend with the software renderer needs no GPU, seat or
# input device.
start_display_server "$display_dir/sway.log" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK WLR_BACKENDS=headless WLR_RENDERER=pixman \
    XDG_RUNTIME_DIR="$compositor_dir" HOME="$compositor_dir" \
    "${as_compositor_user[@]}" sway --config "$display_dir/sway.config"

# The socket in sway's folder whose name matches the pattern.
compositor_socket() {
    local socket
    for socket in "$compositor_dir"/$1; do
        [ -S "$socket" ] && echo "$socket" && return 0
    done
    return 1
}
# Ready once its control socket answers with the output switched on; a
# sway that has ended never will be.
output_active() {
    local socket
    socket=$(compositor_socket 'sway-ipc.*.sock') &&
        SWAYSOCK=$socket swaymsg -t get_outputs --raw | grep -Eq '"active": ?true'
}
active_or_ended() { output_active || ! kill -0 "$display_server_pid" 2>/dev/null; }
if ! wait_for 20 active_or_ended || ! output_active || ! WAYLAND_DISPLAY=$(compositor_socket 'wayland-*'); then
    echo "sway did not start:" >&2
    cat "$display_dir/sway.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY SWAYSOCK=$(compositor_socket 'sway-ipc.*.sock')
unset DISPLAY QT_QPA_PLATFORM
