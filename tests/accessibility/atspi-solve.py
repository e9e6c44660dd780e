#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Solves two equations in the running program through the AT-SPI bus alone.

Finds the window of the process given as the argument, steps a = 2, b = 5,
c = 2 with the stepper halves, presses "Lösen" and reads every result back
from the labels and status panels; checks that the new values were announced
as events; presses "Wiederholen", solves the start state, closes the message
box of the negative discriminant with its OK button and finally presses
"Schließen". Controls are found by role and accessible name, values by
description, as a screen reader finds them. Exits non-zero on the first
difference. Another test can import it and look at the program at the
three stages of the run (see main).
"""

import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
# The message box's texts are read from the form core only when the box is
# looked for (program_window.BOX_TITLE), so that a run that never opens it
# (the installed package's test) needs no form-events.
import program_window  # noqa: E402
from program_window import TITLE  # noqa: E402
STATUS_BAR = "Statuszeile"
DEADLINE_SECONDS = 20


class Failure(Exception):
    pass


def pump():
    """Lets libatspi dispatch the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(what, probe, seconds=DEADLINE_SECONDS):
    """Calls probe until it returns something true, or fails at the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            result = probe()
        except GLib.Error:
            result = None  # an object went away while it was being read
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def fresh(accessible):
    """The object with its cached texts dropped, so reads ask the program."""
    accessible.clear_cache()
    return accessible


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def find(root, roles, name=None, description=None, outside=None):
    """The first descendant with one of the roles and the given texts."""
    def matches(candidate):
        if candidate is None or candidate.getRole() not in roles:
            return False
        if name is not None and candidate.name != name:
            return False
        if description is not None and candidate.description != description:
            return False
        return outside is None or candidate.parent.name != outside

    found = pyatspi.findDescendant(fresh(root), matches)
    if found is None:
        raise Failure(f"nothing with role {roles}, name {name!r}, description {description!r}")
    return found


BUTTONS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
LABELS = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)


def press(root, name):
    button = find(root, BUTTONS, name=name)
    if not button.getState().contains(pyatspi.STATE_ENABLED):
        raise Failure(f"button {name!r} is disabled")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"button {name!r} offers no Press action, only {names}")
    try:
        action.doAction(names.index("Press"))
    except GLib.Error as error:
        # A press whose handler runs a modal box may answer only once the
        # box is closed; the call's timeout ends the wait, the press stands.
        if "Timeout" not in str(error) and "timed out" not in str(error).lower():
            raise


class Announcements:
    """Name and value changes that the program sends over the bus."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(
            self.record,
            "object:property-change:accessible-name",
            "object:property-change:accessible-value",
            "object:value-changed",
        )

    def record(self, event):
        try:
            source = event.source
            self.seen.append((event.type, source.name, source.description))
        except GLib.Error:
            pass

    def clear(self):
        pump()
        self.seen.clear()

    def named(self, description, text):
        """True once a name change to text arrived from a label so described."""
        return any(kind.endswith("accessible-name") and name == text and desc == description
                   for kind, name, desc in self.seen)

    def valued(self, name):
        return any("value" in kind for kind, source, _ in self.seen if source == name)


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: read {actual!r}, expected {wanted!r}")
    print(f"ok  {what} = {actual!r}")


