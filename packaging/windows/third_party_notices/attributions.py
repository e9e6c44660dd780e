# SPDX-License-Identifier: MIT
"""Which notices apply to what is linked, in their fixed order: Qt with the
LGPL-3 and GPL-3, each third-party attribution of Qt that covers a linked
file (by name), then the GCC runtime, winpthreads and the MinGW-w64 C
runtime where they are linked."""

import os

from .debian import debian_origin, gcc_exception, mingw_notice
from .files import read_text
from .notices import Notices
from .qtattributions import covers, licence_texts, load_attributions
from .qtsource import debian_source_version

QT_FIELDS = [
    ("Homepage", "https://www.qt.io/"),
    ("Lizenz / License", "GNU Lesser General Public License v3 (LGPL-3.0-only); "
                         "die LGPL-3 ergänzt die GPL-3 / the LGPL-3 supplements the GPL-3"),
    ("Copyright", "Copyright (C) The Qt Company Ltd. and other contributors"),
]
GCC_TITLE = "GCC-Laufzeitbibliotheken / GCC runtime libraries (libstdc++, libgcc, libssp)"
GCC_FIELDS = [
    ("Homepage", "https://gcc.gnu.org/"),
    ("Lizenz / License", "GNU General Public License v3 or later with the GCC Runtime "
                         "Library Exception 3.1 (GPL-3.0-or-later WITH GCC-exception-3.1)"),
    ("Copyright", "Copyright (C) Free Software Foundation, Inc."),
]
# The MinGW-w64 runtimes: their titles, and which Files patterns of their
# Debian copyright file are about them.
MINGW_RUNTIMES = (
    ("winpthreads", "MinGW-w64 winpthreads",
     lambda f: f.startswith("mingw-w64-libraries/winpthreads/") and "/tests" not in f),
    ("crt", "MinGW-w64-Laufzeitbibliothek / MinGW-w64 C runtime",
     lambda f: f == "*" or f.startswith("mingw-w64-crt/")),
)
MINGW_HOMEPAGE = "https://www.mingw-w64.org/"


def which_attributions_apply(linked, qt_share):
    licenses_dir = os.path.join(qt_share, "src", "LICENSES")
    debian_version = debian_source_version(qt_share)
    qt_version = debian_version.split("+")[0].split("-")[0]
    qt_origin = "Debian-Quellpaket / Debian source package qt6-base %s" % debian_version
    notices = Notices({"QT_SOURCE_VERSION": debian_version})

    qt_number = notices.add("Qt %s" % qt_version, [
        ("Herkunft / Origin", qt_origin),
        ("Teile / Parts", ", ".join(sorted(linked.qt_parts))),
    ] + QT_FIELDS, [read_text(os.path.join(licenses_dir, "LGPL-3.0-only.txt")),
                    read_text(os.path.join(licenses_dir, "GPL-3.0-only.txt"))])

    attributions = [a for a in load_attributions(qt_share)
                    if any(covers(a, f) for f in linked.qt_files)]
    attributions.sort(key=lambda a: (a["entry"].get("Name", "").casefold(), a["key"]))
    for a in attributions:
        entry = a["entry"]
        title = entry.get("Name", entry.get("Id", a["key"]))
        if entry.get("Version") and "\n" not in entry["Version"] and len(entry["Version"]) < 20:
            title += " " + entry["Version"]
        notices.add(title, [
            ("Herkunft / Origin", "%s, %s" % (qt_origin, a["folder"].split("/", 1)[1])),
            ("Homepage", entry.get("Homepage", "")),
            ("Lizenz / License", entry.get("License", "")
             + (" (%s)" % entry["LicenseId"] if entry.get("LicenseId") else "")),
            ("Copyright", entry.get("Copyright", "").strip()),
        ], licence_texts(a, licenses_dir))

    if "gcc" in linked.runtimes:
        origin, copyright_path = debian_origin(linked.runtimes["gcc"])
        gpl3_note = ("Der Text der GPL-3 steht in Abschnitt %d. / The GPL-3 text is in section %d."
                     % (qt_number, qt_number))
        notices.add(GCC_TITLE, [("Herkunft / Origin", origin)] + GCC_FIELDS,
                    [gcc_exception(copyright_path), gpl3_note])
    for kind, title, wanted in MINGW_RUNTIMES:
        if kind not in linked.runtimes:
            continue
        origin, copyright_path = debian_origin(linked.runtimes[kind])
        notices.add(title, [("Herkunft / Origin", origin), ("Homepage", MINGW_HOMEPAGE)],
                    mingw_notice(copyright_path, wanted))
    return notices
