# SPDX-License-Identifier: MIT
# Sourced by the scripts that look for the program's windows: their titles
# and the message box's text, as a user reads them ($title, $box_title,
# $box_text), read from their homes by program_window.py; the message box's
# two only where the test is given the build's form-events
# (QUADRATIK_FORM_EVENTS).
eval "$(python3 "$(dirname "${BASH_SOURCE[0]}")/program_window.py" --shell)"
