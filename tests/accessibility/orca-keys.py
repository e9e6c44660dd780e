#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works the running program with keys alone and checks what Orca says.

Argument: the speech-dispatcher log that holds Orca's utterances. Keys go to the active window through the X server as
if typed. After each key the log is polled until Orca has said what a user
must hear at that point, or the step fails at its deadline. Every utterance
is printed beside the key that led to it.

Orca stays silent when a stepper's new value equals the last value it
spoke, on whichever control, so b is first stepped down to 0: every step of
the run then ends on a value other than the one before it.
"""

import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import program_window  # noqa: E402
from program_window import BOX_TEXT, BOX_TITLE, TITLE  # noqa: E402

# The form core's sentence after the solve of 2x² + 5x + 2 = 0.
RESULTS = program_window.form_view("b=5", "c=2", "a=2", "solve")["announcement"]
STEP_SECONDS = 15

UTTERANCE = re.compile(r"Queueing message \|(.*?)\|", re.DOTALL)
MARKUP = re.compile(r"<[^>]*>")


class Failure(Exception):
    pass


class Quiet(Failure):
    """Orca has gone silent before saying what was expected."""


class SpeechLog:
    """The utterances speech-dispatcher has logged, read as they arrive."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def _all(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            text = log.read()
        return [" ".join(MARKUP.sub("", m).split()) for m in UTTERANCE.findall(text)]

    def mark(self):
        """Starts a new step: only utterances from now on count."""
        self.offset = len(self._all())

    def since_mark(self):
        return [u for u in self._all()[self.offset:] if u]

    def wait_for(self, what, *patterns, quiet_seconds=None):
        """Polls until every pattern matches one utterance since the mark.

        Fails at the step's deadline, or with Quiet once Orca has said
        nothing new for quiet_seconds while a pattern is still missing
        (for reading that goes on as long as there is text)."""
        compiled = [re.compile(p) for p in patterns]
        deadline = time.monotonic() + STEP_SECONDS
        heard, heard_at = None, time.monotonic()
        while True:
            said = self.since_mark()
            if all(any(c.search(u) for u in said) for c in compiled):
                return said
            now = time.monotonic()
            if said != heard:
                heard, heard_at = said, now
                deadline = max(deadline, now + quiet_seconds) if quiet_seconds else deadline
            if quiet_seconds and now - heard_at > quiet_seconds:
                raise Quiet(f"{what}: Orca said {said!r}, then nothing for {quiet_seconds} s, expected {patterns!r}")
            if now > deadline:
                raise Failure(f"{what}: Orca said {said!r}, expected {patterns!r}")
            time.sleep(0.02)


def value(number):
    """An utterance that is exactly this stepper value."""
    return rf"^{number}\.?$"


def stepper(letter, number):
    """The focus announcement of a stepper: its name, its value, its role."""
    return rf"^Koeffizient {letter} {number} Einstellknopf\.?$"


# Each step: the keys (xdotool's names), what it stands for, what Orca
# must say afterwards (patterns, each to match one utterance) and what it
# must not say. Orca speaks in the order events arrive, so anything said on
# the way to the last expected utterance is in the log once that is there.
STEPS = [
    ("F6", "F6 to the stepper of a", [stepper("a", 1)], []),
    ("Up", "a up to 2", [value(2)], []),
    ("Right", "Right to the stepper of b", [stepper("b", 1)], []),
    ("Down", "b down to 0", [value(0)], []),
    ("Up", "b up to 1", [value(1)], []),
    ("Up", "b up to 2", [value(2)], []),
    ("Up", "b up to 3", [value(3)], []),
    ("Up", "b up to 4", [value(4)], []),
    ("Up", "b up to 5", [value(5)], []),
    ("Right", "Right to the stepper of c", [stepper("c", 1)], []),
    ("Up", "c up to 2", [value(2)], []),
    ("F6", "F6 back to the buttons", [r"^Lösen Druckknopf\.?$"], []),
    # No button keeps the focus after the solve: none may be announced.
    ("Return", "Enter solves", [rf"^Benachrichtigung {re.escape(RESULTS)}\.?$"], [r"Druckknopf"]),
    ("alt+w Return", "Alt+W starts over, Enter solves 1, 1, 1",
     [rf"\b{re.escape(BOX_TITLE)}\b", rf"^{re.escape(BOX_TEXT)}\.?$", r"^OK Druckknopf\.?$"], []),
    ("Return", "Enter closes the message box", [rf"^{re.escape(TITLE)}\b"], [r"Druckknopf"]),
]


def press(keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys.split()], check=True)


def main(log_path):
    log = SpeechLog(log_path)
    said = log.wait_for("the window at start", rf"^{re.escape(TITLE)}\b", r"^Lösen Druckknopf\.?$")
    print(f"start: {said}")
    for keys, meaning, expected, unwanted in STEPS:
        log.mark()
        press(keys)
        said = log.wait_for(meaning, *expected)
        print(f"{keys} ({meaning}): {said}")
        for pattern in unwanted:
            if any(re.search(pattern, u) for u in said):
                raise Failure(f"{meaning}: Orca said {said!r}, with {pattern!r} among it")
    press("alt+c")
    print("alt+c: the program is to end")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
