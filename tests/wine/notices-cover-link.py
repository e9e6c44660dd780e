#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks DRITTANBIETER.txt against what the build of quadratik.exe really
used, found here in a way of its own, coarser than the generator's:

  - every bundled library archive of the Qt build (lib/libQt6Bundled*.a)
    that the link map shows used, by the folder under src/3rdparty/ its
    members were compiled from (one the link did not use is reported);
  - every folder under src/3rdparty/ whose code the link map shows linked:
    members of Qt's archives compiled from there, and source files from
    there that a linked Qt source file includes (Qt builds several of them,
    such as the hash functions or TinyCBOR, into its own files);
  - the MinGW-w64 runtimes the link map shows, and Qt with the whole LGPL-3
    and GPL-3 texts.

Each library must have a section whose title is one of the names its
qt_attribution.json gives. The file must be UTF-8 with a byte order mark
and end every line with CR LF. It prints what it checked.
    notices-cover-link.py NOTICES MAP QT_PREFIX
"""

import json
import os
import re
import shlex
import subprocess
import sys

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def normalised(text):
    return "\n".join(line.rstrip() for line in text.replace("\r\n", "\n").split("\n")).strip()


def main():
    notices_path, map_path, qt_prefix = sys.argv[1:4]
    qt_prefix = os.path.realpath(qt_prefix)
    share = os.path.join(qt_prefix, "share", "quadratik")
    src = os.path.join(share, "src")

    with open(notices_path, "rb") as f:
        raw = f.read()
    check(raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte order mark")
    text = raw.decode("utf-8-sig")
    lines = text.split("\n")[:-1]
    check(text.endswith("\r\n") and all(line.endswith("\r") for line in lines),
          "not every line ends with CR LF")
    text = text.replace("\r\n", "\n")
    titles = set(re.findall(r"^\d+\. (.+)$", text, re.M))
    print("%s: %d bytes" % (os.path.basename(notices_path), len(raw)))

    for licence in ("LGPL-3.0-only", "GPL-3.0-only"):
        with open(os.path.join(src, "LICENSES", licence + ".txt"), encoding="utf-8") as f:
            check(normalised(f.read()) in normalised(text), "the full %s text is missing" % licence)
        print("   Qt: the full %s text" % licence)

    # Compile database: object file name -> source files.
    with open(os.path.join(share, "compile_commands.json"), encoding="utf-8") as f:
        database = json.load(f)
    sources = {}
    for entry in database:
        arguments = shlex.split(entry["command"])
        output = arguments[arguments.index("-o") + 1]
        sources.setdefault(os.path.basename(output), set()).add(entry["file"])

    def third_party_folder(path):
        match = re.match(r"^src/src/3rdparty/([^/]+)/", path)
        return match and match.group(1)

    with open(map_path, encoding="utf-8", errors="replace") as f:
        link_map = f.read()
    pulled = re.findall(r"^(\S+\.a)\(([^)]+)\)\s*$", link_map, re.M)
    needed = {}  # 3rdparty folder -> why

    for archive in sorted(os.listdir(os.path.join(qt_prefix, "lib"))):
        if not re.fullmatch(r"libQt6Bundled\w+\.a", archive):
            continue
        if not any(os.path.basename(a) == archive for a, _m in pulled):
            print("   %-18s not linked" % archive)
            continue
        members = subprocess.run(["x86_64-w64-mingw32-ar", "t", os.path.join(qt_prefix, "lib", archive)],
                                 capture_output=True, text=True, check=True).stdout.split()
        folders = {third_party_folder(s) for m in members for s in sources.get(m, ())} - {None}
        check(folders, "%s: no member compiled from src/3rdparty" % archive)
        for folder in folders:
            needed.setdefault(folder, "bundled archive " + archive)

    linked_qt_sources = set()
    for archive, member in pulled:
        if os.path.realpath(archive).startswith(qt_prefix + os.sep):
            linked_qt_sources |= sources.get(member, set())
    check(linked_qt_sources, "the link map shows nothing of Qt")
    # Sources the Qt build generated (moc, rcc) were not kept: Qt's own.
    for source in sorted(s for s in linked_qt_sources if s.startswith("src/")):
        folder = third_party_folder(source)
        if folder:
            needed.setdefault(folder, "linked " + os.path.basename(source))
            continue
        with open(os.path.join(share, source), encoding="utf-8", errors="replace") as f:
            for name in re.findall(r'^\s*#\s*include\s*[<"]([^>"]+\.(?:c|cc|cpp))[>"]', f.read(), re.M):
                for root, _dirs, files in os.walk(os.path.join(src, "src", "3rdparty")):
                    if os.path.basename(name) in files:
                        folder = third_party_folder(os.path.relpath(os.path.join(root, "x"), share))
                        needed.setdefault(folder, "included by linked " + os.path.basename(source))

    for folder in sorted(needed):
        with open(os.path.join(src, "src", "3rdparty", folder, "qt_attribution.json"), encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)
        names = [entry["Name"] for entry in (data if isinstance(data, list) else [data])]
        found = [n for n in names if any(t == n or t.startswith(n + " ") for t in titles)]
        check(found, "%s (%s) is missing: none of %s" % (folder, needed[folder], names))
        print("   %-18s %-40s -> %s" % (folder, needed[folder], "; ".join(found) or "MISSING"))

    runtimes = {"libstdc++.a": "GCC RUNTIME LIBRARY EXCEPTION", "libssp.a": "libssp",
                "libpthread.a": "MinGW-w64 winpthreads", "libmingwex.a": "MinGW-w64 C runtime"}
    for archive, marker in runtimes.items():
        if any(os.path.basename(a) == archive for a, _m in pulled):
            check(marker in text, "%s is linked, but its notice is missing" % archive)
            print("   %-18s linked -> %s" % (archive, marker))

    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
