#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web edition with a real screen reader: Orca 43 listens while keys
# alone, typed through the X server, work the page in a real browser window
# (Firefox ESR or Chromium) under a private Xvfb, session bus and
# accessibility bus, with the same window manager, speech-dispatcher and
# Orca set-up as the desktop program's test (speech-dispatcher with Debian's
# own configuration). orca-page.py serves the site, starts the browser,
# types and checks what Orca said, and what the synthesizer was handed of
# the result sentence, against the native form core (the build's
# tools/form-events, which QUADRATIK_FORM_EVENTS names); it prints what was
# said after each key.
#   page-orca.sh firefox|chromium SITE_DIR
set -euo pipefail
browser=$1
site=$2
here=$(cd "$(dirname "$0")" && pwd)
accessibility=$here/../accessibility
XVFB_SCREEN=1280x1024x24
# Orca's defaults, except that a page is neither summarised nor read aloud
# as a whole when it has loaded: the keys are to lead, from the first one.
orca_settings=$here/orca-settings.json
. "$accessibility/atspi-session.sh"
. "$accessibility/orca-session.sh"

# The browsers find the accessibility bus through the session bus; Firefox
# exposes its pages there when told an assistive technology runs.
export GNOME_ACCESSIBILITY=1 NO_AT_BRIDGE=0
/usr/bin/python3 "$here/orca-page.py" "$browser" "$site" "$speech_log" "$orca_dir" "${@:3}" ||
    fail "the keyboard run with Orca in $browser"
