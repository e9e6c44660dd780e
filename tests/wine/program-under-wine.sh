#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real quadratik.exe under Wine and a private Xvfb, used from outside as
# a person would, with real X clicks at the designed places of the steppers
# and buttons. The numbers are read off the window's pixels by OCR
# (tesseract), so a wrong digit or decimal mark fails. Once the window is
# up it is asked for its UI Automation root, as a screen reader does first,
# so that the program runs with its accessibility bridge awake.
#   program-under-wine.sh PROGRAM.exe OUTPUT_DIR LOCALE DECIMAL_MARK CLOSE \
#                         FIRST_REQUEST.exe [RECORDER.dll FORM_EVENTS.exe]
# LOCALE is the Unix locale Wine takes the user's regional settings from;
# DECIMAL_MARK is the mark the results must show with it. CLOSE is how the
# program is ended: "button" (Schließen) or "alt-c" (Alt+C). The German run
# also starts over with Wiederholen and brings up the message box of a
# negative discriminant, and then steps a with F6 and Up. WINEPREFIX names
# a prepared prefix (prepare-wine-prefix.sh), of which the test runs on a
# copy. FIRST_REQUEST.exe sends the screen reader's first request.
# With RECORDER.dll, a recording stand-in for UIAutomationCore.dll
# (uia/uiarecorder.cpp), in the copy's system folder and loaded in place of
# Wine's own, the run also checks what a screen reader is told: the spoken
# result after Lösen and nothing after Wiederholen, the message box read as
# a dialog with its text, and the new value of the stepper stepped by Up.
# The spoken result is the form core's sentence for the same steps, as
# FORM_EVENTS.exe (tools/form-events) gives it, with DECIMAL_MARK in its
# numbers.
set -euo pipefail
program=$1
outdir=$2
locale=$3
mark=$4
close=$5
first_request=$6
recorder=${7:-}
form_events=${8:-}
mkdir -p "$outdir"
lib=$(dirname "$0")/../lib
. "$lib/xvfb-session.sh"
. "$lib/solve-road.sh"
. "$lib/wine-private-prefix.sh"

# Client-area places of the other two buttons, and of the results x1 and x2
# (left edge, top edge, width and height of the label that grows to the
# right with its text).
repeat=(232 356)
close_button=(376 356)
x1_area=(532 134 120 26)
x2_area=(532 174 120 26)

export LANG=$locale LC_ALL=$locale
. "$lib/wine-environment.sh"
if [ -n "$recorder" ]; then
    # The copy's system folder links the prepared prefix's files: the link
    # goes, the stand-in comes in its place.
    system_library=$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll
    rm -f "$system_library"
    cp "$recorder" "$system_library"
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
    record=$outdir/uia-record.txt
    : > "$record"
    UIA_RECORD_FILE=$(winepath -w "$record")
    export UIA_RECORD_FILE
fi
wine "$program" &
pid=$!
stop_program() { kill "$pid" 2>/dev/null || true; stop_private_prefix; stop_display_server; }
trap stop_program EXIT

# A first start in a prefix is slow: Wine builds its font cache.
readonly WINDOW_SECONDS=180
window=$(find_window "$WINDOW_SECONDS" "^$title\$") || true
if [ -z "$window" ]; then
    # What there is instead, so that a failure tells whether the program
    # ended, hangs before its window, or shows something else.
    echo "no window titled '$title' within $WINDOW_SECONDS s"
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program is still running; the display's named windows:"
        for shown in $(xdotool search --name . 2>/dev/null || true); do
            xdotool getwindowname "$shown" 2>/dev/null || true
        done | sort -u | sed 's/^/  /'
    else
        wait "$pid" && status=0 || status=$?
        echo "the program ended with exit status $status"
    fi
    exit 1
fi
echo "window $window: $(xdotool getwindowgeometry "$window" | tail -n +2 | tr -s ' \n' ' ')"

# How long a result may take to show after the click that asks for it.
readonly RESULT_SECONDS=20

wine "$first_request" "$title" || { echo "the window did not answer a screen reader's first request"; exit 1; }

# What the recorder wrote: lines that match a pattern, and waiting for one.
recorded() { grep -E -- "$1" "$record" 2>/dev/null || true; }
has_recorded() { [ -n "$(recorded "$1")" ]; }
expect_recorded() {  # WHAT PATTERN
    if ! wait_for "$RESULT_SECONDS" has_recorded "$2"; then
        echo "no $1 told to UI Automation; the record holds:"
        cat "$record"
        exit 1
    fi
    echo "UI Automation was told ($1):"
    recorded "$2" | sed 's/^/    /'
}
# The sentence a screen reader speaks after Lösen on 2, 5, 2, once only.
[ -z "$recorder" ] ||
    sentence=$(wine "$form_events" b=5 c=2 a=2 solve |
        sed -n -E "s/^announcement\t//; T; s/([0-9]),([0-9])/\1${mark}\2/g; p")
spoken_once() {
    local spoken
    spoken=$(recorded '^notification ')
    if [ "$spoken" != "notification ActionCompleted ImportantMostRecent activity \"Quadratik.Ergebnis\" on Window \"$title\": \"$sentence\"" ]; then
        echo "expected the one notification \"$sentence\" $1; the record holds:"
        cat "$record"
        exit 1
    fi
}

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
if [ -n "$recorder" ]; then
    expect_recorded "spoken result" '^notification '
    spoken_once "after Lösen"
fi

if [ "$close" = button ]; then
    # Wiederholen: the results go back to "?".
    click "${repeat[@]}"
    expect x1-again "${x1_area[@]}" "?"
    [ -z "$recorder" ] || spoken_once "after Wiederholen as before it"
    # 1, 1, 1 is where the program starts over: Lösen finds a negative
    # discriminant and says so in a message box of its own.
    click "${solve[@]}"
    box_shown() { xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1; }
    wait_for "$RESULT_SECONDS" box_shown >/dev/null || { echo "no message box titled '$box_title'"; exit 1; }
    box=$(box_shown)
    import -window "$box" "$outdir/message-box.png"
    if [ -n "$recorder" ]; then
        # A screen reader meets the box through the focus on its button,
        # and reads a dialog's title and texts with it.
        expect_recorded "focus in the message box" \
            "^event AutomationFocusChanged on Button \"OK\" in dialog Window \"$box_title\" holding .*Text \"$box_text\""
    fi
    # Its one button, OK, sits at its bottom right, 80 by 24 pixels and 10
    # from either edge: the click goes to its middle.
    read -r box_width box_height < <(xdotool getwindowgeometry --shell "$box" \
        | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
    xdotool mousemove --window "$box" $((box_width - 50)) $((box_height - 22)) click 1
    box_gone() { [ -z "$(box_shown)" ]; }
    wait_for "$RESULT_SECONDS" box_gone || { echo "the message box stayed after a click on its button"; exit 1; }
    echo "message box '$box_title' shown and closed by its button"
    # Wiederholen frees the steppers; F6 takes the focus to a's, Up steps it.
    click "${repeat[@]}"
    xdotool key --window "$window" --clearmodifiers F6 Up
    if [ -n "$recorder" ]; then
        expect_recorded "new value of the stepper of a" \
            '^property RangeValue.Value = 2 on Spinner "Koeffizient a" \(value 2, 1 to 100\)$'
        spoken_once "after the message box and the stepper as before"
    fi
    click "${close_button[@]}"
else
    xdotool key --window "$window" --clearmodifiers alt+c
fi

status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "program did not end ($close)"; exit 1; }
wait "$pid" || status=$?
echo "exit code $status after $close"
[ "$status" -eq 0 ]
