#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works the web edition in a real browser with keys alone and checks what Orca says.

Arguments: firefox or chromium, the site's folder, the speech-dispatcher log
that holds Orca's utterances, and a folder for the browsers' profiles; the
live region must carry the native form core's sentence after Lösen, read
through the form-events that QUADRATIK_FORM_EVENTS names. The site is
served on 127.0.0.1 by tests/web/server.js, under its security policy;
for each case the browser opens a page of it in a window of its own (kiosk
mode: the page and nothing else, a profile of its own), and once the
page's steppers are there, keys go to the active window through the X
server as if typed. After each key the log is polled until Orca has said
what a user must hear at that point, or the step fails at its deadline.
What was said after each key is printed beside it.

The page: Tab to the stepper of a, Up to 2, Tab to b, Down to 0 and Up to 5
(Orca stays silent when a value equals the last one it spoke, so b is
first stepped away from a's 2), Tab to c, Up to 2, Tab to Lösen, Enter,
Enter on Wiederholen, Enter on Lösen at 1, 1, 1, which opens the message
box, and Escape. After the solve, what the synthesizer is handed of the
result sentence (after speech-dispatcher's symbol rules, which Debian's
configuration has on) must say "gleich" before each root and "minus" before
each negative one: Orca reads a live region at its lowest punctuation level.

When the page cannot work: with solver.wasm missing, the page's notice
(its template in the built page) is said as the page opens, once; Tab
finds the steppers "ausgegraut" and leads on to the notice's button. With
the solver held back, a Lösen pressed is told to wait (the waiting notice,
said once), and when the solver comes, the waiting Lösen is answered: the
message box of 1, 1, 1. What the synthesizer was handed of each notice is
printed.
"""

import collections
import html.parser
import importlib.util
import os
import re
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("orca_keys", os.path.join(HERE, "..", "accessibility", "orca-keys.py"))
orca_keys = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(orca_keys)
SpeechLog, Failure, press = orca_keys.SpeechLog, orca_keys.Failure, orca_keys.press
SOLVED_EVENTS = ("b=5", "c=2", "a=2", "solve")

# After Escape on the message box: the start again, solved, the status bar's
# sign shown.
SAID_ALL_EVENTS = SOLVED_EVENTS + ("repeat", "solve")

# The texts from their homes (tests/lib/program_window.py): the window's
# title and buttons from its form description, the message box's from the
# form core.
program_window = orca_keys.program_window
TITLE, BOX_TITLE, BOX_TEXT = orca_keys.TITLE, orca_keys.BOX_TITLE, orca_keys.BOX_TEXT
SOLVE, REPEAT = program_window.button_caption("BitBtn1"), program_window.button_caption("BitBtn2")
READY_SECONDS = 60
SERVER = os.path.join(HERE, "server.js")


def spoken_value(number):
    """An utterance that is exactly this value."""
    return rf"^{number}\.?$"


def stepper(letter, number):
    """The focus announcement of a stepper: its name, its role and its value, in one utterance."""
    return rf"^(?=.*\bKoeffizient {letter}\b)(?=.*\bEinstellknopf\b)(?=.*(^|\s){number}(\s|\.|$))"


def button(name):
    return rf"^(?=.*\b{re.escape(name)}\b)(?=.*\bDruckknopf\b)"



class Step(collections.namedtuple("Step", "keys meaning expected unwanted once since_open heard",
                                  defaults=((), (), False, None))):
    """One step of a case: the keys (xdotool's names; None for none, or a function that acts
    instead), what it stands for, what Orca must say afterwards (patterns, each to match one
    utterance; with since_open, said since the page opened, else since the keys), what it must
    not say, the texts that must have been said exactly once since the page opened, and the
    form core's view whose result sentence the synthesizer must have been handed."""


# Orca speaks in the order events arrive, so anything said on the way to the
# last expected utterance is in the log once that is there; a text said once
# up to a later step's utterance was not said again.
GREYED = r"ausgegraut|nicht verfügbar"
SAY_ALL = "Say All from the top"
# Say All goes on utterance by utterance as speech-dispatcher reports each
# one spoken. Now and then, in Chromium, a report goes missing and Orca
# waits for it for ever; a user would press the keypad's plus again, and
# Orca reads on from where it stopped. So does the run, when nothing new
# has been said for this long.
SAY_ALL_STALL_SECONDS = 5
SAY_ALL_RESUMES = 3
SUBSCRIPT = r"tiefgestellt|subscript"
LOADED = rf"^Laden von {re.escape(TITLE)} abgeschlossen"


def said(text):
    """An utterance that holds this text."""
    return re.escape(text)


def page_steps(solved, sign, ok):
    results = solved["announcement"]
    return [
        # Orca tells when the page has loaded; the first key comes after that.
        Step(None, "the page at start", [LOADED], since_open=True),
        Step("Tab", "Tab to the stepper of a", [stepper("a", 1)]),
        Step("Up", "a up to 2", [spoken_value(2)]),
        Step("Tab", "Tab to the stepper of b", [stepper("b", 1)]),
        Step("Down", "b down to 0", [spoken_value(0)]),
        Step("Up", "b up to 1", [spoken_value(1)]),
        Step("Up", "b up to 2", [spoken_value(2)]),
        Step("Up", "b up to 3", [spoken_value(3)]),
        Step("Up", "b up to 4", [spoken_value(4)]),
        Step("Up", "b up to 5", [spoken_value(5)]),
        Step("Tab", "Tab to the stepper of c", [stepper("c", 1)]),
        Step("Up", "c up to 2", [spoken_value(2)]),
        Step("Tab", f"Tab to {SOLVE}", [button(SOLVE)], [GREYED]),
        # The focus goes on to Wiederholen; the sentence is read as it is
        # written, x1 and x2 with no word for a subscript, once.
        Step("Return", "Enter solves 2, 5, 2", [rf"^{re.escape(results)}\.?$", button(REPEAT)],
             [SUBSCRIPT, GREYED], once=[results], heard=solved),
        Step("Return", f"Enter on {REPEAT} starts over", [button(SOLVE)], [GREYED]),
        Step("Return", "Enter solves 1, 1, 1: the message box",
             [rf"{re.escape(BOX_TITLE)}|{re.escape(BOX_TEXT)}", button(ok)]),
        Step("Escape", "Escape closes the message box", [button(REPEAT)], [GREYED]),
        # Orca reads the whole page from its top (Say All, on the keypad's
        # plus): the result lines are x1 and x2, with no word for a subscript
        # and no x on its own; the status bar is read as its text, with no
        # word for a role. The last words are the status bar's sign.
        Step("ctrl+Home KP_Add", SAY_ALL, [rf"\b{re.escape(SOLVE)}\b", rf"(^|\s){re.escape(sign)}\.?$"],
             [SUBSCRIPT, r"^x\.?$", r"\bPanel\b"]),
    ]


def missing_steps(notice):
    """solver.wasm missing: the notice as the page opens, once, where the focus is; Tab leads to its button, and
    Shift+Tab back to the steppers, which are off.

    Each paragraph is to be said whole once, its emphasis never on its own.
    When the browser's window became the active one only after the page
    had come up, Orca also reads the line where its caret stands, in the
    notice, at the page's load: that is where it is, not the notice said
    again."""
    paragraphs = [text for tag, text in notice if tag == "p"]
    emphasis = [text for tag, text in notice if tag not in ("p", "button")]
    (reload,) = [text for tag, text in notice if tag == "button"]
    return [
        Step(None, "the page opens without its solver: the notice", [LOADED, *[said(p) for p in paragraphs]],
             [rf"^{re.escape(text)}\.?$" for text in emphasis], since_open=True),
        Step("Tab", f"Tab to {reload}", [button(reload)], once=paragraphs),
        # Lösen and Wiederholen take no input and are passed by.
        Step("shift+Tab", "Shift+Tab back to the stepper of c, which takes no input", [stepper("c", 1), GREYED]),
    ]


def held_steps(server, waiting, ok):
    """The solver held back: Lösen is told to wait, once; the solver come, it is answered."""
    (text,) = [text for tag, text in waiting if tag == "p"]
    return [
        Step(None, "the page at start", [LOADED], since_open=True),
        Step("shift+Tab", f"Shift+Tab to {SOLVE}", [button(SOLVE)], [GREYED]),
        # The page says by itself that the solver is late after a few
        # seconds; then the notice has been said already, and is not again.
        Step("Return", f"Enter on {SOLVE} before the solver has come", [said(text)], since_open=True),
        Step(server.release, "the solver comes: the waiting Lösen opens the message box",
             [rf"{re.escape(BOX_TITLE)}|{re.escape(BOX_TEXT)}", button(ok)], once=[text]),
    ]


class PageTexts(html.parser.HTMLParser):
    """The built page's texts: of each element with an id, and in each template, of each paragraph, button and
    element of emphasis, as (tag, text)."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}

    def __init__(self, path):
        super().__init__()
        self.by_id, self.templates, self.open = {}, {}, []
        with open(path, encoding="utf-8") as page:
            self.feed(page.read())
        self.close()

    def handle_starttag(self, tag, attrs):
        if tag not in self.VOID:
            self.open.append((tag, dict(attrs).get("id"), []))

    def handle_data(self, data):
        for _, _, texts in self.open:
            texts.append(data)

    def handle_endtag(self, tag):
        while self.open:
            name, ident, texts = self.open.pop()
            text = " ".join("".join(texts).split())
            if ident:
                self.by_id[ident] = text
            template = next((i for t, i, _ in reversed(self.open) if t == "template"), None)
            if template and name in ("p", "button", "strong"):
                self.templates.setdefault(template, []).append((name, text))
            if name == tag:
                return


class SiteServer:
    """tests/web/server.js: the site on 127.0.0.1 under its policy, and its faults under /fault/KIND/."""

    def __init__(self, site):
        self.process = subprocess.Popen(["node", SERVER, site], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, encoding="utf-8")
        self.origin = self.process.stdout.readline().strip()
        if not self.origin.startswith("http://127.0.0.1:"):
            raise Failure(f"server.js did not start: {self.origin!r}")

    def _command(self, word):
        self.process.stdin.write(word + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != word:
            raise Failure(f"server.js answered {answer!r} to {word!r}")

    def hold(self):
        """Holds back the solver of /fault/held/."""
        self._command("hold")

    def release(self):
        self._command("release")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


# A profile of its own: German, no first-run pages, nothing fetched.
FIREFOX_PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "intl.accept_languages": "de-DE",
    "intl.locale.requested": "de-DE",
    "app.update.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.translations.automaticallyPopup": False,
    # The first start would open a second tab with a notice.
    "datareporting.policy.firstRunURL": "",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.startup.firstrunSkipsHomepage": True,
    # A new-tab page loaded in the background announces itself, and Orca
    # then reads the whole page aloud while the keys go on.
    "browser.newtab.preload": False,
}


def browser_command(browser, url, profile):
    os.makedirs(profile, exist_ok=True)
    if browser == "firefox":
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            for key, value in FIREFOX_PREFS.items():
                text = ("true" if value else "false") if isinstance(value, bool) else f'"{value}"'
                prefs.write(f'user_pref("{key}", {text});\n')
        return ["firefox-esr", "--no-remote", "--profile", profile, "--kiosk", url]
    # Chromium's own interface is English here: no offer to translate the
    # German page.
    os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as prefs:
        prefs.write('{"translate": {"enabled": false}, "browser": {"check_default_browser": false}}')
    command = ["chromium", f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
               "--force-renderer-accessibility", "--disable-gpu", "--lang=de", "--accept-lang=de-DE",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--password-store=basic", "--disable-features=Translate", "--kiosk", url]
    if os.getuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


def wait_until_ready(browser):
    """Waits until the page's steppers have their range (a from 1 to 100) and the page, or a part of it, has the
    keyboard focus."""
    import pyatspi

    deadline = time.monotonic() + READY_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                field = pyatspi.findDescendant(
                    app, lambda a: a.getRoleName() == "spin button" and a.name == "Koeffizient a")
                document = pyatspi.findDescendant(app, lambda a: a.getRoleName() == "document web")
                focused = lambda a: a.getState().contains(pyatspi.STATE_FOCUSED)  # noqa: E731
                if (field is not None and field.queryValue().minimumValue == 1 and document is not None
                        and (focused(document) or pyatspi.findDescendant(document, focused) is not None)):
                    return
            except Exception:
                continue
        time.sleep(0.1)
    raise Failure(f"the page in {browser} did not get ready within {READY_SECONDS} s (no stepper of a with its range)")


def read_on_when_stalled(log, meaning, expected):
    """Waits for Say All to have said every expected pattern, pressing the keypad's plus again when it stalls."""
    for resumes in range(SAY_ALL_RESUMES + 1):
        try:
            return log.wait_for(meaning, *expected, quiet_seconds=SAY_ALL_STALL_SECONDS)
        except orca_keys.Quiet as quiet:
            if resumes == SAY_ALL_RESUMES:
                raise Failure(f"{meaning}: Say All stalled {resumes + 1} times; {quiet}")
            print(f"{meaning}: stalled after {log.since_mark()[-1:]!r}; the keypad's plus again")
            press("KP_Add")


def quiet_said(log):
    """Only to see what is said: what Orca says until it has said nothing new for two seconds."""
    last, quiet_since = None, time.monotonic()
    while time.monotonic() - quiet_since < 2:
        now = log.since_mark()
        if now != last:
            last, quiet_since = now, time.monotonic()
        time.sleep(0.05)
    return last


def run_steps(log, opened, steps, explore):
    """The steps of one case, in a page opened at the mark opened; returns what went wrong beside the steps' waits."""
    failures = []
    for step in steps:
        log.mark()
        name = step.meaning if step.keys is None or callable(step.keys) else f"{step.keys} ({step.meaning})"
        if callable(step.keys):
            step.keys()
        elif step.keys:
            press(step.keys)
        if explore:
            print(f"{name}: {quiet_said(log)}")
            continue
        try:
            if step.meaning == SAY_ALL:
                heard = read_on_when_stalled(log, step.meaning, step.expected)
            else:
                heard = log.wait_for(step.meaning, *step.expected, since=opened if step.since_open else None)
        except Failure:
            print(f"{name}: {log.since_mark()}")
            raise
        now = log.since_mark()
        print(f"{name}: {now}")
        if step.since_open and now != heard:
            # Said before the keys: what counts is the page since it opened.
            print(f"{name}: since the page opened: {heard}")
        for pattern in step.unwanted:
            if any(re.search(pattern, u) for u in heard):
                failures.append(f"{step.meaning}: Orca said {heard!r}, with {pattern!r} among it")
        everything = log.since(opened)
        for text in step.once:
            count = sum(u.count(text) for u in everything)
            if count != 1:
                failures.append(f"{step.meaning}: {text!r} was said {count} times since the page opened: {everything!r}")
        if step.once and not step.heard:
            handed = [(mode, text) for mode, text in log.synthesized_since_mark(opened)
                      if any(" ".join(once.split()[:3]) in text for once in step.once)]
            print(f"{name}: the synthesizer was handed (punctuation, text) {handed!r}")
        if step.heard:
            try:
                handed = log.synthesized_when_handed(orca_keys.sentence_word(step.heard))
                mode, text = orca_keys.check_heard(step.heard, handed, step.meaning)
                print(f"{name}: the synthesizer was handed {text!r} (told {mode})")
            except Failure as failure:
                failures.append(str(failure))
    return failures


def stop(process):
    """The browser and every process it started, by its process group."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def main(browser, site, speech_log, work_dir, explore=False):
    # The notices' texts and the message box's button, from the built page.
    page = PageTexts(os.path.join(site, "index.html"))
    ok = page.by_id["message-ok"]
    server = SiteServer(site)
    solved = program_window.form_view(*SOLVED_EVENTS)
    sign = program_window.form_view(*SAID_ALL_EVENTS)["statusSign"]
    # Each case: its name, the page's path on the server, whether the
    # solver is held back, and its steps.
    # The page's run, with Say All, comes last: a browser ended while Orca
    # was still reading its page from the top left Orca silent for the
    # next one.
    cases = [
        ("solver.wasm missing", "/fault/missing/", False, missing_steps(page.templates["failure-notice"])),
        ("the solver held back", "/fault/held/", True, held_steps(server, page.templates["loading-notice"], ok)),
        ("the page", "/", False, page_steps(solved, sign, ok)),
    ]
    env = dict(os.environ, LANG="de_DE.UTF-8", LANGUAGE="de", LC_ALL="de_DE.UTF-8")
    log = SpeechLog(speech_log)
    failures = []
    try:
        for number, (name, path, held, steps) in enumerate(cases):
            print(f"--- {browser}, {name} ({path})")
            began = time.monotonic()
            opened = log.mark()
            if held:
                server.hold()
            profile = os.path.join(work_dir, f"{browser}-profile-{number}")
            process = subprocess.Popen(browser_command(browser, server.origin + path, profile),
                                       env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=open(os.path.join(work_dir, f"{browser}-{number}.log"), "w"),
                                       start_new_session=True)
            try:
                wait_until_ready(browser)
                failures += run_steps(log, opened, steps, explore)
            finally:
                stop(process)
                if held:
                    server.release()
            print(f"--- {browser}, {name}: {time.monotonic() - began:.1f} s")
    finally:
        server.close()
    if failures:
        raise Failure("; ".join(failures))


if __name__ == "__main__":
    try:
        main(*sys.argv[1:5], explore="--explore" in sys.argv)
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
