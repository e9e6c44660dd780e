#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Solves 2x² + 5x + 2 = 0 in the running program by key presses alone.

The keys go through the X server (xdotool), as a keyboard's do: F6 to the
stepper of a, Up and Right through a, b and c, Esc back to the buttons,
Enter for Lösen, Alt+C for Schließen. After each key the AT-SPI bus is
asked until it shows the new state; the controls are found and read as in
tests/accessibility/atspi-solve.py, whose helpers this uses.
"""

import importlib.util
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))


def load_atspi_solve():
    path = os.path.join(HERE, "..", "..", "tests", "accessibility", "atspi-solve.py")
    spec = importlib.util.spec_from_file_location("atspi_solve", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


atspi_solve = load_atspi_solve()
pyatspi = atspi_solve.pyatspi
Failure = atspi_solve.Failure
find, fresh, poll, expect = atspi_solve.find, atspi_solve.fresh, atspi_solve.poll, atspi_solve.expect

# 2x² + 5x + 2 = 0 from the start a = b = c = 1: the key of each step and
# the coefficients after it.
STEPS = (
    ("Up", (2, 1, 1)),
    ("Right", (2, 1, 1)),
    ("Up", (2, 2, 1)),
    ("Up", (2, 3, 1)),
    ("Up", (2, 4, 1)),
    ("Up", (2, 5, 1)),
    ("Right", (2, 5, 1)),
    ("Up", (2, 5, 2)),
)
# Its roots and the square root of its discriminant, as the status line
# shows them under a German locale.
RESULTS = (("x1", "-0,50"), ("x2", "-2,00"), ("Wurzelausdruck", "0,75"))


def key(window_id, name):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id, "key", "--clearmodifiers", name],
                   check=True)


def main(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    app = poll("the program on the accessibility bus",
               lambda: next((a for a in atspi_solve.children(fresh(desktop))
                             if a is not None and a.get_process_id() == pid), None))
    window = poll(f"the window {atspi_solve.TITLE!r}",
                  lambda: next((w for w in atspi_solve.children(fresh(app))
                                if w.name == atspi_solve.TITLE), None))
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               check=True, capture_output=True, text=True).stdout.split()[0]

    def steppers():
        return tuple(int(fresh(find(window, (pyatspi.ROLE_SPIN_BUTTON,), name=f"Koeffizient {letter}"))
                         .queryValue().currentValue) for letter in "abc")

    def focused(letter):
        stepper = find(window, (pyatspi.ROLE_SPIN_BUTTON,), name=f"Koeffizient {letter}")
        return fresh(stepper).getState().contains(pyatspi.STATE_FOCUSED)

    key(window_id, "F6")
    poll("the focus on the stepper of a", lambda: focused("a"))
    for name, wanted in STEPS:
        key(window_id, name)
        poll(f"{name} to give {wanted}", lambda: steppers() == wanted)
    expect("coefficients", steppers(), (2, 5, 2))

    key(window_id, "Escape")
    poll("the focus back on the buttons", lambda: not any(focused(letter) for letter in "abc"))
    key(window_id, "Return")
    status_bar = find(window, (pyatspi.ROLE_STATUS_BAR,), name=atspi_solve.STATUS_BAR)

    def panel(description):
        return fresh(find(status_bar, atspi_solve.LABELS, description=description)).name

    poll("the results of Lösen", lambda: all(panel(d) == text for d, text in RESULTS))
    for description, text in RESULTS:
        expect(f"panel {description}", panel(description), text)

    key(window_id, "alt+c")
    print("ok  Schließen by Alt+C")


if __name__ == "__main__":
    try:
        main(int(sys.argv[1]))
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
