# SPDX-License-Identifier: MIT
"""The linker's map file (-Wl,-Map=...): which archive members it pulled in
and which object files it loaded on their own."""

import os
import re

from .files import fail


def read_link_map(path):
    """The archive members the linker pulled in, as (archive, member), and
    the object files it loaded on their own."""
    members, objects = set(), set()
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    in_members = False
    for line in lines:
        if line.startswith("Archive member included"):
            in_members = True
            continue
        if in_members:
            match = re.match(r"^(\S.*\.a)\((.+)\)\s*$", line)
            if match:
                members.add((os.path.normpath(match.group(1)), match.group(2)))
            elif line and not line[0].isspace() and not line.startswith("/"):
                in_members = False
        match = re.match(r"^LOAD (.+\.(?:o|obj))$", line)
        if match:
            objects.add(os.path.normpath(match.group(1)))
    if not members and not objects:
        fail("%s is not a linker map with archive members" % path)
    return members, objects
