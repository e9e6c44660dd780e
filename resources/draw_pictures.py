#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws every picture the program shows and writes it next to this script.

Run by hand after changing a drawing:  /usr/bin/python3 resources/draw_pictures.py
Needs python3-pil and fonts-liberation2. The output is byte-for-byte the same
on every run, so a redraw without changes leaves git clean.

Each picture is drawn once at scale 1 and once at scale 2 (the "@2x" file).
The scale-2 picture is drawn from the same geometry at double size, never
upscaled, so it stays sharp on high-density screens.
"""

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/liberation2"
ITALIC = os.path.join(FONT_DIR, "LiberationSerif-Italic.ttf")
UPRIGHT = os.path.join(FONT_DIR, "LiberationSerif-Regular.ttf")

# Vector shapes are drawn this many times larger and box-filtered down, which
# gives exact pixel coverage for anything that lies on the pixel grid.
SUPERSAMPLE = 8


def out_path(folder, name, scale):
    stem, ext = os.path.splitext(name)
    suffix = "@2x" if scale == 2 else ""
    return os.path.join(HERE, folder, stem + suffix + ext)


def save(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if image.mode == "P":
        # 16 colours fit in four bits a pixel.
        image.save(path, optimize=False, bits=4)
    else:
        image.save(path, optimize=False)


# Formula pictures -----------------------------------------------------------
#
# The formulas are built as a coverage mask for black ink (letters, digits,
# parentheses, minus) plus solid grey fraction bars, on the window's light
# grey. Positions and sizes are in pixels at scale 1 and are multiplied by the
# scale; glyphs are rendered at the scaled font size rather than resized.

FORMULA_BACKGROUND = (240, 240, 240)
FRACTION_BAR = (120, 120, 120)


class Formula:
    def __init__(self, width, height, scale):
        self.scale = scale
        self.size = (width * scale, height * scale)
        self.ink = Image.new("L", self.size, 0)
        self.bars = []

    def px(self, value):
        return int(round(value * self.scale))

    def glyph(self, text, face, size):
        """The text's ink coverage, cropped to the ink."""
        font = ImageFont.truetype(face, self.px(size))
        left, top, right, bottom = font.getbbox(text, anchor="ls")
        pad = 2 * self.scale
        canvas = Image.new("L", (right - left + 2 * pad, bottom - top + 2 * pad), 0)
        ImageDraw.Draw(canvas).text((pad - left, pad - top), text, fill=255,
                                    font=font, anchor="ls")
        return canvas.crop(canvas.getbbox())

    def place(self, coverage, left, top):
        """Adds ink at a position given in scaled pixels."""
        layer = Image.new("L", self.size, 0)
        layer.paste(coverage, (left, top))
        self.ink = ImageChops.lighter(self.ink, layer)

    def bar(self, left, top, width, height):
        """A solid grey bar; all arguments in scaled pixels."""
        self.bars.append((left, top, left + width - 1, top + height - 1))

    def fraction(self, numerator, denominator, centre_x, bar_top, bar_width,
                 size, gap):
        """Numerator and denominator centred on a grey bar of one line
        (two at scale 2); gap is the space between ink and bar."""
        thickness = self.scale
        left = (self.px(2 * centre_x) - self.px(bar_width)) // 2
        top = self.px(bar_top)
        self.bar(left, top, self.px(bar_width), thickness)
        centre = left + self.px(bar_width) / 2
        for text, above in ((numerator, True), (denominator, False)):
            face = UPRIGHT if text.isdigit() else ITALIC
            ink = self.glyph(text, face, size)
            x = int(round(centre - ink.width / 2))
            if above:
                y = top - self.px(gap) - ink.height
            else:
                y = top + thickness + self.px(gap)
            self.place(ink, x, y)

    def image(self):
        black = Image.new("RGB", self.size, (0, 0, 0))
        picture = Image.new("RGB", self.size, FORMULA_BACKGROUND)
        draw = ImageDraw.Draw(picture)
        for box in self.bars:
            draw.rectangle(box, fill=FRACTION_BAR)
        return Image.composite(black, picture, self.ink)


