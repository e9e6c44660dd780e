# SPDX-License-Identifier: MIT
"""The titles of the program's windows and the message box's text, for the
Python tests: read from program-window.sh beside this file, which the shell
scripts source, so that each is spelled in one place only."""

import os
import re

_ASSIGNMENT = re.compile(r'^(\w+)="([^"]*)"$')


def _read(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = _ASSIGNMENT.match(line.strip())
            if match:
                values[match.group(1)] = match.group(2)
    return values


_VALUES = _read(os.path.join(os.path.dirname(os.path.abspath(__file__)), "program-window.sh"))
TITLE = _VALUES["title"]
BOX_TITLE = _VALUES["box_title"]
BOX_TEXT = _VALUES["box_text"]
