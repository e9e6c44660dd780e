#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works the running program with keys alone and checks what Orca says.

Arguments: the speech-dispatcher log that holds Orca's utterances and, with
--signs-only, only the run at each punctuation level. The sentence after
Lösen is the form core's for the same steps, read through the form-events
that QUADRATIK_FORM_EVENTS names (tests/lib/program_window.py). Keys
go to the active window through the X server as if typed. After each key the
log is polled until Orca has said what a user must hear at that point, or
the step fails at its deadline. Every utterance is printed beside the key
that led to it.

After the run Lösen is pressed once more at each of Orca's punctuation
levels (F12 moves to the next one, bound in orca-settings.json), and what
the synthesizer is handed, after speech-dispatcher's symbol rules when they
are on, must name every sign: "gleich" before each root and "minus" before
each negative one. espeak-ng, the synthesizer speech-dispatcher speaks
with here, must say those words too, with punctuation spoken and without.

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

STEP_SECONDS = 15

UTTERANCE = re.compile(r"Queueing message \|(.*?)\|", re.DOTALL)
MARKUP = re.compile(r"<[^>]*>")
# What the speech server hands the synthesizer (after its symbol rules), and
# the punctuation level it tells the synthesizer just before.
SYNTHESIZED = re.compile(r"Command sent to output module: \|<speak>(.*?)</speak>\|", re.DOTALL)
PUNCTUATION_MODE = re.compile(r"^punctuation_mode=(\w+)$", re.MULTILINE)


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

    def _text(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def mark(self):
        """Starts a new step: only utterances from now on count. Returns the mark, for since()."""
        self.offset = len(self._all())
        self.byte_offset = len(self._text())
        return self.offset, self.byte_offset

    def since(self, mark):
        """The utterances since an earlier mark."""
        return [u for u in self._all()[mark[0]:] if u]

    def synthesized_since_mark(self, mark=None):
        """The texts handed to the synthesizer since the mark (or an earlier one), each with the punctuation level it was told."""
        text = self._text()[self.byte_offset if mark is None else mark[1]:]
        found, mode = [], None
        modes = [(m.start(), m.group(1)) for m in PUNCTUATION_MODE.finditer(text)]
        for match in SYNTHESIZED.finditer(text):
            mode = next((level for at, level in reversed(modes) if at < match.start()), mode)
            found.append((mode, " ".join(MARKUP.sub(" ", match.group(1)).split())))
        return found

    def since_mark(self):
        return [u for u in self._all()[self.offset:] if u]

    def synthesized_when_handed(self, word, mark=None):
        """synthesized_since_mark, once a text with the word is among it or at the step's deadline.

        speech-dispatcher logs what it hands the synthesizer some time after
        it logged Orca's utterance as queued; on a busy machine the sentence
        can be heard in the queue while the synthesizer has not had it yet."""
        pattern = re.compile(rf"\b{re.escape(word)}\b")
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            handed = self.synthesized_since_mark(mark)
            if any(pattern.search(text) for _, text in handed) or time.monotonic() > deadline:
                return handed
            time.sleep(0.02)

    def wait_for(self, what, *patterns, quiet_seconds=None, since=None):
        """Polls until every pattern matches one utterance since the mark (or the earlier mark since).

        Fails at the step's deadline, or with Quiet once Orca has said
        nothing new for quiet_seconds while a pattern is still missing
        (for reading that goes on as long as there is text)."""
        compiled = [re.compile(p) for p in patterns]
        deadline = time.monotonic() + STEP_SECONDS
        heard, heard_at = None, time.monotonic()
        while True:
            said = self.since_mark() if since is None else self.since(since)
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


# The words a user must hear for "=" and for a minus sign, whoever turns
# the sign into the word: the sentence itself or the speech server's rules.
EQUALS_WORD, MINUS_WORD = "gleich", "minus"


def sentence_word(view):
    """A word of the form core's sentence that no other utterance has: the root's name after the sign."""
    return view["announcement"].split(", ")[1].split()[0]


def spoken_signs(view):
    """Patterns for what the synthesizer must be handed of each root: "x1 gleich minus 0" and so on."""
    patterns = []
    for name in ("x1", "x2"):
        number = view[name]
        whole = number.lstrip("-").split(",")[0]
        minus = rf"{MINUS_WORD}\s+" if number.startswith("-") else ""
        patterns.append(re.compile(rf"\b{name}\s+{EQUALS_WORD}\s+{minus}{whole}\b", re.IGNORECASE))
    return patterns


def phonemes(text, punctuation):
    """What espeak-ng says of the text in German, as phonemes without stress marks."""
    command = ["espeak-ng", "-v", "de", "-q", "-x", *(["--punct"] if punctuation else []), text]
    said = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return " ".join(re.sub(r"[',_!]", "", said).split())


def check_heard(view, synthesized, where):
    """The text handed to the synthesizer for the sentence names every sign, and espeak-ng says each word."""
    word = re.compile(rf"\b{re.escape(sentence_word(view))}\b")
    sentence = [(mode, text) for mode, text in synthesized if word.search(text)]
    if not sentence:
        raise Failure(f"{where}: the synthesizer was handed no result sentence, only {synthesized!r}")
    mode, text = sentence[-1]
    for pattern in spoken_signs(view):
        if not pattern.search(text):
            raise Failure(f"{where}: the synthesizer was handed {text!r} (punctuation {mode}), "
                          f"which does not say {pattern.pattern!r}")
    negative = sum(1 for name in ("x1", "x2") if view[name].startswith("-"))
    for punctuation in (False, True):
        said = phonemes(text, punctuation)
        for word, count in ((MINUS_WORD, negative), (EQUALS_WORD, 2)):
            heard = said.count(phonemes(word, False))
            if heard < count:
                raise Failure(f"{where}: espeak-ng says {said!r} of {text!r}"
                              f"{' speaking punctuation' if punctuation else ''}: "
                              f"{word!r} {heard} times, not {count}")
    return mode, text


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
def steps(results):
    return [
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
    ("Return", "Enter solves", [rf"^Benachrichtigung {re.escape(results)}\.?$"], [r"Druckknopf"]),
    ("alt+w Return", "Alt+W starts over, Enter solves 1, 1, 1",
     [rf"\b{re.escape(BOX_TITLE)}\b", rf"^{re.escape(BOX_TEXT)}\.?$", r"^OK Druckknopf\.?$"], []),
    ("Return", "Enter closes the message box", [rf"^{re.escape(TITLE)}\b"], [r"Druckknopf"]),
    ]


# Orca's punctuation levels in the order F12 moves through them from its
# default, "most", and what Orca says of each new level.
LEVELS = [(level, rf"\bSonderzeichen\b.*\b{word}\b")
          for level, word in (("all", "alle"), ("none", "keine"), ("some", "einige"), ("most", "meiste"))]
# The solve at each level: start over, b up to 2, Lösen (x1 = x2 = -1).
SIGNS_EVENTS = ("b=2", "solve")
SIGNS_KEYS = "alt+w F6 Right Up F6 Return"


def press(keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys.split()], check=True)


