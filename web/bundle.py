#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the page's parts together, for the site and for the single file.

--style writes the site's style sheet: the button glyphs it names go in as
data: addresses, so that the first paint needs no request for them.

--single-file writes the whole page as one file: its style sheets and
scripts inside, the pictures and icon as data: addresses and the
WebAssembly as base64 text in the element solver-wasm, which load-solver.js
(moved after it, before app.js) compiles without a fetch. The links to the
manifest and the touch icon go, for a file opened from disk has no server
to ask; app.js then registers no service worker. So does the preload of the
WebAssembly, which is inside. The file carries its own security policy
(a meta element), which allows its own inline scripts and style sheets by
their hashes and nothing else, so that it also runs where a learning
platform serves uploads under a sandboxing policy of its own.

    bundle.py --style STYLE_CSS FILES_DIR > style.css
    bundle.py --single-file PAGE FILES_DIR > OUT.html

PAGE is the filled page (fill-page.py); FILES_DIR holds what it names:
style.css (with the form's places), noscript.css, the scripts,
solver.wasm, pictures/, glyphs/, icon/.
"""

import base64
import hashlib
import os
import re
import sys

PICTURES = re.compile(r'\b(?:pictures|glyphs|icon)/[\w@.-]+\.png\b')


def read(files, name):
    with open(os.path.join(files, name), encoding='utf-8') as file:
        text = file.read()
    if re.search(r'</(script|style)', text, re.IGNORECASE):
        sys.exit(f'bundle: {name} would end the element it is put in')
    return text


def data_address(files, name):
    with open(os.path.join(files, name), 'rb') as file:
        return 'data:image/png;base64,' + base64.b64encode(file.read()).decode('ascii')


def style_sheet(files, name):
    return PICTURES.sub(lambda m: data_address(files, m[0]), read(files, name))


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode('ascii') + "'"


def own_policy(page):
    """The single file's policy: its inline scripts and style sheets by
    their hashes, its pictures as data: addresses, WebAssembly compiled
    from its own text, nothing fetched. The data blocks (the solver's
    text, the core's lines) are never run and need no hash."""
    scripts = [source_hash(m[1]) for m in re.finditer(r'<script>(.*?)</script>', page, re.DOTALL)]
    styles = [source_hash(m[1]) for m in re.finditer(r'<style>(.*?)</style>', page, re.DOTALL)]
    return ("default-src 'none'; script-src 'wasm-unsafe-eval' " + ' '.join(scripts)
            + '; style-src ' + ' '.join(styles)
            + "; img-src data:; object-src 'none'; base-uri 'none'; form-action 'none'")


def single_file(page, files):
    page = re.sub(r'<link rel="stylesheet" href="([^"]+)">',
                  lambda match: f'<style>\n{style_sheet(files, match[1])}</style>', page)
    page = re.sub(r'<link rel="(?:manifest|apple-touch-icon|preload)"[^>]*>\n', '', page)
    # The solver's text first, then the script that compiles it.
    head_script = '<script src="load-solver.js"></script>\n'
    if head_script not in page:
        sys.exit('bundle: the page does not load load-solver.js')
    page = page.replace(head_script, '')
    with open(os.path.join(files, 'solver.wasm'), 'rb') as file:
        wasm = base64.b64encode(file.read()).decode('ascii')
    page = page.replace('<script src="app.js"></script>',
                        f'<script type="application/wasm" id="solver-wasm">{wasm}</script>\n'
                        f'{head_script}<script src="app.js"></script>')
    page = PICTURES.sub(lambda m: data_address(files, m[0]), page)
    page = re.sub(r'<script src="([^"]+)"></script>',
                  lambda match: f'<script>\n{read(files, match[1])}</script>', page)
    charset = '<meta charset="utf-8">\n'
    if charset not in page:
        sys.exit('bundle: the page names no character set')
    policy = f'<meta http-equiv="Content-Security-Policy" content="{own_policy(page)}">\n'
    return page.replace(charset, charset + policy, 1)


def main():
    mode, path, files = sys.argv[1:]
    if mode == '--style':
        sys.stdout.write(style_sheet(files, os.path.relpath(path, files)))
    elif mode == '--single-file':
        with open(path, encoding='utf-8') as file:
            sys.stdout.write(single_file(file.read(), files))
    else:
        sys.exit(f'bundle: unknown mode {mode}')


if __name__ == '__main__':
    main()