def parenthesis(formula, left, top, width, height, opening):
    """A tall parenthesis drawn as a crescent, thick in the middle and thin
    at the ends, in a box given in unscaled pixels."""
    s = formula.scale * SUPERSAMPLE
    big = Image.new("L", (formula.size[0] * SUPERSAMPLE,
                          formula.size[1] * SUPERSAMPLE), 0)
    thick_mid, thick_end = 2.6, 0.9
    reach = 0.93  # how much of the half ellipse the curve spans
    inner, outer = [], []
    steps = 64
    for i in range(steps + 1):
        u = -reach + 2 * reach * i / steps
        bulge = math.sqrt(1 - u * u) - math.sqrt(1 - reach * reach)
        bulge /= 1 - math.sqrt(1 - reach * reach)
        half = (thick_end + (thick_mid - thick_end) * (1 - u * u)) / 2
        depth = (width - thick_mid) * bulge + thick_mid / 2
        y = top + height / 2 + u / reach * height / 2
        if opening:
            x = left + width - depth
        else:
            x = left + depth
        outer.append(((x - half if opening else x + half) * s, y * s))
        inner.append(((x + half if opening else x - half) * s, y * s))
    ImageDraw.Draw(big).polygon(outer + inner[::-1], fill=255)
    coverage = big.resize(formula.size, Image.BOX)
    formula.ink = ImageChops.lighter(formula.ink, coverage)


