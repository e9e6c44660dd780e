# SPDX-License-Identifier: MIT
"""The notices file: numbered sections, each with its fields and licence
texts, a licence text given in full only the first time and referred to
by its section after that, under the preamble of preamble.txt.in and a
table of contents. Written as UTF-8 with a byte order mark and Windows
line ends."""

import hashlib
import os
import re

from .files import fail

SUBRULE = "-" * 76
PREAMBLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "preamble.txt.in")


def preamble(values):
    """The template without its leading "#" lines, each @NAME@ replaced by
    its value."""
    with open(PREAMBLE, encoding="utf-8") as f:
        text = re.sub(r"\A(#[^\n]*\n)+", "", f.read())

    def value(match):
        if match.group(1) not in values:
            fail("%s names @%s@, which has no value" % (PREAMBLE, match.group(1)))
        return values[match.group(1)]
    return re.sub(r"@(\w+)@", value, text)


def section(number, title, fields, texts):
    out = [SUBRULE, "%d. %s" % (number, title), SUBRULE]
    for label, value in fields:
        if value:
            out.append("%s: %s" % (label, value.replace("\n", "\n    ")))
    for text in texts:
        out += ["", text]
    return "\n".join(out)


class Notices:
    """The sections in the order they are added; values fill the
    preamble's @NAME@ placeholders."""

    def __init__(self, values):
        self.values = values
        self.sections, self.contents, self.seen_texts = [], [], {}

    def add(self, title, fields, texts):
        """Adds a section; its number is returned."""
        number = len(self.sections) + 1
        kept = []
        for text in texts:
            digest = hashlib.sha256(text.encode()).hexdigest()
            if digest in self.seen_texts:
                kept.append("Lizenztext wie in Abschnitt %d. / Licence text as in section %d."
                            % (self.seen_texts[digest], self.seen_texts[digest]))
            else:
                self.seen_texts[digest] = number
                kept.append(text)
        self.contents.append("  %2d. %s" % (number, title))
        self.sections.append(section(number, title, fields, kept))
        return number

    def write(self, path):
        text = (preamble(self.values) + "\n".join(self.contents) + "\n\n"
                + "\n\n\n".join(self.sections) + "\n")
        with open(path, "w", encoding="utf-8-sig", newline="\r\n") as f:
            f.write(text)
