# SPDX-License-Identifier: MIT
"""What is linked into quadratik.exe, read from the linker's map: the files
of Qt's source tree that reach the program (the sources of Qt's pulled-in
members and loaded objects with everything they include), the Qt
libraries they belong to, and the compiler's runtimes with their
archives."""

import os
import re
from dataclasses import dataclass, field

from .files import fail
from .linkmap import read_link_map
from .preprocessor import DEFINED, UNDEFINED, Condition, read_features
from .qtsource import GENERATED_FROM, RESOURCE_DATA, QtSource
from .runtimes import runtime_kind


@dataclass
class Linked:
    qt_files: set = field(default_factory=set)   # paths below the Qt share: src/...
    qt_parts: set = field(default_factory=set)   # Qt6Core, Qt6Gui, ...
    runtimes: dict = field(default_factory=dict)  # kind -> {archive name: its real path}


def what_is_linked(map_path, qt_prefix, qt_share):
    members, objects = read_link_map(map_path)
    qt_prefix = os.path.realpath(qt_prefix)
    features, qt_defined = read_features(qt_prefix)
    qt = QtSource(qt_share, Condition(features, DEFINED | qt_defined, UNDEFINED))

    linked, linked_sources = Linked(), set()
    members_of = {}
    for archive, member in members:
        members_of.setdefault(archive, set()).add(member)
    for archive, member in sorted(members) + [(o, None) for o in sorted(objects)]:
        real = os.path.realpath(archive)
        name = os.path.basename(archive)
        if real.startswith(qt_prefix + os.sep):
            sources = qt.sources_of(archive, member or name)
            if sources is None:
                fail("%s(%s) is not in Qt's compile database" % (name, member or ""))
            linked_sources.update(sources)
            linked.qt_files.update(RESOURCE_DATA.get(member or name, []))
            if name.endswith(".a") and not name.startswith("libQt6Bundled"):
                linked.qt_parts.add(re.sub(r"^lib|\.a$", "", name))
        elif real.startswith("/usr/"):
            kind = runtime_kind(archive, member, members_of.get(archive, set()))
            if kind is None:
                fail("%s(%s) is linked, but its notice is unknown" % (archive, member or ""))
            if kind:
                linked.runtimes.setdefault(kind, {})[name] = real
    if not linked_sources:
        fail("nothing of Qt is linked according to %s" % map_path)
    for source in sorted(linked_sources):
        linked.qt_files |= qt.closure(source)
    for path in sorted(linked.qt_files & set(GENERATED_FROM)):
        linked.qt_files.update(GENERATED_FROM[path])
    return linked