def discriminant_formula(scale):
    """(p/2)² − q; the fraction bar and the minus sit on one line, level with
    the middle of the "=" that follows the picture in the window."""
    f = Formula(119, 104, scale)
    bar_y = 52
    paren_top, paren_height = 12, 80
    parenthesis(f, 3, paren_top, 11, paren_height, opening=True)
    f.fraction("p", "2", 28.5, bar_y, 20, 32, 4)
    parenthesis(f, 43, paren_top, 11, paren_height, opening=False)

    exponent = f.glyph("2", UPRIGHT, 21)
    f.place(exponent, f.px(57), f.px(paren_top) - f.scale)

    minus_width = 17
    f.place(Image.new("L", (f.px(minus_width), 2 * f.scale), 255),
            f.px(73), f.px(bar_y) - f.scale // 2)

    q = f.glyph("q", ITALIC, 32)
    font = ImageFont.truetype(ITALIC, f.px(32))
    # Set q on the baseline that puts the minus at the height of a math axis.
    x_top = font.getbbox("x", anchor="ls")[1]
    q_top = f.px(bar_y) + f.px(0.25 * 32) + x_top
    f.place(q, f.px(97), q_top)
    return f.image()


def quotient_formula(width, height, numerator, scale):
    """numerator over a; the bar lies level with the middle of the "="
    beside the picture in the window."""
    f = Formula(width, height, scale)
    f.fraction(numerator, "a", width / 2, 28, width - 4, 28, 3)
    return f.image()


def draw_formulas():
    for scale in (1, 2):
        save(discriminant_formula(scale), out_path("pictures", "image1.png", scale))
        save(quotient_formula(21, 59, "b", scale),
             out_path("pictures", "image2.png", scale))
        save(quotient_formula(19, 54, "c", scale),
             out_path("pictures", "image3.png", scale))



# Window icon -----------------------------------------------------------------
#
# One design on a 32-unit square: a white sheet with a light-grey grid every
# 4 units, grey axes crossing at (16.5, 26.5), and the red parabola
# y = 26.5 - (x - 16.5)² / 4 with its vertex on that crossing. The bottom unit
# is left transparent. At 32 pixels every line is one pixel wide and on the
# pixel grid; the larger renderings and the SVG halve the grid lines so the
# grid stays light.

ICON_UNITS = 32
ICON_SHEET_HEIGHT = 31
GRID_COLOUR = (216, 216, 216)
AXIS_COLOUR = (128, 128, 128)
CURVE_COLOUR = (255, 0, 0)
GRID_XS = [4 * k + 0.5 for k in range(8)]
GRID_YS = [4 * k + 2.5 for k in range(8)]
AXIS_X, AXIS_Y = 16.5, 26.5
CURVE_HALF_SPAN = 12
CURVE_RISE = 25
CURVE_WIDTH = 2


def line_widths(pixels):
    """Grid and axis line widths in units for an icon of this many pixels."""
    if pixels == ICON_UNITS:
        return 1, 1
    return 0.5, 1


def parabola_outline(unit):
    """The curve as a filled band, its edges offset along the normal."""
    left, right = [], []
    steps = 200
    for i in range(steps + 1):
        x = AXIS_X - CURVE_HALF_SPAN + 2 * CURVE_HALF_SPAN * i / steps
        dx = x - AXIS_X
        y = AXIS_Y - CURVE_RISE * dx * dx / CURVE_HALF_SPAN ** 2
        slope = -2 * CURVE_RISE * dx / CURVE_HALF_SPAN ** 2
        norm = math.hypot(1, slope)
        nx, ny = -slope / norm, 1 / norm
        h = CURVE_WIDTH / 2
        left.append(((x + nx * h) * unit, (y + ny * h) * unit))
        right.append(((x - nx * h) * unit, (y - ny * h) * unit))
    return left + right[::-1]


def icon_png(pixels):
    unit = pixels / ICON_UNITS * SUPERSAMPLE
    big = pixels * SUPERSAMPLE
    sheet = Image.new("RGB", (big, big), (255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    grid, axis = line_widths(pixels)

    def vertical(x, width, colour):
        draw.rectangle(((x - width / 2) * unit, 0,
                        (x + width / 2) * unit - 1, big - 1), fill=colour)

    def horizontal(y, width, colour):
        draw.rectangle((0, (y - width / 2) * unit,
                        big - 1, (y + width / 2) * unit - 1), fill=colour)

    for x in GRID_XS:
        vertical(x, grid, GRID_COLOUR)
    for y in GRID_YS:
        horizontal(y, grid, GRID_COLOUR)
    vertical(AXIS_X, axis, AXIS_COLOUR)
    horizontal(AXIS_Y, axis, AXIS_COLOUR)
    draw.polygon(parabola_outline(unit), fill=CURVE_COLOUR)

    icon = sheet.resize((pixels, pixels), Image.BOX).convert("RGBA")
    opaque_rows = pixels * ICON_SHEET_HEIGHT // ICON_UNITS
    alpha = Image.new("L", (pixels, pixels), 0)
    alpha.paste(255, (0, 0, pixels, opaque_rows))
    icon.putalpha(alpha)
    return icon


# A launcher may cut a maskable icon down to the circle of 80 % of its side
# around its centre; the sheet is drawn within it, square, on the window's
# face colour, which fills the rest.
MASKABLE_PIXELS = 512
MASKABLE_SAFE_DIAMETER = 0.8
FACE_COLOUR = (240, 240, 240)


def maskable_icon(pixels):
    sheet = int(pixels * MASKABLE_SAFE_DIAMETER / math.sqrt(2))
    icon = Image.new("RGBA", (pixels, pixels), FACE_COLOUR + (255,))
    icon.alpha_composite(icon_png(sheet), ((pixels - sheet) // 2,) * 2)
    return icon


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def icon_svg():
    grid, axis = line_widths(None)
    lines = "".join("M%g 0V%g" % (x, ICON_SHEET_HEIGHT) for x in GRID_XS)
    lines += "".join("M0 %gH%g" % (y, ICON_UNITS) for y in GRID_YS
                     if y < ICON_SHEET_HEIGHT)
    x0, x1 = AXIS_X - CURVE_HALF_SPAN, AXIS_X + CURVE_HALF_SPAN
    top = AXIS_Y - CURVE_RISE
    # A quadratic Bezier through both ends whose control point lies as far
    # below the vertex as the ends lie above it is exactly this parabola.
    control = AXIS_Y + CURVE_RISE
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" '
        'viewBox="0 0 {n} {n}">\n'
        '  <rect width="{n}" height="{h}" fill="#ffffff"/>\n'
        '  <path d="{grid_d}" stroke="{grid_c}" stroke-width="{grid_w}"/>\n'
        '  <path d="M{ax} 0V{h}M0 {ay}H{n}" stroke="{axis_c}" '
        'stroke-width="{axis_w}"/>\n'
        '  <path d="M{x0} {top}Q{ax} {control} {x1} {top}" fill="none" '
        'stroke="{curve_c}" stroke-width="{curve_w}"/>\n'
        '</svg>\n'
    ).format(n=ICON_UNITS, h=ICON_SHEET_HEIGHT, grid_d=lines,
             grid_c=hex_colour(GRID_COLOUR), grid_w="%g" % grid,
             ax="%g" % AXIS_X, ay="%g" % AXIS_Y,
             axis_c=hex_colour(AXIS_COLOUR), axis_w="%g" % axis,
             x0="%g" % x0, x1="%g" % x1, top="%g" % top,
             control="%g" % control,
             curve_c=hex_colour(CURVE_COLOUR), curve_w="%g" % CURVE_WIDTH)


# The sizes of the desktop icon theme's renderings besides the window
# icon's 32 pixels (quadratik.png): each is quadratik-<pixels>.png, drawn
# at its own size rather than scaled from another.
THEME_ICON_SIZES = (16, 24, 48, 64, 128, 256)


def theme_icon_path(pixels):
    return os.path.join(HERE, "icon", "quadratik-%d.png" % pixels)


def draw_icon():
    folder = os.path.join(HERE, "icon")
    save(icon_png(32), out_path("icon", "quadratik.png", 1))
    save(icon_png(64), out_path("icon", "quadratik.png", 2))
    for pixels in THEME_ICON_SIZES:
        save(icon_png(pixels), theme_icon_path(pixels))
    # The web edition's app icons: an app's launcher asks for 192 and 512
    # pixels, and for one it may mask to a circle or rounded square.
    save(icon_png(192), os.path.join(folder, "quadratik-192.png"))
    save(icon_png(512), os.path.join(folder, "quadratik-512.png"))
    save(maskable_icon(MASKABLE_PIXELS), os.path.join(folder, "quadratik-maskable-512.png"))
    with open(os.path.join(folder, "quadratik.svg"), "w", encoding="ascii",
              newline="\n") as svg:
        svg.write(icon_svg())



# Button glyphs ---------------------------------------------------------------
#
# 36 x 18 in the 16 standard colours: the normal picture on the left, the
# disabled one on the right. Olive is the transparent key, so it fills the
# background and is used for nothing else. Shapes are given in units of an
# 18-unit square, filled where they cover at least half a pixel, in layers:
# later layers lie over earlier ones.

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
OLIVE, GREEN, NAVY, PURPLE = (128, 128, 0), (0, 128, 0), (0, 0, 128), (128, 0, 128)
LIME, WHITE, GREY, BLACK = (0, 255, 0), (255, 255, 255), (128, 128, 128), (0, 0, 0)
GLYPH_UNITS = 18


class Layer:
    """Shapes of one colour, optionally edged in a second colour."""

    def __init__(self, fill, edge=None, polygons=(), ellipses=(), lines=()):
        self.fill, self.edge = fill, edge
        self.polygons, self.ellipses, self.lines = polygons, ellipses, lines

    def mask(self, scale):
        """Pixels at least half covered, as a set of (x, y)."""
        unit = scale * SUPERSAMPLE
        size = GLYPH_UNITS * unit
        big = Image.new("L", (size, size), 0)
        draw = ImageDraw.Draw(big)
        for polygon in self.polygons:
            draw.polygon([(x * unit, y * unit) for x, y in polygon], fill=255)
        for left, top, right, bottom in self.ellipses:
            draw.ellipse((left * unit, top * unit, right * unit - 1,
                          bottom * unit - 1), fill=255)
        for points, width in self.lines:
            draw.line([(x * unit, y * unit) for x, y in points], fill=255,
                      width=int(width * unit), joint="curve")
        small = big.resize((GLYPH_UNITS * scale,) * 2, Image.BOX)
        return {(x, y) for y in range(small.height) for x in range(small.width)
                if small.getpixel((x, y)) >= 128}


def edge_of(pixels, labels, label, depth, diagonal):
    """The pixels of one label that lie within depth pixels of a pixel with a
    lower label (background is the lowest); so where two layers meet the
    border belongs to the upper one and is not drawn twice. Counting diagonal
    neighbours too gives a closed staircase on slanted edges instead of a
    chain of corner-touching pixels."""
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    edge = set()
    for x, y in pixels:
        for d in range(1, depth + 1):
            if any(labels.get((x + d * dx, y + d * dy), -1) < label
                   for dx, dy in steps):
                edge.add((x, y))
                break
    return edge


def glyph(layers, scale):
    size = GLYPH_UNITS * scale
    labels, colours = {}, {}
    for label, layer in enumerate(layers):
        for pixel in layer.mask(scale):
            labels[pixel] = label
            colours[pixel] = layer.fill
    outline = set()
    for label, layer in enumerate(layers):
        pixels = {p for p, l in labels.items() if l == label}
        edge = edge_of(pixels, labels, label, 1, True)
        outline |= edge
        if layer.edge:
            for pixel in edge_of(pixels, {p: 0 for p in labels}, 0, scale, False):
                colours[pixel] = layer.edge

    picture = Image.new("RGB", (2 * size, size), OLIVE)
    for (x, y), colour in colours.items():
        picture.putpixel((x, y), colour)
    # The disabled look: a one-pixel outline etched into the face, a white
    # copy shifted down and right under a grey one. The outline stays one
    # pixel wide at scale 2, where a doubled line would fill the thin shapes.
    for shift, colour in ((1, WHITE), (0, GREY)):
        for x, y in outline:
            if 0 <= x + shift < size and 0 <= y + shift < size:
                picture.putpixel((size + x + shift, y + shift), colour)

    palette = Image.new("P", (1, 1))
    palette.putpalette([c for rgb in PALETTE for c in rgb])
    return picture.quantize(palette=palette, dither=Image.Dither.NONE)


def ok_layers():
    check = [(2, 9.5), (4.5, 7), (7, 9.5), (13.5, 3), (16, 5.5), (7, 14.5)]
    return [Layer(GREEN, NAVY, polygons=[check])]


def arc_arrow(start, end, inner, outer, head, length, centre=(9, 9)):
    """A ring segment from start to end degrees (clockwise, 0 at the right)
    ending in an arrowhead that points on round the circle: head is how far
    its barbs stand out on either side, length how far its tip reaches on."""
    cx, cy = centre

    def at(angle, radius):
        a = math.radians(angle)
        return cx + radius * math.cos(a), cy + radius * math.sin(a)

    steps = 24
    angles = [start + (end - start) * i / steps for i in range(steps + 1)]
    body = [at(a, outer) for a in angles] + [at(a, inner) for a in reversed(angles)]
    middle = (inner + outer) / 2
    tip_angle = end + math.degrees(length / middle)
    arrow = [at(end, inner - head), at(end, outer + head), at(tip_angle, middle)]
    return [body, arrow]


def retry_layers():
    shapes = (arc_arrow(200, 320, 4.5, 7, 2, 4) + arc_arrow(20, 140, 4.5, 7, 2, 4))
    return [Layer(GREEN, polygons=shapes)]


def close_layers():
    return [
        Layer(NAVY, polygons=[[(4, 4), (14, 4), (14, 17), (4, 17)]]),
        Layer(WHITE, polygons=[[(5, 5), (13, 5), (13, 17), (5, 17)]]),
        Layer(PURPLE, polygons=[[(5, 5), (9.5, 7), (9.5, 15.5), (5, 17)]]),
        Layer(LIME, polygons=[[(8, 1), (10, 1), (10, 3), (8, 3)]]),
    ]


def draw_glyphs():
    for name, layers in (("ok", ok_layers()), ("retry", retry_layers()),
                         ("close", close_layers())):
        for scale in (1, 2):
            save(glyph(layers, scale), out_path("glyphs", name + ".png", scale))



# Checks ----------------------------------------------------------------------
#
# What the window relies on and a drawing change could quietly break.

def check_outputs():
    problems = []

    def expect(condition, message):
        if not condition:
            problems.append(message)

    for name, (width, height) in (("image1", (119, 104)), ("image2", (21, 59)),
                                  ("image3", (19, 54))):
        for scale in (1, 2):
            picture = Image.open(out_path("pictures", name + ".png", scale))
            label = os.path.basename(picture.filename)
            expect(picture.size == (width * scale, height * scale),
                   "%s is %dx%d" % ((label,) + picture.size))
            ink = ImageChops.difference(
                picture.convert("RGB"),
                Image.new("RGB", picture.size, FORMULA_BACKGROUND)).getbbox()
            # Ink on the border would look cut off. image2's control is two
            # rows shorter than the picture, so those rows must stay empty.
            spare_rows = 2 if name == "image2" else 0
            expect(ink[0] > 0 and ink[1] > 0 and ink[2] < picture.width
                   and ink[3] <= picture.height - 1 - spare_rows * scale,
                   "%s has ink at its border: %r" % (label, ink))

    for pixels, path in ((32, out_path("icon", "quadratik.png", 1)),
                         (64, out_path("icon", "quadratik.png", 2)),
                         *((size, theme_icon_path(size)) for size in THEME_ICON_SIZES)):
        icon = Image.open(path)
        label = os.path.basename(path)
        expect(icon.mode == "RGBA" and icon.size == (pixels, pixels),
               "%s is %s %dx%d" % ((label, icon.mode) + icon.size))
        alpha = icon.getchannel("A")
        expect(set(alpha.getdata()) <= {0, 255},
               "%s has partial transparency" % label)
        expect(alpha.getpixel((0, pixels - 1)) == 0
               and alpha.getpixel((0, 0)) == 255,
               "%s: only the bottom may be transparent" % label)

    for name in ("ok", "retry", "close"):
        for scale in (1, 2):
            glyph_image = Image.open(out_path("glyphs", name + ".png", scale))
            label = os.path.basename(glyph_image.filename)
            size = GLYPH_UNITS * scale
            expect(glyph_image.mode == "P"
                   and glyph_image.size == (2 * size, size),
                   "%s is %s %dx%d" % ((label, glyph_image.mode)
                                      + glyph_image.size))
            rgb = glyph_image.convert("RGB")
            expect(rgb.getpixel((0, size - 1)) == OLIVE,
                   "%s: the bottom-left pixel is not the olive key" % label)
            expect(len(rgb.getcolors(256)) <= 16, "%s: over 16 colours" % label)
            for half in (0, size):
                state = rgb.crop((half, 0, half + size, size))
                expect(len(state.getcolors(256)) > 1,
                       "%s: an empty state image" % label)

    if problems:
        raise SystemExit("\n".join(problems))


def main():
    draw_formulas()
    draw_icon()
    draw_glyphs()
    check_outputs()


if __name__ == "__main__":
    main()
