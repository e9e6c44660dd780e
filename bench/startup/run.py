#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of the program against a bare Qt window.

    run.py PROGRAM BARE_WINDOW [--runs N] [--warmup N] [--idle-ms MS] [-v]

Both run alternately (ABAB...) under one private Xvfb, so that load from
elsewhere on the machine falls on both alike; medians are compared. See
README.md beside this file for what each figure means."""

import argparse
import os
import statistics
import sys

try:
    from launch import LaunchError, Watcher
except ImportError as error:
    sys.exit(f"run.py: {error}; Debian's python3-xlib provides the X client library "
             "(apt-get install python3-xlib), for /usr/bin/python3")
from xsession import PrivateXvfb

GOAL = 1.15

# (field of LaunchResult, row label, unit scale, unit)
FIGURES = [
    ("mapped", "window mapped", 1000, "ms"),
    ("first_damage", "first damage", 1000, "ms"),
    ("first_frame", "first frame", 1000, "ms"),
    ("hwm_shown", "VmHWM at first frame", 1 / 1024, "MiB"),
    ("hwm_idle", "VmHWM when idle", 1 / 1024, "MiB"),
    ("rss_idle", "VmRSS when idle", 1 / 1024, "MiB"),
    ("maxrss", "ru_maxrss at exit", 1 / 1024, "MiB"),
    ("cpu", "CPU user+sys", 1000, "ms"),
]
HEADLINE = ["first_frame", "hwm_idle"]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=20, help="measured runs of each (20)")
    parser.add_argument("--warmup", type=int, default=2,
                        help="unmeasured runs of each first, for the caches (2)")
    parser.add_argument("--idle-ms", type=int, default=300,
                        help="wait after the first frame before the idle figures (300)")
    parser.add_argument("-v", "--verbose", action="store_true", help="print every run")
    return parser.parse_args()


def load():
    return " ".join(f"{value:.2f}" for value in os.getloadavg())


def measure(arguments):
    results = {"program": [], "bare": []}
    with PrivateXvfb() as server:
        env = server.environment()
        watcher = Watcher(server.display)
        for round_number in range(arguments.warmup + arguments.runs):
            for name in ("program", "bare"):
                result = watcher.launch([getattr(arguments, name)], env,
                                        idle_seconds=arguments.idle_ms / 1000)
                if result.exit_code != 0:
                    raise LaunchError(f"{name} ended with exit code {result.exit_code}")
                if round_number < arguments.warmup:
                    continue
                results[name].append(result)
                if arguments.verbose:
                    print(f"{name:8} first frame {result.first_frame * 1000:7.1f} ms  "
                          f"VmHWM {result.hwm_idle / 1024:6.1f} MiB", flush=True)
    return results


def report(results):
    print(f"{'':28}{'program: median   min   max':>30}{'bare: median   min   max':>30}"
          f"{'ratio':>8}")
    ratios = {}
    for field, label, scale, unit in FIGURES:
        row = f"{label + ' (' + unit + ')':28}"
        medians = []
        for name in ("program", "bare"):
            values = [getattr(result, field) * scale for result in results[name]]
            medians.append(statistics.median(values))
            row += f"{medians[-1]:16.1f}{min(values):7.1f}{max(values):7.1f}"
        ratios[field] = medians[0] / medians[1]
        print(row + f"{ratios[field]:8.2f}")
    verdict = all(ratios[field] <= GOAL for field in HEADLINE)
    print(f"first frame {ratios['first_frame']:.2f}x, peak RSS {ratios['hwm_idle']:.2f}x "
          f"the bare window: {'within' if verdict else 'over'} the goal of {GOAL}x")
    return verdict


def main():
    arguments = parse_arguments()
    for path in (arguments.program, arguments.bare):
        if not os.access(path, os.X_OK):
            sys.exit(f"run.py: {path} is not an executable file")
    print(f"load average before: {load()}", flush=True)
    try:
        results = measure(arguments)
    except LaunchError as error:
        sys.exit(f"run.py: {error}")
    print(f"load average after:  {load()}")
    print(f"{arguments.runs} runs each, interleaved; program {arguments.program}, "
          f"bare {arguments.bare}")
    report(results)


if __name__ == "__main__":
    main()
