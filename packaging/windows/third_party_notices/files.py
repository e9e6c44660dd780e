# SPDX-License-Identifier: MIT
"""Reading the inputs' texts, whatever their encoding and line ends, and
stopping the generator with a message when an input is not as expected."""

import sys


def fail(message):
    sys.exit("third-party-notices: " + message)


def read_text(path):
    """The file's text as UTF-8 (or, failing that, Windows-1252) without a
    byte order mark, with "\\n" line ends, no trailing blanks on its lines
    and no blank lines at its start or end."""
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1252")
    text = text.lstrip("\ufeff").replace("\r\n", "\n").replace("\r", "\n")
    return "\n".join(line.rstrip() for line in text.split("\n")).strip("\n")
