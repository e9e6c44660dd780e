# SPDX-License-Identifier: MIT
"""Writes DRITTANBIETER.txt, the licence notices of everything linked into
quadratik.exe, in German and English: Qt with the LGPL-3 and GPL-3, each
third-party library inside the static Qt that the program really links,
and the MinGW-w64 runtimes.

What is linked comes from the linker's map file (linkmap): the archive
members it pulled in and the objects it loaded. A member of a Qt archive is
traced through Qt's compile database back to its source file; that file
and everything it includes, followed through the Qt source tree (qtsource)
past branches of #if that are off for Windows or for this Qt's
configuration (preprocessor), is matched against the attribution files Qt
keeps beside each piece of third-party code (qtattributions). A member of
one of the compiler's archives belongs to the GCC runtime, winpthreads or
the MinGW-w64 C runtime (runtimes), whose licences are read from the
Debian packages that installed them (debian); Windows' own import
libraries need no notice, and any other archive stops the build, so that
nothing linked goes without its notice. The writer (notices) puts the
sections under the preamble of preamble.txt.in.

The file is UTF-8 with a byte order mark (so that every Notepad and the
installer's licence page read its umlauts) and Windows line ends; its
sections come in a fixed order and it holds no dates, so the same inputs
give the same bytes.
    python3 -B -m third_party_notices --map quadratik.map \\
        --qt-share PREFIX/share/quadratik --qt-prefix PREFIX --output DRITTANBIETER.txt
(with packaging/windows on PYTHONPATH).
"""
