# SPDX-License-Identifier: MIT
# Sourced after atspi-session.sh by the tests that listen to a real screen
# reader: a small window manager, speech-dispatcher speaking into its log
# through the "dummy" module, and Orca with settings of its own, in a PID
# namespace of its own. Afterwards orca_dir is the folder of their logs,
# speech_log the log that holds Orca's utterances and SPEECHD_ADDRESS leads
# to the speech server. Everything started here is stopped by its PID on
# exit; fail MESSAGE prints the logs' last lines and exits.

for tool in orca speech-dispatcher openbox xdotool unshare; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool is missing: make deps installs it" >&2; exit 1; }
done

orca_dir=$(mktemp -d)
orca_pid=
# unshare ignores SIGTERM while it waits for Orca; SIGKILL ends it, and
# through --kill-child Orca with it. Then the session's own clean-up stops
# everything listed in session_clients.
cleanup_orca() {
    if [ -n "$orca_pid" ]; then
        kill -KILL "$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    stop_atspi_session
    rm -rf "$orca_dir"
}
trap cleanup_orca EXIT

fail() {
    echo "FAIL $*" >&2
    for log in "$orca_dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log"), last lines:" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}

# The window manager gives the program's window the keyboard focus, as a
# desktop would; without one no window is ever active.
# openbox runs its start-up command once it manages windows; a window mapped
# earlier, while it only owns the screen, can stay unmapped.
openbox --sm-disable --startup "touch $orca_dir/wm-ready" >"$orca_dir/openbox.log" 2>&1 &
session_clients+=("$!")
wait_for 20 test -e "$orca_dir/wm-ready" || fail "openbox did not come up"

# speech-dispatcher with Debian's own configuration, as a user has it, its
# symbol rules included (they turn "=" into "gleich" and a minus before a
# digit into "Minus", each at its punctuation level), changed only where a
# machine without sound needs it: every message in the log, which then
# holds both the text Orca sends and the text the synthesizer is handed
# after the symbol rules, and the "dummy" module, which loads only with
# libao as the audio method and plays nothing audible here. With
# speech_symbols=off set before this is sourced, the symbol rules are off,
# as in a configuration without them: the synthesizer gets Orca's text.
speech_dir=$orca_dir/speech
cp -r /etc/speech-dispatcher "$speech_dir"
sed -i -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$orca_dir\"|" "$speech_dir/speechd.conf"
cat >>"$speech_dir/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LanguageDefaultModule "de" "dummy"
DefaultLanguage "de"
CONF
[ "${speech_symbols:-on}" = on ] || sed -i 's/^SymbolsPreproc .*/SymbolsPreproc "no"/' "$speech_dir/speechd.conf"
export SPEECHD_ADDRESS="unix_socket:$orca_dir/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$speech_dir" \
    --communication-method unix_socket --socket-path "$orca_dir/speechd.sock" \
    --pid-file "$orca_dir/speechd.pid" >"$orca_dir/speechd-stdout.log" 2>&1 &
session_clients+=("$!")
wait_for 10 test -S "$orca_dir/speechd.sock" || fail "speech-dispatcher did not open its socket"
speech_log=$orca_dir/speech-dispatcher.log

# "orca --replace" ends every other Orca of the user, so it runs in a PID
# namespace of its own where it sees no other; --kill-child ends it with
# unshare. Where a PID namespace needs a user namespace too (no root, or a
# container without the right to make one), that maps the user to itself,
# so the buses still know it.
namespace=(--pid --fork --mount-proc --kill-child)
if ! unshare "${namespace[@]}" true 2>/dev/null; then
    namespace+=(--map-current-user)
    unshare "${namespace[@]}" true 2>"$orca_dir/unshare.log" ||
        fail "no PID namespace for Orca here (unshare: $(cat "$orca_dir/unshare.log"))"
fi
mkdir -p "$orca_dir/settings"
# A test may hand Orca settings of its own (orca_settings, a user-settings.conf).
[ -z "${orca_settings:-}" ] || cp "$orca_settings" "$orca_dir/settings/user-settings.conf"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 unshare "${namespace[@]}" \
    orca --replace --user-prefs "$orca_dir/settings" >"$orca_dir/orca.log" 2>&1 </dev/null &
orca_pid=$!
# Orca greets when it has started; without that greeting in the log it
# cannot be made to speak here, and the test has nothing to listen to.
orca_spoke() { grep -q 'Queueing message' "$speech_log"; }
wait_for 60 orca_spoke || fail "Orca said nothing within 60 s: no speech from Orca through speech-dispatcher on this machine"
