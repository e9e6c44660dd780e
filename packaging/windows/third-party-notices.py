#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the licence notices of everything linked into quadratik.exe, in
German and English: Qt with the LGPL-3 and GPL-3, each third-party library
inside the static Qt that the program really links, and the MinGW-w64
runtimes.

What is linked comes from the linker's map file (-Wl,-Map=...): the archive
members it pulled in and the objects it loaded. A member of a Qt archive is
traced through Qt's compile database back to its source file; that file and
everything it includes, followed through the Qt source tree (past branches
of #if that are off for Windows or for this Qt's configuration), is matched
against the attribution files (qt_attribution.json) Qt keeps beside each
piece of third-party code. An attribution that names files ("Files",
"Path") covers those; one that names none covers its whole folder. A member
of one of the compiler's archives belongs to the GCC runtime, winpthreads
or the MinGW-w64 C runtime, whose licences are read from the Debian
packages that installed them; Windows' own import libraries need no notice,
and any other archive stops the build, so that nothing linked goes without
its notice.

The file is UTF-8 with a byte order mark (so that every Notepad and the
installer's licence page read its umlauts) and Windows line ends; its
sections come in a fixed order and it holds no dates, so the same inputs
give the same bytes.
    third-party-notices.py --map quadratik.map --qt-share PREFIX/share/quadratik \
                           --qt-prefix PREFIX --output DRITTANBIETER.txt
"""

import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from collections import OrderedDict

RULE = "=" * 76
SUBRULE = "-" * 76
ATTRIBUTION_FILE = "qt_attribution.json"
SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".inc", ".S")
DIRECTIVE = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif|else|endif|include)\b(.*)$')
INCLUDE = re.compile(r'^\s*([<"])([^>"]+)[>"]')

# What the preprocessor knows of a Windows build, so that includes for
# other systems are not followed: macros that are surely defined, and the
# systems' macros that surely are not.
DEFINED = {"Q_OS_WIN", "Q_OS_WIN32", "Q_OS_WIN64", "_WIN32", "_WIN64", "WIN32", "__MINGW32__",
           "__MINGW64__", "Q_CC_GNU", "Q_CC_MINGW"}
UNDEFINED = {"Q_OS_UNIX", "Q_OS_DARWIN", "Q_OS_MACOS", "Q_OS_MAC", "Q_OS_OSX", "Q_OS_IOS", "Q_OS_TVOS",
             "Q_OS_WATCHOS", "Q_OS_LINUX", "Q_OS_ANDROID", "Q_OS_WASM", "Q_OS_QNX", "Q_OS_VXWORKS",
             "Q_OS_INTEGRITY", "Q_OS_HURD", "Q_OS_FREEBSD", "Q_OS_NETBSD", "Q_OS_OPENBSD", "Q_OS_BSD4",
             "Q_OS_SOLARIS", "Q_OS_HPUX", "Q_OS_AIX", "Q_OS_CYGWIN", "Q_OS_WINRT", "__APPLE__",
             "__linux__", "__ANDROID__", "__EMSCRIPTEN__", "__unix__"}


def fail(message):
    sys.exit("third-party-notices: " + message)


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1252")
    text = text.lstrip("\ufeff").replace("\r\n", "\n").replace("\r", "\n")
    return "\n".join(line.rstrip() for line in text.split("\n")).strip("\n")


# ---------------------------------------------------------------- link map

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


# ----------------------------------------------------- #if, roughly

class Condition:
    """Evaluates an #if condition to True, False or None (not known here):
    defined(...) and bare names of the macros above, QT_CONFIG(feature)
    from Qt's installed configuration headers, !, && and ||; anything else
    is not known, and a branch that is not known to be off is followed."""

    TOKEN = re.compile(r"\s*(defined|QT_CONFIG|\|\||&&|!=|==|<=|>=|[!()<>]|\w+|\S)")

    def __init__(self, features, defined, undefined):
        self.features, self.defined, self.undefined = features, defined, undefined

    def evaluate(self, text):
        self.tokens = self.TOKEN.findall(re.sub(r"/\*.*?\*/|//.*", "", text))
        self.position = 0
        try:
            value = self.disjunction()
            return value if self.position == len(self.tokens) else None
        except IndexError:
            return None

    def peek(self):
        return self.tokens[self.position] if self.position < len(self.tokens) else None

    def take(self):
        self.position += 1
        return self.tokens[self.position - 1]

    def disjunction(self):
        value = self.conjunction()
        while self.peek() == "||":
            self.take()
            other = self.conjunction()
            value = True if True in (value, other) else (False if value is other is False else None)
        return value

    def conjunction(self):
        value = self.unary()
        while self.peek() == "&&":
            self.take()
            other = self.unary()
            value = False if False in (value, other) else (True if value is other is True else None)
        return value

    def unary(self):
        token = self.take()
        if token == "!":
            value = self.unary()
            return None if value is None else not value
        if token == "(":
            value = self.disjunction()
            if self.take() != ")":
                raise IndexError
            return value
        if token in ("defined", "QT_CONFIG"):
            parenthesised = self.peek() == "("
            if parenthesised:
                self.take()
            name = self.take()
            if parenthesised and self.take() != ")":
                raise IndexError
            if token == "QT_CONFIG":
                return {1: True, -1: False}.get(self.features.get(name))
            return self.macro(name)
        # A bare name or number, possibly compared: only names known here.
        if self.peek() in ("==", "!=", "<", ">", "<=", ">="):
            self.take()
            self.take()
            return None
        if token.isdigit():
            return int(token) != 0
        return self.macro(token) if re.match(r"[A-Za-z_]", token) else None

    def macro(self, name):
        if name in self.defined:
            return True
        if name in self.undefined:
            return False
        return None


def read_features(qt_prefix):
    """QT_FEATURE_* values and QT_NO_* macros of Qt's installed
    configuration headers."""
    features, defined = {}, set()
    for root, _dirs, files in os.walk(os.path.join(qt_prefix, "include")):
        for name in sorted(files):
            if re.fullmatch(r"qt\w*-config(_p)?\.h", name):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    for macro, value in re.findall(r"^#define (QT_FEATURE_\w+|QT_NO_\w+)\s*(-?\d*)", f.read(), re.M):
                        if macro.startswith("QT_FEATURE_") and value:
                            features[macro[len("QT_FEATURE_"):]] = int(value)
                        elif macro.startswith("QT_NO_"):
                            defined.add(macro)
    return features, defined


def active_includes(text, condition):
    """The includes of a file outside branches that are off in this build."""
    includes, stack = [], []  # per #if: [this branch on, some branch surely taken]
    for line in text.split("\n"):
        match = DIRECTIVE.match(line)
        if not match:
            continue
        directive, rest = match.groups()
        if directive in ("if", "ifdef", "ifndef"):
            if directive == "if":
                value = condition.evaluate(rest)
            else:
                value = condition.macro(rest.split()[0]) if rest.split() else None
                if directive == "ifndef" and value is not None:
                    value = not value
            stack.append([value is not False, value is True])
        elif directive == "elif" and stack:
            value = condition.evaluate(rest)
            frame = stack[-1]
            frame[0] = not frame[1] and value is not False
            frame[1] = frame[1] or value is True
        elif directive == "else" and stack:
            stack[-1][0] = not stack[-1][1]
        elif directive == "endif" and stack:
            stack.pop()
        elif directive == "include" and all(frame[0] for frame in stack):
            found = INCLUDE.match(rest)
            if found:
                includes.append(found.groups())
    return includes


# ------------------------------------------------------------- Qt's source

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


# Third-party data that reaches the program by a way the compile database
# does not show: source files Qt generated from it once and keeps, and
# resources compiled in by rcc (object file name -> the data's files).
GENERATED_FROM = {
    "src/src/gui/painting/webgradients.cpp": ["src/util/gradientgen/webgradients.css"],
}
RESOURCE_DATA = {
    "qrc_qpdf.cpp.obj": ["src/src/3rdparty/icc/sRGB2014.icc"],
}


# ------------------------------------------------------------ attributions

def load_attributions(share):
    """Every attribution in the source tree, in a fixed order, each with the
    files or the folder it covers."""
    entries = []
    src = os.path.join(share, "src")
    for root, dirnames, filenames in os.walk(src):
        dirnames.sort()
        if ATTRIBUTION_FILE not in filenames:
            continue
        json_path = os.path.join(root, ATTRIBUTION_FILE)
        folder = os.path.relpath(root, share)
        with open(json_path, encoding="utf-8") as f:
            # The files hold line breaks inside strings; a key given twice
            # means its last value.
            data = json.loads(f.read(), strict=False)
        for index, entry in enumerate(data if isinstance(data, list) else [data]):
            covered_files, covered_dirs = set(), set()
            names = []
            if "Files" in entry:
                names = entry["Files"].split()
            elif "Path" in entry:
                names = [entry["Path"]]
            for name in names:
                path = os.path.normpath(os.path.join(folder, name))
                if os.path.isdir(os.path.join(share, path)):
                    covered_dirs.add(path)
                else:
                    covered_files.add(path)
            if not names:
                covered_dirs.add(folder)
            entries.append({"entry": entry, "folder": folder, "json": json_path,
                            "key": "%s#%d" % (folder, index),
                            "files": covered_files, "dirs": covered_dirs})
    return entries


def covers(attribution, path):
    return path in attribution["files"] or any(
        path == d or path.startswith(d + "/") for d in attribution["dirs"])


def licence_texts(attribution, licenses_dir):
    entry, folder = attribution["entry"], os.path.dirname(attribution["json"])
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    texts = []
    for name in files:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            texts.append(read_text(path))
    if not texts:
        for spdx in re.findall(r"[A-Za-z0-9.+-]+", entry.get("LicenseId", "")):
            if spdx.upper() in ("AND", "OR", "WITH"):
                continue
            path = os.path.join(licenses_dir, spdx + ".txt")
            if os.path.isfile(path):
                texts.append(read_text(path))
    # Public-domain code (no LicenseId) has only its statement under Copyright.
    if not texts and entry.get("LicenseId"):
        fail("no licence text for %s (%s)" % (entry.get("Name"), attribution["json"]))
    return texts


# ------------------------------------------------------------ MinGW-w64

# The compiler's static archives and start-up objects, and whose they are;
# every other archive of the compiler's folders must be an import library
# of a Windows DLL.
RUNTIME_FILES = {
    "libstdc++.a": "gcc", "libsupc++.a": "gcc", "libgcc.a": "gcc", "libgcc_eh.a": "gcc",
    "crtbegin.o": "gcc", "crtend.o": "gcc",
    "libpthread.a": "winpthreads", "libwinpthread.a": "winpthreads",
    "libmingw32.a": "crt", "libmingwex.a": "crt", "libmsvcrt.a": "crt", "libmoldname.a": "crt",
    "crt2.o": "crt", "dllcrt2.o": "crt",
}


STUB = re.compile(r"([\w.+-]+)s\d{5}\.o|[\w.+-]+_defs\d+\.o|d\d+\.o")


def is_import_stub(member, members):
    """The members dlltool writes into an import library: one stub per
    function (<name>s00042.o), and a head and a tail (<name>h.o, <name>t.o)
    beside stubs of the same name among the archive's pulled members."""
    if STUB.fullmatch(member):
        return True
    names = {m.group(1) for m in map(STUB.fullmatch, members) if m and m.group(1)}
    return re.fullmatch(r"(.+)[ht]\.o", member) is not None and member[:-3] in names


def runtime_kind(archive, member, members):
    """Which runtime an archive member or object of the compiler's folders
    belongs to, "" for a stub of a Windows DLL, or None when unknown. Some
    of Windows' import libraries hold static code of MinGW-w64's runtime
    too (GUIDs, helpers), built as members named lib64_<library>_a-*."""
    name = os.path.basename(archive)
    if name in RUNTIME_FILES:
        return RUNTIME_FILES[name]
    if member and member.startswith("lib64_lib"):
        return "crt"
    if member and is_import_stub(member, members):
        return ""
    return None


def debian_origin(files):
    """The Debian packages that installed these files, with the files, and
    the copyright file of the first."""
    packages = OrderedDict()
    for name, path in sorted(files.items()):
        packages.setdefault(debian_package(path), []).append(name)
    origin = "; ".join("Debian-Paket / Debian package %s %s: %s" % (package, version, ", ".join(names))
                       for (package, version), names in packages.items())
    return origin, "/usr/share/doc/%s/copyright" % next(iter(packages))[0]


def debian_package(path):
    result = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail("no Debian package owns %s" % path)
    package = result.stdout.split(":")[0].strip()
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                             capture_output=True, text=True, check=True).stdout
    return package, version


def dep5_paragraphs(path):
    paragraphs, current, key = [], OrderedDict(), None
    for line in read_text(path).split("\n") + [""]:
        if not line.strip():
            if current:
                paragraphs.append(current)
            current, key = OrderedDict(), None
        elif line[0] in " \t" and key:
            current[key] += "\n" + line[1:]
        else:
            key, _, value = line.partition(":")
            current[key] = value.strip()
    return paragraphs


def dep5_text(value):
    lines = value.split("\n")
    return "\n".join("" if l.strip() == "." else l for l in lines[1:]).strip("\n")


def mingw_notice(copyright_path, wanted):
    """Copyright and licence paragraphs of a machine-readable Debian
    copyright file whose Files patterns satisfy wanted(pattern), with the
    full text of each licence they name."""
    paragraphs = dep5_paragraphs(copyright_path)
    standalone = {p["License"].split("\n")[0].strip(): dep5_text(p["License"])
                  for p in paragraphs if "License" in p and "Files" not in p and "Format" not in p}
    parts, used = [], []
    for p in paragraphs:
        if "Files" not in p or not any(wanted(f) for f in p["Files"].split()):
            continue
        name = p["License"].split("\n")[0].strip()
        parts.append("Copyright: " + p.get("Copyright", "").replace("\n", "\n           ")
                     + "\nLicense: " + name)
        inline = dep5_text(p["License"])
        if inline:
            parts.append(inline)
        for single in re.split(r"\s+(?:and|or)\s+", name):
            if single in standalone and single not in used:
                used.append(single)
    for name in used:
        parts.append("License: %s\n\n%s" % (name, standalone[name]))
    if not parts:
        fail("%s names nothing for this runtime" % copyright_path)
    return parts


def gcc_exception(copyright_path):
    text = read_text(copyright_path)
    match = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n.*?license of GCC\.\n", text + "\n", re.S | re.M)
    if not match:
        fail("%s does not hold the GCC Runtime Library Exception" % copyright_path)
    return match.group(0).strip("\n")


# -------------------------------------------------------------- the file

def section(number, title, fields, texts):
    out = [SUBRULE, "%d. %s" % (number, title), SUBRULE]
    for label, value in fields:
        if value:
            out.append("%s: %s" % (label, value.replace("\n", "\n    ")))
    for text in texts:
        out += ["", text]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--map", required=True)
    parser.add_argument("--qt-share", required=True, help="PREFIX/share/quadratik")
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    members, objects = read_link_map(args.map)
    qt_prefix = os.path.realpath(args.qt_prefix)
    features, qt_defined = read_features(qt_prefix)
    qt = QtSource(args.qt_share, Condition(features, DEFINED | qt_defined, UNDEFINED))
    src_root = os.path.join(args.qt_share, "src")
    licenses_dir = os.path.join(src_root, "LICENSES")

    # What of Qt is linked: the sources of its pulled-in members and loaded
    # objects, with everything they include.
    linked_sources, runtime_parts, qt_parts, data_files = set(), {}, set(), set()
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
            data_files.update(RESOURCE_DATA.get(member or name, []))
            if name.endswith(".a") and not name.startswith("libQt6Bundled"):
                qt_parts.add(re.sub(r"^lib|\.a$", "", name))
        elif real.startswith("/usr/"):
            kind = runtime_kind(archive, member, members_of.get(archive, set()))
            if kind is None:
                fail("%s(%s) is linked, but its notice is unknown" % (archive, member or ""))
            if kind:
                runtime_parts.setdefault(kind, {})[name] = real
    if not linked_sources:
        fail("nothing of Qt is linked according to %s" % args.map)
    used_files = set(data_files)
    for source in sorted(linked_sources):
        used_files |= qt.closure(source)
    for path in sorted(used_files & set(GENERATED_FROM)):
        used_files.update(GENERATED_FROM[path])

    attributions = [a for a in load_attributions(args.qt_share)
                    if any(covers(a, f) for f in used_files)]
    attributions.sort(key=lambda a: (a["entry"].get("Name", "").casefold(), a["key"]))

    debian_version = read_text(os.path.join(src_root, "debian", "changelog")).split("\n")[0]
    debian_version = re.search(r"\(([^)]+)\)", debian_version).group(1)
    qt_version = debian_version.split("+")[0].split("-")[0]
    qt_origin = "Debian-Quellpaket / Debian source package qt6-base %s" % debian_version

    sections, contents, seen_texts = [], [], {}

    def add(title, fields, texts):
        number = len(sections) + 1
        kept = []
        for text in texts:
            digest = hashlib.sha256(text.encode()).hexdigest()
            if digest in seen_texts:
                kept.append("Lizenztext wie in Abschnitt %d. / Licence text as in section %d."
                            % (seen_texts[digest], seen_texts[digest]))
            else:
                seen_texts[digest] = number
                kept.append(text)
        contents.append("  %2d. %s" % (number, title))
        sections.append(section(number, title, fields, kept))
        return number

    qt_number = add("Qt %s" % qt_version, [
        ("Herkunft / Origin", qt_origin),
        ("Teile / Parts", ", ".join(sorted(qt_parts))),
        ("Homepage", "https://www.qt.io/"),
        ("Lizenz / License", "GNU Lesser General Public License v3 (LGPL-3.0-only); "
                             "die LGPL-3 ergänzt die GPL-3 / the LGPL-3 supplements the GPL-3"),
        ("Copyright", "Copyright (C) The Qt Company Ltd. and other contributors"),
    ], [read_text(os.path.join(licenses_dir, "LGPL-3.0-only.txt")),
        read_text(os.path.join(licenses_dir, "GPL-3.0-only.txt"))])

    for a in attributions:
        entry = a["entry"]
        title = entry.get("Name", entry.get("Id", a["key"]))
        if entry.get("Version") and "\n" not in entry["Version"] and len(entry["Version"]) < 20:
            title += " " + entry["Version"]
        add(title, [
            ("Herkunft / Origin", "%s, %s" % (qt_origin, a["folder"].split("/", 1)[1])),
            ("Homepage", entry.get("Homepage", "")),
            ("Lizenz / License", entry.get("License", "")
             + (" (%s)" % entry["LicenseId"] if entry.get("LicenseId") else "")),
            ("Copyright", entry.get("Copyright", "").strip()),
        ], licence_texts(a, licenses_dir))

    gpl3_note = ("Der Text der GPL-3 steht in Abschnitt %d. / The GPL-3 text is in section %d."
                 % (qt_number, qt_number))
    if "gcc" in runtime_parts:
        origin, copyright_path = debian_origin(runtime_parts["gcc"])
        add("GCC-Laufzeitbibliotheken / GCC runtime libraries (libstdc++, libgcc)", [
            ("Herkunft / Origin", origin),
            ("Homepage", "https://gcc.gnu.org/"),
            ("Lizenz / License", "GNU General Public License v3 or later with the GCC Runtime "
                                 "Library Exception 3.1 (GPL-3.0-or-later WITH GCC-exception-3.1)"),
            ("Copyright", "Copyright (C) Free Software Foundation, Inc."),
        ], [gcc_exception(copyright_path), gpl3_note])
    for kind, title, wanted in (
            ("winpthreads", "MinGW-w64 winpthreads",
             lambda f: f.startswith("mingw-w64-libraries/winpthreads/") and "/tests" not in f),
            ("crt", "MinGW-w64-Laufzeitbibliothek / MinGW-w64 C runtime",
             lambda f: f == "*" or f.startswith("mingw-w64-crt/"))):
        if kind not in runtime_parts:
            continue
        origin, copyright_path = debian_origin(runtime_parts[kind])
        add(title, [
            ("Herkunft / Origin", origin),
            ("Homepage", "https://www.mingw-w64.org/"),
        ], mingw_notice(copyright_path, wanted))

    head = [
        "Quadratik – Hinweise zu Drittanbietern / Third-party notices",
        RULE,
        "",
        "Quadratik selbst steht unter der MIT-Lizenz (LICENSE.txt). In quadratik.exe",
        "sind außerdem die folgenden Bibliotheken fest eingebunden; zu jeder stehen",
        "hier Herkunft, Urheber und der vollständige Lizenztext.",
        "",
        "Qt wird unter der GNU Lesser General Public License v3 (LGPL-3) verwendet.",
        "Sie dürfen quadratik.exe mit einer geänderten Qt neu binden: Der Quelltext",
        "von Quadratik mit seinen Build-Skripten liegt dem Projekt bei, der Quelltext",
        "von Qt ist das Debian-Quellpaket qt6-base %s." % debian_version,
        "",
        "Quadratik itself is under the MIT License (LICENSE.txt). quadratik.exe also",
        "contains the following libraries, linked in statically; for each, this file",
        "gives its origin, its copyright holders and the full licence text.",
        "",
        "Qt is used under the GNU Lesser General Public License v3 (LGPL-3). You may",
        "relink quadratik.exe with a modified Qt: Quadratik's source code with its",
        "build scripts is published with the project, and Qt's source code is the",
        "Debian source package qt6-base %s." % debian_version,
        "",
        "Inhalt / Contents",
        "",
    ]
    text = "\n".join(head + contents) + "\n\n" + "\n\n\n".join(sections) + "\n"
    with open(args.output, "w", encoding="utf-8-sig", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
