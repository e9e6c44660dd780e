# SPDX-License-Identifier: MIT
"""Which of the compiler's runtimes an archive member or object of the
compiler's folders belongs to: the GCC runtime, winpthreads or the
MinGW-w64 C runtime, or none for a stub of a Windows DLL's import
library."""

import os
import re

# The compiler's static archives and start-up objects, and whose they are;
# every other archive of the compiler's folders must be an import library
# of a Windows DLL.
RUNTIME_FILES = {
    "libstdc++.a": "gcc", "libsupc++.a": "gcc", "libgcc.a": "gcc", "libgcc_eh.a": "gcc",
    "libssp.a": "gcc", "libssp_nonshared.a": "gcc", "crtbegin.o": "gcc", "crtend.o": "gcc",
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
