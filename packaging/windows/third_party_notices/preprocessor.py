# SPDX-License-Identifier: MIT
"""Just enough of the C preprocessor to tell which includes of a Qt source
file a Windows build of this Qt follows: the branches of #if, #ifdef and
#ifndef that are surely off are skipped, every other branch is followed."""

import os
import re

DIRECTIVE = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif|else|endif|include)\b(.*)$')
INCLUDE = re.compile(r'^\s*([<"])([^>"]+)[>"]')

# What the preprocessor knows of a Windows build, so that includes for
# other systems are not followed: macros that are surely defined, and the
# systems' macros that surely are not.
DEFINED = {"Q_OS_WIN", "Q_OS_WIN32", "Q_OS_WIN64", "_WIN32", "_WIN64", "WIN32", "__MINGW32__",
           "__MINGW64__", "Q_CC_GNU", "Q_CC_MINGW"}
UNDEFINED = {"Q_OS_UNIX", "Q_OS_DARWIN", "Q_OS_MACOS", "Q_OS_MAC", "Q_OS_OSX", "Q_OS_IOS", "Q_OS_TVOS",
             "Q_OS_WATCHOS", "Q_OS_LINUX", "Q_OS_ANDROID", "Q_OS_WASM", "Q_OS_QNX", "Q_OS_VXWORKS",
             "Q_OS_INTEGRITY", "Q_OS_HURD", "Q_OS_FREEBSD", "Q_OS_NETBSD", "Q_OS_OPENBSD", "Q_OS_BSD4",
             "Q_OS_SOLARIS", "Q_OS_HPUX", "Q_OS_AIX", "Q_OS_CYGWIN", "Q_OS_WINRT", "__APPLE__",
             "__linux__", "__ANDROID__", "__EMSCRIPTEN__", "__unix__"}


class Condition:
    """Evaluates an #if condition to True, False or None (not known here):
    defined(...) and bare names of the macros above, QT_CONFIG(feature)
    from Qt's installed configuration headers, !, && and ||; anything else
    is not known, and a branch that is not known to be off is followed."""

    TOKEN = re.compile(r"\s*(defined|QT_CONFIG|\|\||&&|!=|==|<=|>=|[!()<>]|\w+|\S)")

    def __init__(self, features, defined, undefined):
        self.features, self.defined, self.undefined = features, defined, undefined

    def evaluate(self, text):
        self.tokens = self.TOKEN.findall(re.sub(r"/\*.*?\*/|//.*", "", text))
        self.position = 0
        try:
            value = self.disjunction()
            return value if self.position == len(self.tokens) else None
        except IndexError:
            return None

    def peek(self):
        return self.tokens[self.position] if self.position < len(self.tokens) else None

    def take(self):
        self.position += 1
        return self.tokens[self.position - 1]

    def disjunction(self):
        value = self.conjunction()
        while self.peek() == "||":
            self.take()
            other = self.conjunction()
            value = True if True in (value, other) else (False if value is other is False else None)
        return value

    def conjunction(self):
        value = self.unary()
        while self.peek() == "&&":
            self.take()
            other = self.unary()
            value = False if False in (value, other) else (True if value is other is True else None)
        return value

    def unary(self):
        token = self.take()
        if token == "!":
            value = self.unary()
            return None if value is None else not value
        if token == "(":
            value = self.disjunction()
            if self.take() != ")":
                raise IndexError
            return value
        if token in ("defined", "QT_CONFIG"):
            parenthesised = self.peek() == "("
            if parenthesised:
                self.take()
            name = self.take()
            if parenthesised and self.take() != ")":
                raise IndexError
            if token == "QT_CONFIG":
                return {1: True, -1: False}.get(self.features.get(name))
            return self.macro(name)
        # A bare name or number, possibly compared: only names known here.
        if self.peek() in ("==", "!=", "<", ">", "<=", ">="):
            self.take()
            self.take()
            return None
        if token.isdigit():
            return int(token) != 0
        return self.macro(token) if re.match(r"[A-Za-z_]", token) else None

    def macro(self, name):
        if name in self.defined:
            return True
        if name in self.undefined:
            return False
        return None


def read_features(qt_prefix):
    """QT_FEATURE_* values and QT_NO_* macros of Qt's installed
    configuration headers."""
    features, defined = {}, set()
    for root, _dirs, files in os.walk(os.path.join(qt_prefix, "include")):
        for name in sorted(files):
            if re.fullmatch(r"qt\w*-config(_p)?\.h", name):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    for macro, value in re.findall(r"^#define (QT_FEATURE_\w+|QT_NO_\w+)\s*(-?\d*)", f.read(), re.M):
                        if macro.startswith("QT_FEATURE_") and value:
                            features[macro[len("QT_FEATURE_"):]] = int(value)
                        elif macro.startswith("QT_NO_"):
                            defined.add(macro)
    return features, defined


def active_includes(text, condition):
    """The includes of a file outside branches that are off in this build."""
    includes, stack = [], []  # per #if: [this branch on, some branch surely taken]
    for line in text.split("\n"):
        match = DIRECTIVE.match(line)
        if not match:
            continue
        directive, rest = match.groups()
        if directive in ("if", "ifdef", "ifndef"):
            if directive == "if":
                value = condition.evaluate(rest)
            else:
                value = condition.macro(rest.split()[0]) if rest.split() else None
                if directive == "ifndef" and value is not None:
                    value = not value
            stack.append([value is not False, value is True])
        elif directive == "elif" and stack:
            value = condition.evaluate(rest)
            frame = stack[-1]
            frame[0] = not frame[1] and value is not False
            frame[1] = frame[1] or value is True
        elif directive == "else" and stack:
            stack[-1][0] = not stack[-1][1]
        elif directive == "endif" and stack:
            stack.pop()
        elif directive == "include" and all(frame[0] for frame in stack):
            found = INCLUDE.match(rest)
            if found:
                includes.append(found.groups())
    return includes
