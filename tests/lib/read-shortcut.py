#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints what a Windows shortcut (.lnk) points to, one "key=value" a line:
target, working_dir, arguments, icon, description.

The installer test reads the Start-menu shortcut with it, since a shortcut
that exists but names the wrong file or folder is exactly the fault a user
would meet. The layout is the Shell Link Binary File Format: a fixed header,
an optional item-id list, the LinkInfo block with the target's local path,
then counted strings.
    read-shortcut.py FILE.lnk
"""

import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_DIR = 0x10
HAS_ARGUMENTS = 0x20
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80

VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01
LINK_INFO_HEADER_WITH_UNICODE = 0x24

# Without a Unicode copy the paths are in the system's code page; the test
# prefixes run with a Western European one.
ANSI = "cp1252"


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode(ANSI)


def link_info_target(data, start):
    (size, header_size, flags, _volume, local_base, _network, suffix) = \
        struct.unpack_from("<7I", data, start)
    if not flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        return None, start + size
    if header_size >= LINK_INFO_HEADER_WITH_UNICODE:
        local_base_w, suffix_w = struct.unpack_from("<2I", data, start + 28)
        target = (c_string(data, start + local_base_w, True)
                  + c_string(data, start + suffix_w, True))
    else:
        target = (c_string(data, start + local_base, False)
                  + c_string(data, start + suffix, False))
    return target, start + size


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if (len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE
            or data[4:20] != LINK_CLSID):
        sys.exit("%s: not a shortcut" % path)
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    fields = {"target": None}
    if flags & HAS_LINK_INFO:
        fields["target"], offset = link_info_target(data, offset)
    unicode = bool(flags & IS_UNICODE)
    for flag, key in ((HAS_NAME, "description"), (HAS_RELATIVE_PATH, "relative_path"),
                      (HAS_WORKING_DIR, "working_dir"), (HAS_ARGUMENTS, "arguments"),
                      (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            width = 2 if unicode else 1
            raw = data[offset:offset + count * width]
            # Some writers count the terminating NUL too.
            fields[key] = raw.decode("utf-16-le" if unicode else ANSI).rstrip("\0")
            offset += count * width
    if fields["target"] is None:
        sys.exit("%s: names no local target path" % path)
    return fields


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: read-shortcut.py FILE.lnk")
    fields = read(sys.argv[1])
    for key in ("target", "working_dir", "arguments", "icon", "description"):
        print("%s=%s" % (key, fields.get(key, "")))


if __name__ == "__main__":
    main()