def main(pid, at_stage=lambda stage: None):
    """The whole run; at_stage is called with "start", "solved" and
    "message box" while the window is in that state, and fails the run by
    raising Failure."""
    desktop = pyatspi.Registry.getDesktop(0)

    def program():
        for app in children(fresh(desktop)):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    app = poll("the program on the accessibility bus", program)
    window = poll(f"the window {TITLE!r}",
                  lambda: next((w for w in children(fresh(app)) if w.name == TITLE), None))
    announcements = Announcements()

    def label(description):
        return fresh(find(window, LABELS, description=description, outside=STATUS_BAR)).name

    def panel(description):
        status_bar = find(window, (pyatspi.ROLE_STATUS_BAR,), name=STATUS_BAR)
        return fresh(find(status_bar, LABELS, description=description)).name

    def stepper_value(letter):
        stepper = find(window, (pyatspi.ROLE_SPIN_BUTTON,), name=f"Koeffizient {letter}")
        return int(fresh(stepper).queryValue().currentValue)

    def field_text(letter):
        field = find(window, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY), name=f"Koeffizient {letter}")
        return fresh(field).queryText().getText(0, -1)

    if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        raise Failure(f"the window has the role {window.getRoleName()!r}")
    for picture in ("Formel (p/2)² − q", "b durch a", "c durch a"):
        find(window, (pyatspi.ROLE_IMAGE,), name=picture)
        print(f"ok  picture {picture!r}")
    at_stage("start")

    # a = 2, b = 5, c = 2: b and c first, as the window's hint asks.
    for letter, presses in (("b", 4), ("c", 1), ("a", 1)):
        for _ in range(presses):
            before = stepper_value(letter)
            press(window, f"{letter} erhöhen")
            poll(f"{letter} to step", lambda: stepper_value(letter) == before + 1)
    for letter, value in (("a", 2), ("b", 5), ("c", 2)):
        expect(f"stepper {letter}", stepper_value(letter), value)
        expect(f"field {letter}", field_text(letter), str(value))
    poll("the steppers' new values announced",
         lambda: all(announcements.valued(f"Koeffizient {x}") for x in "abc"))
    print("ok  value changes of the steppers announced")

    announcements.clear()
    press(window, "Lösen")
    poll("the solve", lambda: panel("Vorzeichen der Diskriminante") == "positiv")
    # A value label is named by what it shows and its value.
    for description, text in (("p", "p = 2,5000"), ("q", "q = 1,0000"),
                              ("Vorzeichen der Diskriminante", "Diskriminante positiv"),
                              ("x1", "x1 = -0,50"), ("x2", "x2 = -2,00"), ("b durch a", "b durch a 2,5000"),
                              ("c durch a", "c durch a 1,0000")):
        expect(f"label {description}", label(description), text)
    for description, text in (("Wurzelausdruck", "0,75"), ("x1", "-0,50"), ("x2", "-2,00"),
                              ("Vorzeichen der Diskriminante", "positiv")):
        expect(f"panel {description}", panel(description), text)
    for description, text in (("x1", "-0,50"), ("x2", "-2,00"), ("Vorzeichen der Diskriminante", "positiv"),
                              ("Wurzelausdruck", "0,75")):
        poll(f"the announcement of {description} = {text}", lambda: announcements.named(description, text))
    print("ok  results of the solve announced")
    at_stage("solved")

    press(window, "Wiederholen")
    poll("the reset", lambda: label("x1") == "x1 = ?")
    for letter in "abc":
        expect(f"stepper {letter} after the reset", stepper_value(letter), 1)
    expect("panel of the discriminant after the reset", panel("Vorzeichen der Diskriminante"), "unbekannt")

    # The start state a = b = c = 1 has no real solution.
    press(window, "Lösen")

    def message_box():
        for candidate in children(fresh(app)):
            if candidate is not None and candidate.name == program_window.BOX_TITLE \
                    and candidate.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return candidate
        return None

    box = poll("the message box", message_box)
    print(f"ok  message box {box.name!r} with role {box.getRoleName()!r}")
    find(box, LABELS, name=program_window.BOX_TEXT)
    print("ok  message box text")
    expect("panel of the discriminant while the box is up", panel("Vorzeichen der Diskriminante"), "negativ")
    at_stage("message box")
    press(box, "OK")
    poll("the message box to close", lambda: message_box() is None)
    expect("panel of the discriminant", panel("Vorzeichen der Diskriminante"), "negativ")
    expect("label of the discriminant", label("Vorzeichen der Diskriminante"), "Diskriminante ?")

    press(window, "Schließen")
    print("ok  Schließen pressed")


if __name__ == "__main__":
    try:
        main(int(sys.argv[1]))
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
