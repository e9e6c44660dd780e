# SPDX-License-Identifier: MIT
"""The titles of the program's windows and the message box's text, as a
user reads them, from their homes: the window's title and its buttons'
captions from the form description (window/form1.ui) and, for a button
that takes its caption from its kind, from the control library
(platform/controls/bitmapbutton.cpp); the message box's title and text from the form
core, through the build's form-events, which QUADRATIK_FORM_EVENTS names (the
tests that look for the message box are given it). The Python tests import
TITLE, BOX_TITLE and BOX_TEXT; program-window.sh, which the shell scripts
source, takes them from `program_window.py --shell`."""

import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
_FORM_UI = os.path.join(_SOURCE, "window", "form1.ui")
_BITMAP_BUTTON = os.path.join(_SOURCE, "platform", "controls", "bitmapbutton.cpp")


def _window_title():
    root = ElementTree.parse(_FORM_UI).getroot()
    return root.find("widget/property[@name='windowTitle']/string").text


def button_caption(name):
    """The caption of the form description's button NAME as a user reads it, without the access key's mark."""
    button = ElementTree.parse(_FORM_UI).getroot().find(f".//widget[@name='{name}']")
    if button is None:
        raise KeyError(f"window/form1.ui has no control {name}")
    text = button.find("property[@name='text']/string")
    if text is not None:
        caption = text.text
    else:
        # The caption of the button's kind, which the control library gives it.
        kind = button.find("property[@name='kind']/enum").text
        with open(_BITMAP_BUTTON, encoding="utf-8") as source:
            found = re.search(rf'case {re.escape(kind)}:\s*return \{{QStringLiteral\("((?:[^"\\]|\\.)*)"\)', source.read())
        if found is None:
            raise KeyError(f"{_BITMAP_BUTTON} gives the kind {kind} of {name} no caption")
        caption = found.group(1)
    return re.sub(r"&(.)", r"\1", caption)


def _form_events(*arguments):
    command = os.environ.get("QUADRATIK_FORM_EVENTS")
    if not command:
        raise RuntimeError("QUADRATIK_FORM_EVENTS names no form-events to read the form core's texts from")
    lines = subprocess.run([command, *arguments], check=True, capture_output=True).stdout.decode("utf-8")
    return dict(line.split("\t", 1) for line in lines.splitlines())


def form_constants():
    """The form core's constants (form-events --constants), by key."""
    return _form_events("--constants")


def form_view(*events):
    """The form core's view after the events ("a=2", "solve", ...), by key."""
    return _form_events(*events)


TITLE = _window_title()


def __getattr__(name):
    # The message box's texts are read only by the tests that need them.
    if name == "BOX_TITLE":
        return form_constants()["messageTitle"]
    if name == "BOX_TEXT":
        return form_constants()["messageText"]
    raise AttributeError(name)


if __name__ == "__main__" and sys.argv[1:] == ["--shell"]:
    sys.stdout.reconfigure(encoding="utf-8")
    print(f"title={shlex.quote(TITLE)}")
    if os.environ.get("QUADRATIK_FORM_EVENTS"):
        constants = form_constants()
        print(f"box_title={shlex.quote(constants['messageTitle'])}")
        print(f"box_text={shlex.quote(constants['messageText'])}")
