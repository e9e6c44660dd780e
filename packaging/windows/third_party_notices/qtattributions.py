# SPDX-License-Identifier: MIT
"""The attribution files (qt_attribution.json) Qt keeps beside each piece
of third-party code: what each covers, and its licence texts."""

import json
import os
import re

from .files import fail, read_text

ATTRIBUTION_FILE = "qt_attribution.json"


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
