#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page from its template and the window's form description.

An element of the template marked data-ui="NAME" is the control NAME of the
form description: it gets the control's place in its parent (x, y, width
and height, as the custom properties --x, --y, --w and --h, which the
designed layout of the style sheet uses) and, if the element is empty, the
control's text. data-ui="NAME.title" and "NAME.windowTitle" give that
property's text alone; data-ui="NAME.panel.N" is panel N of the status bar
NAME, with its width (--w) and text. A '&' in a text marks the access key,
underlined on the page. The marks are taken out. An element whose control
shows a field of the form core's view gets the field's key as data-view="KEY",
from the core's table of which control shows which field (CORE_FIELDS,
form-events --fields), which must name controls the template has.

The places go into a style sheet of their own (PLACES_CSS), one rule per
element, which the element finds by its data-place attribute, not into
style attributes: a site served under a strict security policy
(style-src 'self') may carry no style attribute. A control with a
place in its parent gets data-place="NAME", a status bar's panel
data-place="NAME.panel.N".

@CORE_START@ and @CORE_CONSTANTS@ become the contents of the two files the
form core wrote: its view at the start and its constants.

    fill-page.py FORM_UI TEMPLATE CORE_START CORE_CONSTANTS CORE_FIELDS PLACES_CSS > index.html
"""

import html
import re
import sys
import xml.etree.ElementTree as ElementTree


def read_form(path):
    """Every control of the form description by its name."""
    return {widget.get('name'): widget for widget in ElementTree.parse(path).getroot().iter('widget')}


def string_property(widget, name):
    value = widget.find(f"property[@name='{name}']/string")
    return None if value is None else (value.text or '')


def geometry(widget):
    rect = widget.find("property[@name='geometry']/rect")
    if rect is None:
        return None
    return {key: int(rect.find(key).text) for key in ('x', 'y', 'width', 'height')}


def status_panels(widget):
    texts = [string.text or '' for string in widget.findall("property[@name='panelTexts']/stringlist/string")]
    widths = [int(width) for width in string_property(widget, 'panelWidths').split()]
    texts += [''] * (len(widths) - len(texts))
    return list(zip(texts, widths))


def markup(text):
    """A control's text as HTML: '&X' underlines the access key X, '&&' is a
    plain '&'."""
    out = []
    rest = iter(text)
    for character in rest:
        if character == '&':
            key = next(rest, '')
            out.append('&amp;' if key == '&' else f'<u>{html.escape(key)}</u>')
        else:
            out.append(html.escape(character, quote=False))
    return ''.join(out)


def placed(rect):
    return f"--x: {rect['x']}px; --y: {rect['y']}px; --w: {rect['width']}px; --h: {rect['height']}px;"


def read_lines(path):
    """A file of key, tab and value lines as the form core writes them."""
    with open(path, encoding='utf-8') as file:
        return dict(line.split('\t', 1) for line in file.read().splitlines())


def fill(form, template, field_keys, places):
    """The page, and each element's place into places, a list of CSS rules."""
    def resolve(reference):
        """(style, text) for a data-ui reference."""
        name, _, member = reference.partition('.')
        if name not in form:
            sys.exit(f'fill-page: the form description has no control {name}')
        widget = form[name]
        if not member:
            rect = geometry(widget)
            return (placed(rect) if rect else None), string_property(widget, 'text')
        if member.startswith('panel.'):
            text, width = status_panels(widget)[int(member.split('.')[1])]
            return f'--w: {width}px;', text
        text = string_property(widget, member)
        if text is None:
            sys.exit(f'fill-page: the control {name} has no property {member}')
        return None, text

    element = re.compile(r'<(?P<tag>\w+)(?P<before>[^>]*?) data-ui="(?P<reference>[^"]+)"(?P<after>[^>]*)>'
                         r'(?P<empty></(?P=tag)>)?')

    unplaced = set(field_keys)

    def replace(match):
        style, text = resolve(match['reference'])
        key = field_keys.get(match['reference'])
        unplaced.discard(match['reference'])
        attributes = match['before'] + (f' data-view="{key}"' if key else '') + match['after']
        if style:
            reference = match['reference']
            if any(rule.startswith(f'[data-place="{reference}"]') for rule in places):
                sys.exit(f'fill-page: the template places {reference} twice')
            attributes += f' data-place="{reference}"'
            places.append(f'[data-place="{reference}"] {{ {style} }}')
        opening = f"<{match['tag']}{attributes}>"
        if match['empty'] is None:
            return opening
        return opening + (markup(text) if text else '') + match['empty']

    page = element.sub(replace, template)
    if unplaced:
        sys.exit(f'fill-page: the template has no element for the controls {", ".join(sorted(unplaced))}')
    return page


def main():
    form_ui, template, core_start, core_constants, core_fields, places_css = sys.argv[1:]
    form = read_form(form_ui)
    field_keys = {control: key for key, control in read_lines(core_fields).items()}
    places = []
    with open(template, encoding='utf-8') as file:
        page = fill(form, file.read(), field_keys, places)
    with open(places_css, 'w', encoding='utf-8') as file:
        file.write('/* Where each control of the form description stands (web/fill-page.py). */\n')
        file.write(''.join(rule + '\n' for rule in places))
    # Comments of the template are for its readers, not the page's.
    page = re.sub(r"[ \t]*<!--.*?-->\n", "", page, flags=re.DOTALL)
    for marker, path in (('@CORE_START@', core_start), ('@CORE_CONSTANTS@', core_constants)):
        with open(path, encoding='utf-8') as file:
            lines = file.read()
        if '</' in lines:
            sys.exit(f'fill-page: {path} would end its script element')
        page = page.replace(marker, lines)
    sys.stdout.write(page)


if __name__ == '__main__':
    main()
