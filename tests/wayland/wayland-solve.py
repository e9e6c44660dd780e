#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program's windows on a Wayland desktop, as the compositor shows them.

Arguments: the program's PID and a folder for the pictures. Runs the solve
of tests/accessibility/atspi-solve.py over the AT-SPI bus (a headless
compositor has no input devices) and, at its stages, asks sway where the
program's windows are and takes their pictures with grim:

- start.png: the window is a native Wayland window, floating, centred on
  the output by the compositor, with the designed client size, and shows
  the formula picture pixel for pixel at its place;
- solved.png (a = 2, b = 5, c = 2): the multiplier box has appeared, its
  two pictures pixel for pixel at their places;
- message-box.png: the box of the negative discriminant is a window of its
  own on the output, drawn: dark text on the window colour.

Exits non-zero on the first difference.
"""

import importlib.util
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "..", "resources", "pictures")


def load_atspi_solve():
    path = os.path.join(HERE, "..", "accessibility", "atspi-solve.py")
    spec = importlib.util.spec_from_file_location("atspi_solve", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


atspi_solve = load_atspi_solve()
Failure = atspi_solve.Failure

# The client area as the form designs it; the compositor adds its title bar
# and border around it.
DESIGNED_CLIENT_SIZE = (742, 412)

# Pictures at their places in the client area: file, top-left corner, and
# the part of the picture that shows (Image2's control cuts off its bottom
# two rows, which hold background only).
FORMULA = ("image1.png", (464, 264), (119, 104))
B_OVER_A = ("image2.png", (64, 232), (21, 57))
C_OVER_A = ("image3.png", (224, 232), (19, 54))

# The face colour of the window and its message box, and what counts as the
# dark ink of a text on it.
FACE_COLOUR = (240, 240, 240)
DARK_INK_MAXIMUM = 96
# The least number of ink pixels that makes the box's line of text.
BOX_TEXT_INK_MINIMUM = 200


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def views():
    """Every window sway shows, with the rectangle of its output."""
    def walk(node, output):
        if node.get("type") == "output":
            output = node["rect"]
        if node.get("type") in ("con", "floating_con") and node.get("pid"):
            yield node, output
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            yield from walk(child, output)

    return list(walk(json.loads(run("swaymsg", "-t", "get_tree", "--raw")), None))


def view(pid, title):
    for node, output in views():
        if node["pid"] == pid and node["name"] == title and node.get("visible"):
            return node, output
    return None


def client_area(node):
    """x, y, width, height of the window's own surface on the screen."""
    frame, inner = node["rect"], node["window_rect"]
    return frame["x"] + inner["x"], frame["y"] + inner["y"], inner["width"], inner["height"]


def take_picture(area, path):
    x, y, width, height = area
    run("grim", "-g", f"{x},{y} {width}x{height}", path)


def differing_pixels(path, picture):
    """How many pixels of the shot differ from the picture's visible part."""
    name, (x, y), (width, height) = picture
    reference = os.path.join(PICTURES, name)
    result = subprocess.run(["compare", "-metric", "AE", f"{path}[{width}x{height}+{x}+{y}]",
                             f"{reference}[{width}x{height}+0+0]", "null:"],
                            capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise Failure(f"cannot compare {path} with {name}: {result.stderr.strip()}")
    return int(float(result.stderr.split()[0]))


def colour_counts(path):
    """Pixel count of every colour of a picture, as (r, g, b): count."""
    counts = {}
    for line in run("convert", path, "-depth", "8", "-format", "%c", "histogram:info:-").splitlines():
        count, rest = line.split(":", 1)
        channels = rest.split("(", 1)[1].split(")", 1)[0].split(",")
        colour = tuple(int(float(channel)) for channel in channels[:3])
        counts[colour] = counts.get(colour, 0) + int(count)
    return counts


class Desktop:
    """The checks at each stage of the AT-SPI run."""

    def __init__(self, pid, outdir):
        self.pid = pid
        self.outdir = outdir

    def shot(self, title, name, pictures):
        """Waits until the window shows every picture, keeps its shot."""
        path = os.path.join(self.outdir, name)
        last = {}

        def drawn():
            found = view(self.pid, title)
            if not found:
                last["state"] = "not on the screen"
                return None
            # A window the compositor is still mapping may not take a
            # picture or compare yet: that is a state to wait out too.
            try:
                take_picture(client_area(found[0]), path)
                wrong = {picture[0]: differing_pixels(path, picture) for picture in pictures}
            except (Failure, subprocess.CalledProcessError) as problem:
                last["state"] = str(problem)
                return None
            last["state"] = f"differing pixels {wrong}"
            return found if not any(wrong.values()) else None

        try:
            found = atspi_solve.poll(f"{name}: the window {title!r} drawn", drawn)
        except Failure as failure:
            raise Failure(f"{failure}; last seen: {last.get('state')}, picture {path}") from None
        for picture in pictures:
            print(f"ok  {name}: {picture[0]} pixel for pixel at {picture[1]}")
        return found

    def __call__(self, stage):
        if stage == "start":
            node, output = self.shot(atspi_solve.TITLE, "start.png", [FORMULA])
            self.placed(node, output)
        elif stage == "solved":
            self.shot(atspi_solve.TITLE, "solved.png", [FORMULA, B_OVER_A, C_OVER_A])
        elif stage == "message box":
            self.message_box()

    def placed(self, node, output):
        if node.get("shell") != "xdg_shell":
            raise Failure(f"the window is a {node.get('shell')!r} window, not a native Wayland one")
        if node["type"] != "floating_con":
            raise Failure(f"the window is {node['type']!r}, not floating")
        x, y, width, height = client_area(node)
        if (width, height) != DESIGNED_CLIENT_SIZE:
            raise Failure(f"client area {width} x {height}, designed {DESIGNED_CLIENT_SIZE}")
        print(f"ok  native Wayland window, floating, client area {width} x {height}")
        # Twice the centres, so that an odd difference of sizes leaves no
        # fraction: they may differ by one pixel at most.
        off_x = 2 * x + width - (2 * output["x"] + output["width"])
        off_y = 2 * y + height - (2 * output["y"] + output["height"])
        if abs(off_x) > 1 or abs(off_y) > 1:
            raise Failure(f"window at {x}, {y} is not centred on the output {output}")
        print(f"ok  centred on the {output['width']} x {output['height']} output, at {x}, {y}")

    def message_box(self):
        title = atspi_solve.program_window.BOX_TITLE
        path = os.path.join(self.outdir, "message-box.png")

        def drawn():
            found = view(self.pid, title)
            if not found:
                return None
            try:
                take_picture(client_area(found[0]), path)
                counts = colour_counts(path)
            except subprocess.CalledProcessError:
                return None
            ink = sum(count for colour, count in counts.items() if max(colour) <= DARK_INK_MAXIMUM)
            face = max(counts, key=counts.get)
            return found if face == FACE_COLOUR and ink >= BOX_TEXT_INK_MINIMUM else None

        node, output = atspi_solve.poll("the message box drawn on the screen", drawn)
        x, y, width, height = client_area(node)
        if x < output["x"] or y < output["y"] or x + width > output["x"] + output["width"] \
                or y + height > output["y"] + output["height"]:
            raise Failure(f"the message box at {x}, {y}, {width} x {height} leaves the output {output}")
        print(f"ok  message box drawn, {width} x {height} at {x}, {y}, text on the window colour")


def main(pid, outdir):
    atspi_solve.main(pid, Desktop(pid, outdir))


if __name__ == "__main__":
    try:
        main(int(sys.argv[1]), sys.argv[2])
    except (Failure, subprocess.CalledProcessError) as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
