#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works the web edition in a real browser with keys alone and checks what Orca says.

Arguments: firefox or chromium, the site's folder, the speech-dispatcher log
that holds Orca's utterances, and a folder for the browser's profile; the
live region must carry the native form core's sentence after Lösen, read
through the form-events that QUADRATIK_FORM_EVENTS names. The site is served on 127.0.0.1; the browser opens it in a window of its own
(kiosk mode: the page and nothing else), and once the page's solver is
ready, keys go to the active window through the X server as if typed.
After each key the log is polled until Orca has said what a user must hear
at that point, or the step fails at its deadline. What was said after
each key is printed beside it.

The run: Tab to the stepper of a, Up to 2, Tab to b, Down to 0 and Up to 5
(Orca stays silent when a value equals the last one it spoke, so b is
first stepped away from a's 2), Tab to c, Up to 2, Tab to Lösen, Enter,
Enter on Wiederholen, Enter on Lösen at 1, 1, 1, which opens the message
box, and Escape. After the solve, what the synthesizer is handed of the
result sentence (after speech-dispatcher's symbol rules, which Debian's
configuration has on) must say "gleich" before each root and "minus" before
each negative one: Orca reads a live region at its lowest punctuation level.
"""

import functools
import http.server
import importlib.util
import os
import re
import signal
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("orca_keys", os.path.join(HERE, "..", "accessibility", "orca-keys.py"))
orca_keys = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(orca_keys)
SpeechLog, Failure, press = orca_keys.SpeechLog, orca_keys.Failure, orca_keys.press
SOLVED_EVENTS = ("b=5", "c=2", "a=2", "solve")

# The texts from their homes (tests/lib/program_window.py).
TITLE, BOX_TITLE, BOX_TEXT = orca_keys.TITLE, orca_keys.BOX_TITLE, orca_keys.BOX_TEXT
READY_SECONDS = 60


def spoken_value(number):
    """An utterance that is exactly this value."""
    return rf"^{number}\.?$"


def stepper(letter, number):
    """The focus announcement of a stepper: its name, its role and its value, in one utterance."""
    return rf"^(?=.*\bKoeffizient {letter}\b)(?=.*\bEinstellknopf\b)(?=.*(^|\s){number}(\s|\.|$))"


def button(name):
    return rf"^(?=.*\b{name}\b)(?=.*\bDruckknopf\b)"


# Each step: the keys (xdotool's names), what it stands for, what Orca must
# say afterwards (patterns, each to match one utterance) and what it must
# not say. Orca speaks in the order events arrive, so anything said on the
# way to the last expected utterance is in the log once that is there.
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
def steps(results):
    return [
    ("Tab", "Tab to the stepper of a", [stepper("a", 1)], []),
    ("Up", "a up to 2", [spoken_value(2)], []),
    ("Tab", "Tab to the stepper of b", [stepper("b", 1)], []),
    ("Down", "b down to 0", [spoken_value(0)], []),
    ("Up", "b up to 1", [spoken_value(1)], []),
    ("Up", "b up to 2", [spoken_value(2)], []),
    ("Up", "b up to 3", [spoken_value(3)], []),
    ("Up", "b up to 4", [spoken_value(4)], []),
    ("Up", "b up to 5", [spoken_value(5)], []),
    ("Tab", "Tab to the stepper of c", [stepper("c", 1)], []),
    ("Up", "c up to 2", [spoken_value(2)], []),
    ("Tab", "Tab to Lösen", [button("Lösen")], [GREYED]),
    # The focus goes on to Wiederholen; the sentence is read as it is
    # written, x1 and x2 with no word for a subscript.
    ("Return", "Enter solves 2, 5, 2", [rf"^{re.escape(results)}\.?$", button("Wiederholen")],
     [SUBSCRIPT, GREYED]),
    ("Return", "Enter on Wiederholen starts over", [button("Lösen")], [GREYED]),
    ("Return", "Enter solves 1, 1, 1: the message box",
     [rf"{re.escape(BOX_TITLE)}|{re.escape(BOX_TEXT)}", button("OK")], []),
    ("Escape", "Escape closes the message box", [button("Wiederholen")], [GREYED]),
    # Orca reads the whole page from its top (Say All, on the keypad's
    # plus): the result lines are x1 and x2, with no word for a subscript
    # and no x on its own; the status bar is read as its text, with no
    # word for a role. The last words are the status bar's sign.
    ("ctrl+Home KP_Add", SAY_ALL, [r"\bLösen\b", r"(^|\s)negativ\.?$"],
     [SUBSCRIPT, r"^x\.?$", r"\bPanel\b"]),
    ]


def serve(site):
    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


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
    """Waits until the page's steppers have their range (a from 1 to 100) and the page has the keyboard focus."""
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
                if (field is not None and field.queryValue().minimumValue == 1 and document is not None
                        and document.getState().contains(pyatspi.STATE_FOCUSED)):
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


def run(browser, log, explore):
    solved = orca_keys.program_window.form_view(*SOLVED_EVENTS)
    results = solved["announcement"]
    # Orca tells when the page has loaded; the first key comes after that.
    said = log.wait_for("the page at start", rf"^Laden von {re.escape(TITLE)} abgeschlossen")
    print(f"start: {said}")
    failures = []
    for keys, meaning, expected, unwanted in steps(results):
        log.mark()
        press(keys)
        if explore:
            # Only to see what is said: until nothing new for two seconds.
            last, quiet_since = None, time.monotonic()
            while time.monotonic() - quiet_since < 2:
                now = log.since_mark()
                if now != last:
                    last, quiet_since = now, time.monotonic()
                time.sleep(0.05)
            print(f"{keys} ({meaning}): {last}")
            continue
        try:
            if meaning == SAY_ALL:
                said = read_on_when_stalled(log, meaning, expected)
            else:
                said = log.wait_for(meaning, *expected)
        except Failure as failure:
            print(f"{keys} ({meaning}): {log.since_mark()}")
            raise
        print(f"{keys} ({meaning}): {said}")
        for pattern in unwanted:
            if any(re.search(pattern, u) for u in said):
                failures.append(f"{meaning}: Orca said {said!r}, with {pattern!r} among it")
        if keys == "Return" and "solves 2, 5, 2" in meaning:
            count = sum(1 for u in said if results in u)
            if count != 1:
                failures.append(f"{meaning}: the result sentence was said {count} times: {said!r}")
            try:
                mode, text = orca_keys.check_heard(solved, log.synthesized_since_mark(), meaning)
                print(f"{keys} ({meaning}): the synthesizer was handed {text!r} (told {mode})")
            except Failure as failure:
                failures.append(str(failure))
    if failures:
        raise Failure("; ".join(failures))


def main(browser, site, speech_log, work_dir, explore=False):
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    env = dict(os.environ, LANG="de_DE.UTF-8", LANGUAGE="de", LC_ALL="de_DE.UTF-8")
    process = subprocess.Popen(browser_command(browser, url, os.path.join(work_dir, f"{browser}-profile")),
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(work_dir, f"{browser}.log"), "w"), start_new_session=True)
    try:
        log = SpeechLog(speech_log)
        wait_until_ready(browser)
        run(browser, log, explore)
    finally:
        # The browser and every process it started, by its process group.
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=10)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        server.shutdown()


if __name__ == "__main__":
    try:
        main(*sys.argv[1:5], explore="--explore" in sys.argv)
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