def run_steps(log, results):
    for keys, meaning, expected, unwanted in steps(results):
        log.mark()
        press(keys)
        said = log.wait_for(meaning, *expected)
        print(f"{keys} ({meaning}): {said}")
        for pattern in unwanted:
            if any(re.search(pattern, u) for u in said):
                raise Failure(f"{meaning}: Orca said {said!r}, with {pattern!r} among it")


def run_levels(log):
    view = program_window.form_view(*SIGNS_EVENTS)
    for level, spoken in LEVELS:
        log.mark()
        press("F12")
        log.wait_for(f"F12 to punctuation level {level}", spoken)
        log.mark()
        press(SIGNS_KEYS)
        # Orca's own text may differ at a level ("all" names some signs
        # itself); what counts is what the synthesizer is handed.
        log.wait_for(f"the solve at punctuation level {level}",
                     rf"^Benachrichtigung\b.*\b{re.escape(sentence_word(view))}\b")
        # The synthesizer is told the level itself only where the server
        # leaves the symbols to it (symbol rules off), else "none".
        handed = log.synthesized_when_handed(sentence_word(view))
        mode, text = check_heard(view, handed, f"punctuation level {level}")
        print(f"punctuation {level} ({SIGNS_KEYS}): the synthesizer was handed {text!r} (told {mode})")


def main(log_path, signs_only):
    log = SpeechLog(log_path)
    said = log.wait_for("the window at start", rf"^{re.escape(TITLE)}\b", r"^Lösen Druckknopf\.?$")
    print(f"start: {said}")
    if not signs_only:
        run_steps(log, program_window.form_view("b=5", "c=2", "a=2", "solve")["announcement"])
        # The message box of 1, 1, 1 has closed: back to the start for the levels.
    run_levels(log)
    press("alt+c")
    print("alt+c: the program is to end")


if __name__ == "__main__":
    try:
        main(sys.argv[1], "--signs-only" in sys.argv[2:])
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
