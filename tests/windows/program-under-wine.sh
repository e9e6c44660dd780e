#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real quadratik.exe under Wine and a private Xvfb, used from outside as
# a person would, with real X clicks at the designed places of the steppers
# and buttons. The numbers are read off the window's pixels by OCR
# (tesseract), so a wrong digit or decimal mark fails.
#   program-under-wine.sh PROGRAM.exe OUTPUT_DIR LOCALE DECIMAL_MARK CLOSE
# LOCALE is the Unix locale Wine takes the user's regional settings from;
# DECIMAL_MARK is the mark the results must show with it. CLOSE is how the
# program is ended: "button" (Schließen) or "alt-c" (Alt+C). The German run
# also starts over with Wiederholen and brings up the message box of a
# negative discriminant. WINEPREFIX names a prepared prefix
# (prepare-wine-prefix.sh), of which the test runs on a copy.
set -euo pipefail
program=$1
outdir=$2
locale=$3
mark=$4
close=$5
mkdir -p "$outdir"
here=$(dirname "$0")
. "$here/../smoke/xvfb-session.sh"
. "$here/../smoke/solve-road.sh"
. "$here/private-prefix.sh"

# Client-area places of the other two buttons, and of the results x1 and x2
# (left edge, top edge, width and height of the label that grows to the
# right with its text).
repeat=(232 356)
close_button=(376 356)
x1_area=(532 134 120 26)
x2_area=(532 174 120 26)

export LANG=$locale LC_ALL=$locale
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine "$program" &
pid=$!
stop_program() { kill "$pid" 2>/dev/null || true; stop_private_prefix; stop_display_server; }
trap stop_program EXIT

# A first start in a prefix is slow: Wine builds its font cache.
readonly WINDOW_SECONDS=180
window=$(timeout "$WINDOW_SECONDS" xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) || true
[ -n "$window" ] || { echo "no window titled '$title' within $WINDOW_SECONDS s"; exit 1; }
echo "window $window: $(xdotool getwindowgeometry "$window" | tail -n +2 | tr -s ' \n' ' ')"

# How long a result may take to show after the click that asks for it.
readonly RESULT_SECONDS=20

# read_area NAME X Y W H: the text the window shows there, by OCR of the
# area scaled up four times, restricted to the characters of a number.
read_area() {
    local name=$1 x=$2 y=$3 w=$4 h=$5
    import -window "$window" -crop "${w}x${h}+${x}+${y}" +repage "$outdir/$name.png"
    convert "$outdir/$name.png" -colorspace gray -filter point -resize 400% \
        -bordercolor white -border 20 "$outdir/$name-large.png"
    tesseract "$outdir/$name-large.png" stdout --psm 7 \
        -c tessedit_char_whitelist='-0123456789,.?' 2>/dev/null | tr -d ' \n'
}

# shows NAME AREA... TEXT: true once the area reads TEXT.
shows() {
    local name=$1 text=${*: -1}
    [ "$(read_area "$@")" = "$text" ] 2>/dev/null
}
expect() {
    local name=$1 text=${*: -1} area=("${@:2:4}")
    if ! wait_for "$RESULT_SECONDS" shows "$name" "${area[@]}" "$text"; then
        echo "$name reads '$(read_area "$name" "${area[@]}")', expected '$text'"
        import -window "$window" "$outdir/failure.png"
        exit 1
    fi
    echo "$name reads '$text'"
}

solve_two_five_two
expect x1 "${x1_area[@]}" "-0${mark}50"
expect x2 "${x2_area[@]}" "-2${mark}00"
import -window "$window" "$outdir/solved.png"

if [ "$close" = button ]; then
    # Wiederholen: the results go back to "?".
    click "${repeat[@]}"
    expect x1-again "${x1_area[@]}" "?"
    # 1, 1, 1 is where the program starts over: Lösen finds a negative
    # discriminant and says so in a message box of its own.
    click "${solve[@]}"
    box_shown() { xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1; }
    wait_for "$RESULT_SECONDS" box_shown >/dev/null || { echo "no message box titled '$box_title'"; exit 1; }
    box=$(box_shown)
    import -window "$box" "$outdir/message-box.png"
    # Its one button, OK, sits at its bottom right, 80 by 24 pixels and 10
    # from either edge: the click goes to its middle.
    read -r box_width box_height < <(xdotool getwindowgeometry --shell "$box" \
        | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
    xdotool mousemove --window "$box" $((box_width - 50)) $((box_height - 22)) click 1
    box_gone() { [ -z "$(box_shown)" ]; }
    wait_for "$RESULT_SECONDS" box_gone || { echo "the message box stayed after a click on its button"; exit 1; }
    echo "message box '$box_title' shown and closed by its button"
    click "${close_button[@]}"
else
    xdotool key --window "$window" --clearmodifiers alt+c
fi

status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "program did not end ($close)"; exit 1; }
wait "$pid" || status=$?
echo "exit code $status after $close"
[ "$status" -eq 0 ]
