# SPDX-License-Identifier: MIT
"""The index of Qt's kept source tree and compile database: which source
files an archive member of Qt was compiled from, and which files of the
tree a source file includes."""

import json
import os
import re
import shlex

from .files import read_text
from .preprocessor import active_includes

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".inc", ".S")

# Third-party data that reaches the program by a way the compile database
# does not show: source files Qt generated from it once and keeps, and
# resources compiled in by rcc (object file name -> the data's files).
GENERATED_FROM = {
    "src/src/gui/painting/webgradients.cpp": ["src/util/gradientgen/webgradients.css"],
}
RESOURCE_DATA = {
    "qrc_qpdf.cpp.obj": ["src/src/3rdparty/icc/sRGB2014.icc"],
}


class QtSource:
    """Qt's kept source tree and compile database (paths relative to the
    folder that holds both: src/..., build/...)."""

    def __init__(self, share, condition):
        self.share, self.condition = share, condition
        with open(os.path.join(share, "compile_commands.json"), encoding="utf-8") as f:
            database = json.load(f)
        self.by_object_name = {}
        self.include_dirs = {}
        for entry in database:
            arguments = shlex.split(entry["command"])
            output = entry.get("output")
            dirs = []
            for argument, following in zip(arguments, arguments[1:] + [""]):
                if argument == "-o" and not output:
                    output = following
                elif argument in ("-I", "-isystem"):
                    dirs.append(following)
                elif argument.startswith("-I"):
                    dirs.append(argument[2:])
            if output is None:
                continue
            # Sources the build generated (moc, rcc) are Qt's own: None.
            source = self.relative(entry["file"])
            self.by_object_name.setdefault(os.path.basename(output), []).append((output, source))
            if source:
                self.include_dirs[source] = [d for d in (self.relative(d) for d in dirs) if d]
        self.by_basename = {}
        for root, dirnames, filenames in os.walk(os.path.join(share, "src")):
            dirnames.sort()
            for name in filenames:
                if name.endswith(SOURCE_SUFFIXES):
                    rel = os.path.relpath(os.path.join(root, name), share)
                    self.by_basename.setdefault(name, []).append(rel)
        self.includes_cache = {}
        self.resolved_cache = {}

    def relative(self, path):
        """A path of the database as one below share, or None outside src/."""
        if not os.path.isabs(path):
            path = os.path.normpath(path)
            return path if path.startswith("src/") else None
        return None

    def sources_of(self, archive, member):
        """The source files in Qt's tree of an archive member or object, or
        None when the compile database does not know it."""
        candidates = self.by_object_name.get(member)
        if not candidates:
            return None
        if len(candidates) > 1:
            # The same file name in several targets: the target whose name
            # the archive carries (libQt6Gui.a, Gui.dir).
            stem = re.sub(r"^lib(Qt6)?|\.a$", "", os.path.basename(archive)).lower()
            narrowed = [c for c in candidates
                        if any(part.endswith(".dir") and part[:-4].lower() in (stem, "qt6" + stem)
                               for part in c[0].split("/"))]
            candidates = narrowed or candidates
        return sorted({source for _output, source in candidates if source})

    def resolve(self, including, kind, name, dirs):
        key = (os.path.dirname(including), kind, name, tuple(dirs))
        if key not in self.resolved_cache:
            self.resolved_cache[key] = self.find_include(including, kind, name, dirs)
        return self.resolved_cache[key]

    def find_include(self, including, kind, name, dirs):
        here = os.path.dirname(including)
        search = ([here] if kind == '"' else []) + dirs
        for folder in search:
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(os.path.join(self.share, candidate)):
                return [candidate]
        # Qt's own headers are reached through forwarding headers in the
        # build folder, which is not kept: found by their name instead.
        found = self.by_basename.get(os.path.basename(name), [])
        suffix = [f for f in found if f.endswith("/" + name)]
        return suffix or found

    def closure(self, source):
        """The source file and every file of Qt's tree it includes."""
        dirs = self.include_dirs.get(source, [])
        seen, pending = set(), [source]
        while pending:
            path = pending.pop()
            if path in seen:
                continue
            seen.add(path)
            if path not in self.includes_cache:
                try:
                    text = read_text(os.path.join(self.share, path))
                except OSError:
                    text = ""
                self.includes_cache[path] = active_includes(text, self.condition)
            for kind, name in self.includes_cache[path]:
                pending.extend(self.resolve(path, kind, name, dirs))
        return seen


def debian_source_version(share):
    """The version of Debian's qt6-base source package the tree is from,
    as its changelog's first line gives it (6.4.2+dfsg-10)."""
    first_line = read_text(os.path.join(share, "src", "debian", "changelog")).split("\n")[0]
    return re.search(r"\(([^)]+)\)", first_line).group(1)
