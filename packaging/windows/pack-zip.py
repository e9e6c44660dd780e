#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs files into one folder of a zip archive, the same bytes from every
build of the same source: the entries in the order of their names, each
dated the build's date (zip's DOS times have no zone: the date is written
as UTC) and with the same permissions, whatever the files' own times and
modes on disk; no extra fields (they would carry access and change times).
The folder gets no entry of its own; unpackers make it for its files.

    pack-zip.py ARCHIVE FOLDER SECONDS_SINCE_1970 FILE...
"""
import os
import sys
import time
import zipfile

# -rw-r--r--, in the upper half of the external attributes as Unix keeps it.
REGULAR_FILE_MODE = 0o100644 << 16


def main():
    archive, folder, date, files = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    date_time = time.gmtime(date)[:6]
    entries = sorted((f"{folder}/{os.path.basename(path)}", path) for path in files)
    temporary = archive + ".part"
    with zipfile.ZipFile(temporary, "w") as packed:
        for name, path in entries:
            info = zipfile.ZipInfo(name, date_time)
            info.external_attr = REGULAR_FILE_MODE
            info.create_system = 3  # Unix, so that the mode above is read as such
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                packed.writestr(info, source.read(), compresslevel=9)
    os.replace(temporary, archive)


if __name__ == "__main__":
    main()
