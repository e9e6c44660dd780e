# SPDX-License-Identifier: MIT
"""The Debian packages that installed the compiler's runtimes, and their
machine-readable copyright files (DEP-5): the paragraphs about a runtime's
files with the licences they name, and the GCC Runtime Library
Exception."""

import os
import re
import subprocess
from collections import OrderedDict

from .files import fail, read_text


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
