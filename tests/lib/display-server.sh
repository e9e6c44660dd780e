# SPDX-License-Identifier: MIT
# Sourced by the session scripts (xvfb-session.sh and the Wayland one,
# tests/wayland/sway-session.sh): a private folder for one display server
# and the test around it, with a runtime directory of the test's own, and
# the server's start and stop. Afterwards display_dir is the folder and
# XDG_RUNTIME_DIR the runtime directory in it.
. "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"

display_dir=$(mktemp -d)
export XDG_RUNTIME_DIR="$display_dir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# start_display_server LOG COMMAND...: the server in the background, its
# output in LOG; display_server_pid is its PID.
start_display_server() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 </dev/null &
    display_server_pid=$!
}

# Stops the server and removes the folder: on exit, or from a test's own
# clean-up. A server that has ended already, or ends with a status of its
# own, must not keep set -e from removing the folder.
stop_display_server() {
    kill "$display_server_pid" 2>/dev/null || true
    wait "$display_server_pid" 2>/dev/null || true
    rm -rf "$display_dir"
}
display_server_pid=
trap stop_display_server EXIT
