#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks that Windows programs may be loaded at a random address and keep
data out of execution, read from their PE headers as Windows' loader reads
them:

  - a 64-bit image (PE32+) whose header asks for a random base address
    (DYNAMIC_BASE) anywhere in the 64-bit address space (HIGH_ENTROPY_VA),
    and whose relocations are kept, without which Windows cannot move it;
  - data execution prevention (NX_COMPAT).

It prints each file's flags, and fails when any file lacks one.
    pe-hardening.py [--fixed-base-allowed] FILE...
With --fixed-base-allowed a file without relocations is reported, not
failed: NSIS's stubs, from which every setup and its uninstaller are made,
come without them in Debian's package, so those load at their fixed base
whatever their flags ask for.
"""

import os
import struct
import sys

PE32_PLUS = 0x20B
RELOCS_STRIPPED = 0x0001  # in the file header's Characteristics
BASE_RELOCATION_DIRECTORY = 5
# DllCharacteristics of the optional header, each one a user's safeguard.
REQUIRED = {
    "HIGH_ENTROPY_VA": 0x0020,
    "DYNAMIC_BASE": 0x0040,
    "NX_COMPAT": 0x0100,
}
# Shown beside them, so that a change is seen, but not required.
OTHERS = {"FORCE_INTEGRITY": 0x0080, "NO_SEH": 0x0400, "GUARD_CF": 0x4000, "TERMINAL_SERVER_AWARE": 0x8000}


def headers(path):
    """The file header's Characteristics, the optional header's
    DllCharacteristics and the size of the base relocations."""
    with open(path, "rb") as f:
        data = f.read(4096)
    if data[:2] != b"MZ":
        raise ValueError("not a Windows program (no MZ header)")
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    characteristics = struct.unpack_from("<H", data, pe + 22)[0]
    optional = pe + 24
    magic, = struct.unpack_from("<H", data, optional)
    if magic != PE32_PLUS:
        raise ValueError("not a 64-bit image (optional header magic 0x%x)" % magic)
    dll_characteristics, = struct.unpack_from("<H", data, optional + 70)
    directories, = struct.unpack_from("<I", data, optional + 108)
    relocations = 0
    if directories > BASE_RELOCATION_DIRECTORY:
        _, relocations = struct.unpack_from("<II", data, optional + 112 + 8 * BASE_RELOCATION_DIRECTORY)
    return characteristics, dll_characteristics, relocations


def main():
    failed = False
    paths = sys.argv[1:]
    fixed_base_allowed = paths[:1] == ["--fixed-base-allowed"]
    if fixed_base_allowed:
        paths = paths[1:]
    for path in paths:
        name = os.path.basename(path)
        try:
            characteristics, dll, relocations = headers(path)
        except (OSError, ValueError, struct.error) as error:
            print("%s: %s" % (name, error))
            failed = True
            continue
        shown = [flag for flag, bit in {**REQUIRED, **OTHERS}.items() if dll & bit]
        print("%s: DllCharacteristics 0x%04x (%s), base relocations %d bytes%s"
              % (name, dll, " ".join(shown), relocations,
                 ", relocations stripped" if characteristics & RELOCS_STRIPPED else ""))
        missing = [flag for flag, bit in REQUIRED.items() if not dll & bit]
        if missing:
            print("FAIL: %s lacks %s" % (name, ", ".join(missing)))
            failed = True
        if characteristics & RELOCS_STRIPPED or relocations == 0:
            if fixed_base_allowed:
                print("note: %s has no relocations, so Windows loads it at its fixed base" % name)
            else:
                print("FAIL: %s has no relocations, so Windows cannot load it at a random address" % name)
                failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
