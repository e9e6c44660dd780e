# SPDX-License-Identifier: MIT
"""The generator's command: what is linked, which attributions apply, and
the file written (see __init__.py)."""

import argparse

from . import __doc__ as description
from .attributions import which_attributions_apply
from .linked import what_is_linked


def arguments():
    parser = argparse.ArgumentParser(prog="third_party_notices", description=description.split("\n")[0])
    parser.add_argument("--map", required=True, help="the linker's map of quadratik.exe")
    parser.add_argument("--qt-share", required=True, help="PREFIX/share/quadratik")
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--output", required=True)
    return parser.parse_args()


def main():
    args = arguments()
    linked = what_is_linked(args.map, args.qt_prefix, args.qt_share)
    notices = which_attributions_apply(linked, args.qt_share)
    notices.write(args.output)


if __name__ == "__main__":
    main()
