#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The notices generator on a small made-up Qt tree and link map, where it
is known which attribution must be listed and which not:

  linked   a library compiled into Qt Core from its own file; one Qt Core
           file includes (the way Qt builds in hash functions or TinyCBOR);
           a header reached only through a forwarding header
           (<private/...>); a licence named only by its SPDX id
  left out a library with no linked code; the sibling entry of an included
           file's entry; a header included only for macOS, and one only
           when a feature is on that this Qt's configuration has off

and the compiler's libstdc++ (its notice from the installed Debian
package), an import library of Windows (no notice), and an archive of
unknown origin, which must stop the generator.
    tst_third_party_notices.py PACKAGE_DIR
PACKAGE_DIR is the generator's package, packaging/windows/third_party_notices.
"""

import json
import os
import subprocess
import sys
import tempfile

LIBSTDCXX = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++.a"


def write(root, path, text):
    path = os.path.join(root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def attribution(**fields):
    return json.dumps(dict(QDocModule="qtcore", QtUsage="test", **fields), indent=4)


def make_tree(root):
    share = os.path.join(root, "share", "quadratik")
    write(share, "src/debian/changelog", "qt6-base (6.4.2+dfsg-10) unstable; urgency=medium\n")
    for name, text in (("LGPL-3.0-only", "LGPL three"), ("GPL-3.0-only", "GPL three"),
                       ("MIT", "MIT licence from LICENSES")):
        write(share, "src/LICENSES/%s.txt" % name, text + "\n")
    third = "src/src/3rdparty/"
    write(share, third + "compiled/compiled.c", "int compiled;\n")
    write(share, third + "compiled/LICENSE", "Compiled licence text\n")
    write(share, third + "compiled/qt_attribution.json",
          attribution(Id="compiled", Name="Compiled Library", License="Zlib", LicenseId="Zlib",
                      LicenseFile="LICENSE", Copyright="Copyright 1 Compiled"))
    write(share, third + "unused/unused.c", "int unused;\n")
    write(share, third + "unused/qt_attribution.json",
          attribution(Id="unused", Name="Unused Library", License="MIT", LicenseId="MIT",
                      Copyright="Copyright 2 Unused"))
    write(share, third + "hashes/first.c", "int first;\n")
    write(share, third + "hashes/second.c", "int second;\n")
    # A list, with line breaks inside strings as Qt's files have them.
    write(share, third + "hashes/qt_attribution.json", """[
    {"Id": "first", "Name": "First Hash", "Files": "first.c", "License": "MIT",
     "LicenseId": "MIT", "Copyright": "Copyright 3
First"},
    {"Id": "second", "Name": "Second Hash", "Files": "second.c", "License": "MIT",
     "LicenseId": "MIT", "Copyright": "Copyright 4 Second"}
]""")
    write(share, "src/src/corelib/text/qtables_p.h", "static const int table[] = {1};\n")
    write(share, "src/src/corelib/text/qt_attribution.json",
          attribution(Id="tables", Name="Table Data", Files="qtables_p.h", License="MIT",
                      LicenseId="MIT", Copyright="Copyright 5 Tables"))
    write(share, "src/src/corelib/tools/qmac_p.h", "// macOS only\n")
    write(share, "src/src/corelib/tools/qwork.cpp",
          '#include "qwork_p.h"\n#include "../../3rdparty/hashes/first.c"\n'
          '#if defined(Q_OS_UNIX)\n# if defined(Q_OS_DARWIN)\n#  include "qmac_p.h"\n# endif\n#endif\n'
          '#if QT_CONFIG(glx) && defined(SOMETHING)\n#include <QtGui/qglx.h>\n#endif\n')
    write(share, "src/src/gui/opengl/qglx.h", "// GL declarations\n")
    write(share, "src/src/gui/opengl/qt_attribution.json",
          attribution(Id="glx", Name="GLX Headers", Path="qglx.h", License="MIT",
                      LicenseId="MIT", Copyright="Copyright 7 GLX"))
    write(root, "include/QtGui/qtgui-config.h", "#define QT_FEATURE_glx -1\n")
    write(share, "src/src/corelib/tools/qwork_p.h", "#include <private/qtables_p.h>\n")
    write(share, "src/src/corelib/tools/qt_attribution.json",
          attribution(Id="mac", Name="Mac Helper", Path="qmac_p.h", License="MIT",
                      LicenseId="MIT", Copyright="Copyright 6 Mac"))
    database = [
        {"directory": "build", "file": "src/src/corelib/tools/qwork.cpp",
         "command": "g++ -Ibuild/include -Isrc/src/corelib -o "
                    "src/corelib/CMakeFiles/Core.dir/tools/qwork.cpp.obj -c src/src/corelib/tools/qwork.cpp"},
        {"directory": "build", "file": "src/src/3rdparty/compiled/compiled.c",
         "command": "gcc -o src/corelib/CMakeFiles/Core.dir/__/3rdparty/compiled/compiled.c.obj "
                    "-c src/src/3rdparty/compiled/compiled.c"},
        {"directory": "build", "file": "src/src/3rdparty/unused/unused.c",
         "command": "gcc -o src/corelib/CMakeFiles/Core.dir/__/3rdparty/unused/unused.c.obj "
                    "-c src/src/3rdparty/unused/unused.c"},
    ]
    write(share, "compile_commands.json", json.dumps(database))
    core = os.path.join(root, "lib", "libQt6Core.a")
    write(root, "lib/libQt6Core.a", "")
    kernel32 = "/usr/x86_64-w64-mingw32/lib/libkernel32.a"
    link_map = ("Archive member included to satisfy reference by file (symbol)\n\n"
                "%s(qwork.cpp.obj)\n                              main.obj (f)\n"
                "%s(compiled.c.obj)\n                              main.obj (g)\n"
                "%s(new_op.o)\n                              main.obj (operator new)\n"
                "%s(libkernel32s00019.o)\n                              main.obj (h)\n\n"
                "Linker script and memory map\n\nLOAD main.obj\n"
                % (core, core, LIBSTDCXX, kernel32))
    write(root, "quadratik.map", link_map)
    return share


def main():
    package = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as root:
        share = make_tree(root)
        command = [sys.executable, "-B", "-m", os.path.basename(package),
                   "--map", os.path.join(root, "quadratik.map"), "--qt-share", share, "--qt-prefix", root]
        generator_environment = dict(os.environ, PYTHONPATH=os.path.dirname(package))
        outputs = []
        for run in ("first", "second"):
            output = os.path.join(root, run + ".txt")
            subprocess.run(command + ["--output", output], check=True, env=generator_environment)
            with open(output, "rb") as f:
                outputs.append(f.read())
        raw = outputs[0]
        text = raw.decode("utf-8-sig").replace("\r\n", "\n")
        cases = [
            ("the same inputs give the same bytes", outputs[0] == outputs[1]),
            ("UTF-8 with a byte order mark", raw.startswith(b"\xef\xbb\xbf")),
            ("Windows line ends", raw.count(b"\n") == raw.count(b"\r\n")),
            ("Qt with the LGPL-3 and the GPL-3", "LGPL three" in text and "GPL three" in text),
            ("the preamble names Qt's source package, and keeps no placeholder",
             text.count("qt6-base 6.4.2+dfsg-10.") == 2 and "@" not in text.split("Inhalt / Contents")[0]
             and not text.lstrip("\ufeff").startswith("#")),
            ("a library compiled from its own file", "Compiled Library" in text
             and "Compiled licence text" in text),
            ("a file a linked Qt file includes", "First Hash" in text and "MIT licence from LICENSES" in text),
            ("a header reached through a forwarding header", "Table Data" in text),
            ("a copyright over two lines", "Copyright 3\n    First" in text),
            ("libstdc++ with the runtime exception", "GCC RUNTIME LIBRARY EXCEPTION" in text),
            ("not: a library with no linked code", "Unused Library" not in text),
            ("not: the sibling of an included file's entry", "Second Hash" not in text),
            ("not: a header included only for macOS", "Mac Helper" not in text),
            ("not: a header of a feature that is off", "GLX Headers" not in text),
            ("not: Windows' import libraries", "kernel32" not in text),
        ]
        for what, passed in cases:
            print("%s: %s" % ("ok  " if passed else "FAIL", what))
            failures += [what] if not passed else []

        with open(os.path.join(root, "quadratik.map"), "a", encoding="utf-8") as f:
            f.write("Archive member included to satisfy reference by file (symbol)\n\n"
                    "/usr/lib/x86_64-linux-gnu/libunknown.a(part.o)\n"
                    "                              main.obj (u)\n")
        unknown = subprocess.run(command + ["--output", os.path.join(root, "unknown.txt")],
                                 capture_output=True, text=True, env=generator_environment)
        stops = unknown.returncode != 0 and "libunknown.a" in unknown.stderr
        print("%s: an archive of unknown origin stops it (%s)"
              % ("ok  " if stops else "FAIL", unknown.stderr.strip()))
        failures += [] if stops else ["unknown archive"]
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
