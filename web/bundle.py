#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the page's style sheet and scripts inside the page, so that it needs
no request but for the solver's WebAssembly and the pictures; the button
glyphs the style sheet names go in as data: addresses.

With --single-file everything goes inside: the pictures and icon as data:
addresses and the WebAssembly as base64 text in the element solver-wasm,
which load-solver.js (moved after it, before app.js) compiles without a
fetch. The links to the manifest and the touch icon go, for a file opened
from disk has no server to ask; app.js then registers no service worker.
So does the preload of the WebAssembly, which is inside.

    bundle.py [--single-file] PAGE FILES_DIR > OUT.html

PAGE is the filled page (fill-page.py); FILES_DIR holds what it names:
style.css, the scripts, solver.wasm, pictures/, glyphs/, icon/.
"""

import base64
import os
import re
import sys


def read(files, name):
    with open(os.path.join(files, name), encoding='utf-8') as file:
        text = file.read()
    if re.search(r'</(script|style)', text, re.IGNORECASE):
        sys.exit(f'bundle: {name} would end the element it is put in')
    return text


def data_address(files, name):
    with open(os.path.join(files, name), 'rb') as file:
        return 'data:image/png;base64,' + base64.b64encode(file.read()).decode('ascii')


def bundle(page, files, single_file):
    pictures = re.compile(r'\b(?:pictures|glyphs|icon)/[\w@.-]+\.png\b')

    def style(match):
        css = pictures.sub(lambda m: data_address(files, m[0]), read(files, match[1]))
        return f'<style>\n{css}</style>'

    page = re.sub(r'<link rel="stylesheet" href="([^"]+)">', style, page)

    if single_file:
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
        page = pictures.sub(lambda m: data_address(files, m[0]), page)

    page = re.sub(r'<script src="([^"]+)"></script>',
                  lambda match: f'<script>\n{read(files, match[1])}</script>', page)
    return page


def main():
    arguments = sys.argv[1:]
    single_file = '--single-file' in arguments
    page_path, files = [argument for argument in arguments if argument != '--single-file']
    with open(page_path, encoding='utf-8') as file:
        sys.stdout.write(bundle(file.read(), files, single_file))


if __name__ == '__main__':
    main()
