# SPDX-License-Identifier: MIT
# Sourced by the scripts that look for the program's windows: their titles
# and the message box's text, as a user reads them. The only place the
# test scripts spell them; program_window.py reads the same lines for the
# Python tests.
title="Lösung für quadratische Gleichungen"
box_title="mit diesen Werten keine weitere Operation möglich"
box_text="bei negativer Diskriminante hat die Gleichung keine reelle Lösung"
