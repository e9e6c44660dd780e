# SPDX-License-Identifier: MIT
# Sourced by the accessibility tests: a private Xvfb, session bus and
# accessibility bus (launcher and registry), everything stopped on exit.
# Afterwards DISPLAY and DBUS_SESSION_BUS_ADDRESS lead to them, and
# a11y_address holds the address of the accessibility bus. A script that
# has started a display of its own before (tests/wayland/sway-session.sh)
# keeps it instead of the Xvfb.
[ -n "${display_dir:-}" ] || . "$(dirname "${BASH_SOURCE[0]}")/../lib/xvfb-session.sh"

bus_dir=$(mktemp -d)
dbus_pid= launcher_pid= registry_pid=
# PIDs of processes a test starts in the session, stopped first.
session_clients=()

stop_atspi_session() {
    for pid in "${session_clients[@]}" $registry_pid $launcher_pid $dbus_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$bus_dir"
    stop_display_server
}
trap stop_atspi_session EXIT

# ended_cleanly PID WHAT: the session client PID, the program, ends within
# 10 s of WHAT with exit code 0. It leaves session_clients, so the clean-up
# signals no other process that might get its PID later.
ended_cleanly() {
    local pid=$1 after=$2 status=0 client kept=()
    timeout 10 tail --pid="$pid" -f /dev/null || { echo "the program did not end after $after"; return 1; }
    wait "$pid" || status=$?
    for client in "${session_clients[@]}"; do
        [ "$client" = "$pid" ] || kept+=("$client")
    done
    session_clients=("${kept[@]}")
    echo "exit code $status after $after"
    [ "$status" -eq 0 ]
}

# A private session bus, so nothing of a desktop around the test takes part.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus_dir/session" \
    --print-address=3 3>"$bus_dir/address" 2>"$bus_dir/dbus.log" &
dbus_pid=$!
wait_for 10 test -s "$bus_dir/address" || { echo "no session bus"; cat "$bus_dir/dbus.log"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus_dir/address")
# Qt connects with this variable set but then never registers its window:
# it must find the accessibility bus through the session bus.
unset AT_SPI_BUS_ADDRESS

# The launcher starts the accessibility bus and answers for org.a11y.Bus;
# it is asked for the address only once it owns that name.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>"$bus_dir/launcher.log" &
launcher_pid=$!
owns_a11y_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_for 10 owns_a11y_bus || { echo "the bus launcher did not come up"; cat "$bus_dir/launcher.log"; exit 1; }
a11y_address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/^ *string "\(.*\)"$/\1/p')
[ -n "$a11y_address" ] || { echo "no address of the accessibility bus"; exit 1; }

# The registry, which lists the applications on the bus.
AT_SPI_BUS_ADDRESS=$a11y_address /usr/libexec/at-spi2-registryd >"$bus_dir/registry.log" 2>&1 &
registry_pid=$!
has_registry() {
    dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q 'boolean true'
}
wait_for 10 has_registry || { echo "no registry on the accessibility bus"; cat "$bus_dir/registry.log"; exit 1; }

# Qt keeps its bridge off unless a screen reader runs or it is told so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
