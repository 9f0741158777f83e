#!/usr/bin/env python3
"""Dial code locks (content/library/locks.json): the dials of every symbol
set, the arrows, brush, canvas cells and push buttons the variants use, and
the art bodies of the 69 lock classes (docs/locks.md).

    python3 tools/content/locks.py [CONTENT_DIR]

Every dial is 48 x 58 units (origin at its centre), every button at least
48 x 48, so each is a comfortable finger target. Symbols are told apart by
shape as well as colour: colours carry a shape and a letter, brush colours a
letter, suits and fruit have their own outlines. A dial's frame k shows its
k-th symbol; the dials' param "wrap" says a turn past the last symbol comes
back to the first.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lkart import *  # noqa: E402,F401,F403

INK = '#2b1d14'
WHITE = '#ffffff'
DW, DH = 48, 58      # a dial's window
GAP = 10             # between dials
CELL = 46            # a canvas cell

# ------------------------------------------------------------- symbol sets

COLOURS = [  # (fill, letter, shape)
    ('#e53935', 'R', 'circle'), ('#fb8c00', 'O', 'diamond'), ('#fdd835', 'Y', 'star'),
    ('#43a047', 'G', 'triangle'), ('#1e88e5', 'B', 'square'), ('#8e24aa', 'P', 'hexagon'),
]
BRUSHES = [('#fafafa', 'W'), ('#262626', 'K'), ('#e53935', 'R'), ('#1e63d6', 'B')]


def reg_poly(cx, cy, r, k, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / k)), cy + r * math.sin(math.radians(rot + i * 360 / k)))
            for i in range(k)]


def heart_path(cx, cy, s):
    return ('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' %
            (cx, cy + 0.9 * s, cx - 1.3 * s, cy, cx - 0.7 * s, cy - 1.0 * s, cx, cy - 0.35 * s,
             cx + 0.7 * s, cy - 1.0 * s, cx + 1.3 * s, cy, cx, cy + 0.9 * s))


def shape_of(kind, cx, cy, s, fill, stroke=INK, lw=2):
    if kind == 'circle':
        return circle(cx, cy, s, fill=fill, stroke=stroke, lw=lw)
    if kind == 'triangle':
        return poly(reg_poly(cx, cy + s * 0.2, s * 1.15, 3), fill=fill, stroke=stroke, lw=lw)
    if kind == 'square':
        return rect(cx - s * 0.85, cy - s * 0.85, s * 1.7, s * 1.7, fill=fill, stroke=stroke, lw=lw)
    if kind == 'star':
        return poly(star_pts(cx, cy + 1, s * 1.15, s * 0.5), fill=fill, stroke=stroke, lw=lw)
    if kind == 'heart':
        return path(heart_path(cx, cy, s), fill=fill, stroke=stroke, lw=lw)
    if kind == 'diamond':
        return poly([(cx, cy - s * 1.15), (cx + s * 0.9, cy), (cx, cy + s * 1.15), (cx - s * 0.9, cy)], fill=fill,
                    stroke=stroke, lw=lw)
    if kind == 'hexagon':
        return poly(reg_poly(cx, cy, s * 1.05, 6, rot=0), fill=fill, stroke=stroke, lw=lw)
    raise ValueError(kind)


def sym_digit(k):
    return [text(str(k % 10), 0, 14, size=38, bold=True, align='center', fill=INK)]


def sym_digit_from_0(k):
    return [text(str(k - 1), 0, 14, size=38, bold=True, align='center', fill=INK)]


def sym_letter(k):
    return [text('ABCDEFGHIJ'[k - 1], 0, 14, size=36, bold=True, align='center', fill=INK)]


def sym_colour(k):
    fill, letter, kind = COLOURS[k - 1]
    dark = lum(fill) > 0.6
    return [shape_of(kind, 0, -2, 18, fill),
            text(letter, 0, 4 if kind != 'triangle' else 9, size=16, bold=True, align='center',
                 fill=INK if dark else WHITE)]


def sym_shape(k):
    kind = ['circle', 'triangle', 'square', 'star', 'heart'][k - 1]
    return [shape_of(kind, 0, 0, 15, '#4a3a30', stroke=INK, lw=1.5)]


def arrow_pts(dx, dy, s=17):
    # An arrow pointing along (dx, dy): shaft and head as one polygon.
    ang = math.atan2(dy, dx)
    pts = [(-s, -4.5), (2, -4.5), (2, -12), (s, 0), (2, 12), (2, 4.5), (-s, 4.5)]
    c, si = math.cos(ang), math.sin(ang)
    return [(x * c - y * si, x * si + y * c) for x, y in pts]


def sym_arrow(k):
    d = [(0, -1), (1, 0), (0, 1), (-1, 0)][k - 1]
    return [poly(arrow_pts(*d), fill='#3d5a80', stroke=INK, lw=1.5)]


def sym_suit(k):
    glyph, col = [('\u2660', '#222222'), ('\u2665', '#d32f2f'), ('\u2666', '#d32f2f'), ('\u2663', '#222222')][k - 1]
    return [text(glyph, 0, 15, size=42, align='center', fill=col)]


def sym_fruit(k):
    if k == 1:  # apple
        return [circle(0, 2, 15, fill='#e53935', stroke=INK, lw=1.5), polyline([(0, -12), (2, -20)], stroke=INK, lw=2.5),
                ellipse(8, -16, 6, 3, fill='#43a047', stroke=INK, lw=1)]
    if k == 2:  # banana
        return [path('M -17 -6 Q -2 22 18 -12 L 16 -2 Q -2 26 -19 0 Z', fill='#fdd835', stroke=INK, lw=1.5)]
    if k == 3:  # cherries
        return [polyline([(-8, 6), (2, -16), (9, 8)], stroke='#2e7d32', lw=2.2),
                circle(-8, 10, 8, fill='#c62828', stroke=INK, lw=1.5), circle(9, 12, 8, fill='#c62828', stroke=INK, lw=1.5)]
    if k == 4:  # grapes
        out = [polyline([(0, -16), (3, -21)], stroke=INK, lw=2)]
        for x, y in [(-8, -10), (0, -10), (8, -10), (-4, -2), (4, -2), (-4, 6), (4, 6), (0, 14)]:
            out.append(circle(x, y, 5.2, fill='#7b1fa2', stroke=INK, lw=1))
        return out
    if k == 5:  # lemon
        return [ellipse(0, 0, 17, 12, fill='#fff176', stroke=INK, lw=1.5), circle(-17, 0, 3, fill='#fff176', stroke=INK, lw=1),
                circle(17, 0, 3, fill='#fff176', stroke=INK, lw=1)]
    # pear
    return [path('M 0 -16 C 7 -16 6 -4 11 4 C 16 14 8 20 0 20 C -8 20 -16 14 -11 4 C -6 -4 -7 -16 0 -16 Z',
                 fill='#9ccc65', stroke=INK, lw=1.5), polyline([(0, -16), (1, -21)], stroke=INK, lw=2)]


# Ten runes, each a few strokes in a 24 x 30 box centred on the origin.
RUNES = [
    [(0, -13, 0, 13), (0, -13, 8, -5)],
    [(-5, -13, -5, 13), (-5, -13, 6, -3), (6, -3, 6, 13)],
    [(-4, -13, -4, 13), (-4, -6, 6, 0), (6, 0, -4, 6)],
    [(0, -13, 0, 13), (-7, -13, 7, 13)],
    [(-6, -13, -6, 13), (6, -13, 6, 13), (-6, -13, 6, 13)],
    [(-6, -13, -6, 13), (6, -13, 6, 13), (-6, 0, 6, -8)],
    [(0, -13, 0, 13), (-7, -6, 7, 6), (7, -6, -7, 6)],
    [(-6, -13, 6, 13), (6, -13, -6, 13), (-6, -13, 6, -13)],
    [(0, -13, 0, 13), (0, -7, -7, -13), (0, -7, 7, -13)],
    [(-7, -6, 0, -13), (0, -13, 7, -6), (7, -6, 0, 13), (0, 13, -7, -6)],
]


def sym_rune(k):
    out = []
    for x0, y0, x1, y1 in RUNES[k - 1]:
        out += round_line(x0 - 5, y0 - 2, x1 - 5, y1 - 2, 3.6, '#5d2e0f')
    out.append(text(str(k % 10), 16, 22, size=14, bold=True, align='center', fill='#8a5a12'))
    return out


# What a clue calls each dial frame of a set, frame 1 first: the words a
# clue picture records in its class's "clue" param (see check_clues.py).
SYMBOL_NAMES = {
    'SHP': ['circle', 'triangle', 'square', 'star', 'heart'],
    'ARR': ['up', 'right', 'down', 'left'],
    'FRU': ['apple', 'banana', 'cherry', 'grapes', 'lemon', 'pear'],
    'SUIT': ['spade', 'heart', 'diamond', 'club'],
}


def symbol_word(set_name, k):
    """The word for frame k of a dial set as clues write it: the digit, the
    letter, the colour's letter, the brush's letter or the symbol's name;
    None for a set clues do not name (the runes)."""
    if set_name == 'DIG':
        return str(k % 10)
    if set_name == 'DIG0':
        return str(k - 1)
    if set_name == 'LET':
        return 'ABCDEFGHIJ'[k - 1]
    if set_name == 'COL':
        return COLOURS[k - 1][1]
    if set_name == 'BRUSH':
        return BRUSHES[k - 1][1]
    names = SYMBOL_NAMES.get(set_name)
    return names[k - 1] if names else None


# DIG0 counts from 0 (frame k shows k - 1): the digit arrow locks (rooms 64
# and 78), whose back keys stop at their first frame, stop at 0 and so step
# 1 down to 0.
SETS = {
    'DIG': (10, sym_digit), 'DIG0': (10, sym_digit_from_0), 'LET': (10, sym_letter), 'COL': (6, sym_colour),
    'SHP': (5, sym_shape), 'ARR': (4, sym_arrow), 'FRU': (6, sym_fruit), 'SUIT': (4, sym_suit), 'RUNE': (10, sym_rune),
}


# ------------------------------------------------------------------- dials

def dial_window():
    """The dial's face: a cream drum in a dark bezel, with a sheen."""
    x, y = -DW / 2, -DH / 2
    return [
        rect(x - 3, y - 3, DW + 6, DH + 6, r=9, fill='#2d2a2e', hit=False),
        rect(x, y, DW, DH, r=7, fill=lin(0, y, 0, y + DH, (0, '#d9d2c0'), (0.18, '#fffaf0'), (0.82, '#fffaf0'),
                                           (1, '#cfc6b2')), stroke='#1d1b1e', lw=1.5),
        rect(x + 3, y + 3, DW - 6, 6, r=3, fill=alpha('#000000', 0.07), hit=False),
        rect(x + 3, y + DH - 9, DW - 6, 6, r=3, fill=alpha('#000000', 0.07), hit=False),
    ]


def dial_class(set_name):
    frames, sym = SETS[set_name]
    art = [layer(dial_window())]
    for k in range(1, frames + 1):
        art.append(layer(sym(k), frames=k))
    return klass('G_Dial_' + set_name, frames=frames, stops=list(range(1, frames + 1)), art=art,
                 params={'wrap': True})


def cell_class():
    """A canvas cell of the brush lock: the colour with its letter."""
    art = [layer([rect(-CELL / 2, -CELL / 2, CELL, CELL, fill='#fafafa', stroke='#6d6d6d', lw=1)], frames=1)]
    for k, (fill, letter) in enumerate(BRUSHES, start=1):
        ink = INK if lum(fill) > 0.5 else WHITE
        art.append(layer([rect(-CELL / 2, -CELL / 2, CELL, CELL, fill=fill, stroke='#6d6d6d', lw=1),
                          text(letter, 0, 7, size=18, bold=True, align='center', fill=ink, a=0.8)], frames=k))
    return klass('G_Cell_BRUSH', frames=4, stops=[1, 2, 3, 4], art=art, params={'wrap': True})


def brush_class():
    """The brush h1: its tip shows the colour (and letter) it paints."""
    art = [layer([circle(0, 0, 28, fill='#f3e3c3', stroke=INK, lw=2),
                  thick_line(-16, 16, 4, -4, 7, fill='#8d5a2b', stroke=INK, lw=1.2),
                  rect(1, -13, 10, 10, fill='#b0b8c0', stroke=INK, lw=1)])]
    for k, (fill, letter) in enumerate(BRUSHES, start=1):
        ink = INK if lum(fill) > 0.5 else WHITE
        art.append(layer([path('M 6 -12 Q 20 -26 22 -20 Q 20 -8 8 -4 Z', fill=fill, stroke=INK, lw=1.5),
                          circle(-12, -10, 9, fill=fill, stroke=INK, lw=1.5),
                          text(letter, -12, -5, size=12, bold=True, align='center', fill=ink)], frames=k))
    return klass('G_Brush', frames=4, stops=[1, 2, 3, 4], art=art, params={'wrap': True})


def arrow_button(name, direction):
    """A round arrow key, 48 across; direction 'up' turns a dial on, 'down' back."""
    pts = arrow_pts(0, -1 if direction == 'up' else 1, s=13)
    face = '#4caf50' if direction == 'up' else '#ef6c00'
    return klass(name, stops=[1], art=[layer(soft_disc_shadow(0, 0, 24, dy=3) + [
        circle(0, 0, 24, fill=rad(-6, -8, 2, 0, 0, 26, shade(face, 0.35), face), stroke=shade(face, -0.45), lw=2),
        poly(pts, fill=WHITE, stroke=shade(face, -0.5), lw=1.2)])])


def push_button():
    """A press-panel button: 1 up; 2..5 it sinks; 6 held down and lit."""
    up = [circle(0, 0, 26, fill='#5f6b77', stroke='#2c3238', lw=2),
          circle(0, -2, 21, fill=rad(-6, -8, 2, 0, -2, 22, '#ff8a80', '#d32f2f'), stroke='#7f1010', lw=1.5)]
    down = [circle(0, 0, 26, fill='#5f6b77', stroke='#2c3238', lw=2),
            circle(0, 1, 19, fill=rad(-4, -4, 2, 0, 1, 20, '#fff59d', '#fbc02d'), stroke='#8d6e00', lw=1.5),
            circle(0, 1, 7, fill=WHITE, a=0.7, hit=False)]
    return klass('G_PushButton', frames=6, stops=[1, 6], art=[
        layer(up, frames=1),
        layer(up, frames=[2, 5], frm={'scale': 1}, to={'scale': 0.9}),
        layer(down, frames=6)])


# ------------------------------------------------------------ lock bodies

STYLES = {  # face gradient top/bottom, rim, screw
    'steel': ('#cfd8dc', '#8d9ba3', '#455a64'),
    'brass': ('#f6dc8c', '#c9a03e', '#7d5f1c'),
    'dark': ('#6b7580', '#39414a', '#1e2328'),
    'wood': ('#c08552', '#8b5a2b', '#4e2f14'),
    'red': ('#ef9a9a', '#c62828', '#6d1414'),
    'blue': ('#90caf9', '#1e63d6', '#0d2f6b'),
    'green': ('#a5d6a7', '#388e3c', '#1b4d1f'),
}


def plate(w, h, style, r=14, screws=True):
    top, bottom, rim = STYLES[style]
    x, y = -w / 2, -h / 2
    out = soft_shadow(x, y, w, h, r=r, a=0.35, spread=8, dy=5)
    out += [rect(x, y, w, h, r=r, fill=lin(0, y, 0, y + h, top, bottom), stroke=rim, lw=2.5),
            rect(x + 5, y + 4, w - 10, h * 0.3, r=r - 4, fill=alpha(WHITE, 0.18), hit=False)]
    if screws:
        for sx, sy in [(x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 10), (x + w - 10, y + h - 10)]:
            out += [circle(sx, sy, 3.6, fill=shade(top, 0.3), stroke=rim, lw=1),
                    polyline([(sx - 2.2, sy - 2.2), (sx + 2.2, sy + 2.2)], stroke=rim, lw=1.2, hit=False)]
    return out


def grid(n, per_row, w=DW, h=DH, gap=GAP, row_gap=14):
    """Centres of n cells laid out in rows of per_row, the last row centred."""
    rows = [min(per_row, n - i) for i in range(0, n, per_row)]
    total_h = len(rows) * h + (len(rows) - 1) * row_gap
    out = []
    for ri, cnt in enumerate(rows):
        row_w = cnt * w + (cnt - 1) * gap
        for ci in range(cnt):
            out.append((-row_w / 2 + w / 2 + ci * (w + gap), -total_h / 2 + h / 2 + ri * (h + row_gap)))
    return out


def per_row(n):
    return {2: 2, 3: 3, 4: 4, 5: 3, 6: 3, 7: 4, 8: 4, 9: 3}[n]


def mark_tag(x, y, mark):
    """A small tag above a dial: a word, a letter, or a colour chip with its letter."""
    if isinstance(mark, tuple):  # (colour, letter)
        col, letter = mark
        return [circle(x, y, 10, fill=col, stroke=INK, lw=1.5),
                text(letter, x, y + 5, size=12, bold=True, align='center', fill=INK if lum(col) > 0.6 else WHITE)]
    size = 13 if len(mark) <= 2 else 10
    return [rect(x - 24, y - 9, 48, 18, r=5, fill='#fff8e1', stroke=INK, lw=1),
            text(mark, x, y + (5 if len(mark) <= 2 else 4), size=size, bold=True, align='center', fill=INK)]


def dial_body(n, set_name, style='steel', marks=None, caption=None, shackle=False):
    """Plate art and dial placements of a plain lock; returns (art shapes, children, size)."""
    mark_h = 22 if marks else 0
    pts = grid(n, per_row(n), row_gap=14 + mark_h)  # each row's tags sit above it
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    cap_h = 24 if caption else 0
    w = max(xs) - min(xs) + DW + 40
    h = max(ys) - min(ys) + DH + 40 + mark_h + cap_h
    if marks:  # the tags sit above the dials of each row
        pts = [(x, y + mark_h / 2 - cap_h / 2) for x, y in pts]
    else:
        pts = [(x, y - cap_h / 2) for x, y in pts]
    shapes = []
    if shackle:
        top = -h / 2
        shapes += [thick_line(-w * 0.28, top + 6, -w * 0.28, top - 26, 12, fill='#9aa5ad', stroke='#4f5a66', lw=1.5),
                   thick_line(w * 0.28, top + 6, w * 0.28, top - 26, 12, fill='#9aa5ad', stroke='#4f5a66', lw=1.5),
                   path('M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z' % (
                       -w * 0.28 - 6, top - 26, -w * 0.28 - 6, top - 62, w * 0.28 + 6, top - 62, w * 0.28 + 6, top - 26,
                       w * 0.28 - 6, top - 26, w * 0.28 - 6, top - 50, -w * 0.28 + 6, top - 50, -w * 0.28 + 6, top - 26),
                       fill='#9aa5ad', stroke='#4f5a66', lw=1.5)]
    shapes += plate(w, h, style)
    # The recess the dials sit in.
    for (x, y) in pts:
        shapes.append(rect(x - DW / 2 - 5, y - DH / 2 - 5, DW + 10, DH + 10, r=10, fill=alpha('#000000', 0.22),
                           hit=False))
    if marks:
        for (x, y), m in zip(pts, marks):
            shapes += mark_tag(x, y - DH / 2 - 14, m)
    if caption:
        shapes.append(text(caption, 0, h / 2 - 12, size=13, bold=True, align='center', fill=INK))
    children = [place('G_Dial_' + set_name, 'b%d' % (i + 1), x=x, y=y) for i, (x, y) in enumerate(pts)]
    return shapes, children, (w, h)


# Per class: (dials, symbol set, style, extras). Extras: marks over the dials,
# a caption under them, a shackle (padlock look).
PLAIN = {
    'Symbol109_247': (4, 'DIG', 'steel', {}),
    'Symbol171_530': (3, 'DIG', 'steel', {'shackle': True}),
    'Symbol172copy2_549': (4, 'DIG', 'dark', {}),
    'Symbol172copy3_524': (4, 'DIG', 'brass', {}),
    'Symbol172copy_469': (4, 'COL', 'steel', {}),
    'Symbol190_268': (4, 'COL', 'brass', {}),
    'Symbol204_287': (4, 'DIG', 'wood', {}),
    'Symbol215_311': (4, 'SHP', 'steel', {}),
    'Symbol216_314': (3, 'DIG', 'dark', {}),
    'Symbol219_1262': (4, 'COL', 'dark', {}),
    'Symbol21_695': (5, 'DIG', 'steel', {}),
    'Symbol22_720': (4, 'DIG', 'brass', {}),
    'Symbol237_340': (4, 'DIG', 'steel', {}),
    'Symbol238_359': (7, 'DIG', 'dark', {}),
    'Symbol254_371': (4, 'COL', 'dark', {}),
    'Symbol25_825': (3, 'SHP', 'brass', {'shackle': True}),
    'Symbol260_376': (5, 'SHP', 'blue', {}),
    'Symbol261_390': (3, 'SHP', 'red', {}),
    'Symbol277_418': (3, 'DIG', 'brass', {'shackle': True}),
    'Symbol282_442': (4, 'ARR', 'steel', {}),
    'Symbol292_964': (4, 'COL', 'brass', {}),
    'Symbol292copy2_984': (4, 'COL', 'wood', {}),
    'Symbol292copy_969': (4, 'DIG', 'dark', {}),
    'Symbol295_561': (6, 'DIG', 'steel', {}),
    'Symbol310_582': (4, 'DIG', 'green', {}),
    'Symbol328_639': (3, 'FRU', 'wood', {}),
    'Symbol337_656': (4, 'DIG', 'brass', {}),
    'Symbol341_664': (5, 'DIG', 'wood', {}),
    'Symbol343_669': (3, 'SHP', 'steel', {'shackle': True}),
    'Symbol349_681': (3, 'DIG', 'wood', {}),
    'Symbol35_811': (4, 'ARR', 'wood', {}),
    'Symbol360_723': (4, 'DIG', 'steel', {}),
    'Symbol361_733': (3, 'COL', 'steel', {'shackle': True}),
    'Symbol381_807': (3, 'SHP', 'green', {}),
    'Symbol385_821': (3, 'DIG', 'dark', {'marks': ['\u25b3', '\u25a1', '\u25cb']}),
    'Symbol386_830': (6, 'COL', 'brass', {'marks': ['1', '2', '3', '4', '5', '6']}),
    'Symbol394_860': (2, 'DIG', 'steel', {'marks': ['apple', 'pear']}),
    'Symbol397_881': (8, 'DIG', 'steel', {}),
    'Symbol3copy12_622': (3, 'COL', 'dark', {}),
    'Symbol402_914': (5, 'DIG', 'steel', {'marks': [('#e53935', 'R'), ('#fdd835', 'Y'), ('#1e88e5', 'B'),
                                                      ('#43a047', 'G'), ('#8e24aa', 'P')]}),
    'Symbol403_916': (4, 'DIG', 'dark', {}),
    'Symbol40_218': (5, 'DIG', 'wood', {'marks': ['candle', 'book', 'cup', 'clock', 'cat']}),
    'Symbol415_998': (4, 'DIG', 'brass', {}),
    'Symbol419_1031': (4, 'COL', 'steel', {}),
    'Symbol419copy_491': (4, 'DIG', 'wood', {'marks': ['A', 'B', 'C', 'D']}),
    'Symbol421_1049': (6, 'DIG', 'dark', {}),
    'Symbol426_1070': (4, 'SUIT', 'green', {}),
    'Symbol432_1101': (4, 'DIG', 'red', {}),
    'Symbol434_1103': (4, 'DIG', 'wood', {}),
    'Symbol447_1266': (4, 'DIG', 'steel', {'marks': [('#e53935', 'R'), ('#1e88e5', 'B'), ('#fdd835', 'Y'),
                                                      ('#43a047', 'G')]}),
    'Symbol452_1304': (4, 'DIG', 'steel', {}),
    'Symbol460_1351': (3, 'LET', 'blue', {}),
    'Symbol461_1282': (6, 'DIG', 'brass', {'caption': 'east \u2192 west'}),
    'Symbol66_331': (3, 'FRU', 'blue', {}),
    'Symbol73_198': (5, 'DIG', 'steel', {}),
    'Symbol8copy7_847': (4, 'DIG', 'dark', {}),
    'Symbol9_537': (4, 'DIG', 'brass', {'caption': 'the time now: hh mm'}),
    'Symbol172_754': (4, 'RUNE', 'brass', {'caption': 'rune \u2192 digit'}),
    # On the front of a drawer or box (G_Box): the holder plays open.
    'Tween113_601': (5, 'DIG', 'wood', {}),
    'Tween114_684': (5, 'DIG', 'wood', {}),
}


def plain_lock(name, n, set_name, style, extras):
    shapes, children, _ = dial_body(n, set_name, style, **extras)
    if 'lock_gate' in lock_row(name):
        children.append(place(asleep_name(name), 'asleep'))
    return klass(name, stops=[1], art=[layer(shapes)], children=children)


def asleep_name(lock_name):
    return 'G_Asleep_' + lock_name


def asleep_cover(lock):
    """What a lock that waits for an earlier step of its room shows until
    then: smoked glass over each dial, each with a small OFF sign of its own
    (one sign across the dials' middle would hide the middle dial of three,
    and the lock would seem to have one dial fewer). The lock hides its
    child 'asleep' once the step is done (and answers a tap on a dial before
    that with the refused flash), so a player sees the keypad wake. Nothing
    of it takes a finger: taps reach the dials."""
    dials = [(c.get('x', 0), c.get('y', 0)) for c in lock['children'] if c['name'].startswith('b')]
    shapes = []
    for x, y in dials:
        shapes += [rect(x - DW / 2 - 3, y - DH / 2 - 3, DW + 6, DH + 6, r=8, fill=alpha('#0b0e12', 0.8), hit=False),
                   rect(x - DW / 2 + 2, y - DH / 2 + 1, DW - 4, DH * 0.35, r=6, fill=alpha(WHITE, 0.08), hit=False),
                   rect(x - 19, y - 9, 38, 18, r=9, fill='#1b1f24', stroke='#e53935', lw=1.5, hit=False),
                   text('OFF', x, y + 4.5, size=12, bold=True, align='center', fill='#ff6b5e', hit=False)]
    return klass(asleep_name(lock['name']), stops=[1], art=[layer(shapes)])


def nine_dial_safe():
    """Symbol10copy9_1073: nine dials in a safe panel; frame 2 lights its lamp (and unlocks the door)."""
    shapes, children, (w, h) = dial_body(9, 'DIG', 'dark', caption=' ')  # the caption row holds the lamp
    lamp = lambda col: [rect(-22, h / 2 - 24, 44, 16, r=8, fill='#1b1f24', hit=False),
                        circle(0, h / 2 - 16, 6, fill=col, stroke='#111111', lw=1.5)]
    return klass('Symbol10copy9_1073', frames=2, stops=[1, 2],
                 art=[layer(shapes), layer(lamp('#7a1c1c'), frames=1), layer(lamp('#69f0ae'), frames=2)],
                 children=children)


def arrow_keys(arrows):
    """[(dial, forward)] of a row's "lock_arrows" words, arrow a1 first."""
    return [(int(w[:-1]), w[-1] == '+') for w in arrows.split()]


def arrow_lock(name, n, set_name, style, arrows, captions=None):
    """V2: dials turned only by the arrow keys a1..aK (forward above, back
    below), placed from the row's own arrow list."""
    keys = arrow_keys(arrows)
    if n > 4:
        return banded_arrow_lock(name, n, set_name, style, keys, captions)
    backs = any(not fwd for _, fwd in keys)
    pts = grid(n, 4)
    w = max(p[0] for p in pts) - min(p[0] for p in pts) + DW + 40
    rows = sorted(set(p[1] for p in pts))
    h = rows[-1] - rows[0] + DH + 40 + 56 + (56 if backs else 0)
    shift = -h / 2 + 20 + 56 + DH / 2 - rows[0]
    pts = [(x, y + shift) for x, y in pts]
    shapes = plate(w, h, style)
    for (x, y) in pts:
        shapes.append(rect(x - DW / 2 - 5, y - DH / 2 - 5, DW + 10, DH + 10, r=10, fill=alpha('#000000', 0.22), hit=False))
    children = [place('G_Dial_' + set_name, 'b%d' % (i + 1), x=x, y=y) for i, (x, y) in enumerate(pts)]
    for k, (dial, fwd) in enumerate(keys, start=1):
        x, y = pts[dial - 1]
        children.append(place('G_LockArrowUp' if fwd else 'G_LockArrowDown', 'a%d' % k, x=x,
                              y=y - DH / 2 - 30 if fwd else y + DH / 2 + 30))
    return klass(name, stops=[1], art=[layer(shapes)], children=children)


def banded_arrow_lock(name, n, set_name, style, keys, captions):
    """Six dials in two rows of three, each row on a band of its own that
    holds its keys: a caption, the forward keys over the dials and, for the
    dials that also turn back, the back keys under them. The bands keep the
    second row's forward keys from reading as the first row's back keys."""
    per = 3
    rows = [list(range(i, min(n, i + per))) for i in range(0, n, per)]
    backs = {dial for dial, fwd in keys if not fwd}
    key = 48
    cap_h = 20 if captions else 0
    pad, gap, band_gap, margin = 6, 4, 12, 14
    layout, y = [], 0
    for r, idx in enumerate(rows):
        top = y
        y += pad + cap_h
        up_y = y + key / 2
        y += key + gap
        dial_y = y + DH / 2
        y += DH
        down_y = None
        if any(i + 1 in backs for i in idx):
            y += gap
            down_y = y + key / 2
            y += key
        y += pad
        layout.append((idx, top, y, up_y, dial_y, down_y))
        y += band_gap
    inner_h = y - band_gap
    row_w = per * DW + (per - 1) * GAP
    w = row_w + 2 * margin + 6
    h = inner_h + 2 * margin
    off = -h / 2 + margin
    shapes = plate(w, h, style)
    children, at = [], {}
    for r, (idx, top, bottom, up_y, dial_y, down_y) in enumerate(layout):
        shapes.append(rect(-row_w / 2 - 8, top + off, row_w + 16, bottom - top, r=12, fill=alpha('#000000', 0.16),
                           stroke=alpha('#000000', 0.35), lw=1.5, hit=False))
        if captions:
            shapes.append(text(captions[r], 0, top + off + pad + 14, size=15, bold=True, align='center',
                               fill=shade(STYLES[style][0], -0.7), hit=False))
        for c, i in enumerate(idx):
            x = -row_w / 2 + DW / 2 + c * (DW + GAP)
            shapes.append(rect(x - DW / 2 - 5, dial_y + off - DH / 2 - 5, DW + 10, DH + 10, r=10,
                               fill=alpha('#000000', 0.22), hit=False))
            children.append(place('G_Dial_' + set_name, 'b%d' % (i + 1), x=x, y=dial_y + off))
            at[i + 1] = (x, up_y + off, None if down_y is None else down_y + off)
    for k, (dial, fwd) in enumerate(keys, start=1):
        x, up, down = at[dial]
        children.append(place('G_LockArrowUp' if fwd else 'G_LockArrowDown', 'a%d' % k, x=x, y=up if fwd else down))
    return klass(name, stops=[1], art=[layer(shapes)], children=children)


def brush_lock():
    """V3 Symbol278_427: a 4 x 5 canvas of cells b1..b20 (row by row) and the brush h1."""
    cols, rows = 5, 4
    gw, gh = cols * CELL, rows * CELL
    w, h = gw + 40, gh + 40 + 70
    gy = -h / 2 + 20
    shapes = plate(w, h, 'wood', r=10)
    shapes += [rect(-gw / 2 - 4, gy - 4, gw + 8, gh + 8, fill='#5d4037', hit=False)]
    children = []
    for r in range(rows):
        for c in range(cols):
            children.append(place('G_Cell_BRUSH', 'b%d' % (r * cols + c + 1), x=-gw / 2 + CELL / 2 + c * CELL,
                                  y=gy + CELL / 2 + r * CELL))
    py = gy + gh + 40
    # A paper label pinned to the board, not a row of keys: it says, in
    # flat printed swatches, which colours the brush paints in turn.
    lx, lw_ = -24, 150  # inside the board's rim (the board is 270 wide)
    shapes += [rect(lx + 2, py - 27, lw_, 54, r=2, fill=alpha('#000000', 0.25), hit=False),
               rect(lx, py - 29, lw_, 54, r=2, fill='#f7f0dc', hit=False),
               circle(lx + lw_ / 2, py - 24, 2.5, fill='#8a6a3a', hit=False),
               text('Tap the brush to change:', lx + lw_ / 2, py - 10, size=10, align='center', fill=INK,
                    hit=False)]
    for i, (fill, letter) in enumerate(BRUSHES):
        sx = lx + 11 + i * 36
        shapes += [rect(sx, py - 3, 20, 20, fill=fill, hit=False),
                   rect(sx, py - 3, 20, 20, stroke=alpha(INK, 0.5), lw=0.8, hit=False),
                   text(letter, sx + 10, py + 12, size=13, bold=True, align='center',
                        fill=INK if lum(fill) > 0.5 else WHITE, hit=False)]
        if i < len(BRUSHES) - 1:
            shapes.append(text('\u2192', sx + 28, py + 12, size=13, align='center', fill=INK, hit=False))
    children.append(place('G_Brush', 'h1', x=-w / 2 + 50, y=py))
    return klass('Symbol278_427', stops=[1], art=[layer(shapes)], children=children)


def check_lock():
    """V4 Symbol197_501: 1 a closed cover with its handle m1; 2 four dials and the check button btn1."""
    shapes, children, (w, h) = dial_body(4, 'DIG', 'steel')
    h2 = h + 60
    body = plate(w, h2, 'steel')
    children = [dict(c, y=n(c.get('y', 0) - 30), frames=2) for c in children]
    children.append(place('G_LockCheck', 'btn1', x=0, y=h2 / 2 - 36, frames=2))
    for c in children[:-1]:
        body.append(rect(c.get('x', 0) - DW / 2 - 5, c.get('y', 0) - DH / 2 - 5, DW + 10, DH + 10, r=10, fill=alpha('#000000', 0.22),
                         hit=False))
    cover = plate(w, h2, 'dark') + [
        rect(-w / 2 + 16, -h2 / 2 + 16, w - 32, h2 - 32, r=10, fill=None, stroke=alpha(WHITE, 0.25), lw=2, hit=False),
        text('code', 0, -20, size=18, bold=True, align='center', fill=alpha(WHITE, 0.7))]
    children.append(place('G_LockCover', 'm1', x=0, y=16, frames=1))
    return klass('Symbol197_501', frames=2, stops=[1, 2], art=[layer(cover, frames=1), layer(body, frames=2)],
                 children=children)


def check_button():
    return klass('G_LockCheck', stops=[1], art=[layer(soft_shadow(-40, -22, 80, 44, r=22, dy=3) + [
        rect(-40, -22, 80, 44, r=22, fill=lin(0, -22, 0, 22, '#81c784', '#2e7d32'), stroke='#1b5e20', lw=2),
        polyline([(-14, 0), (-4, 10), (14, -10)], stroke=WHITE, lw=5)])])


def cover_handle():
    return klass('G_LockCover', stops=[1], art=[layer(soft_shadow(-40, -24, 80, 48, r=12, dy=3) + [
        rect(-40, -24, 80, 48, r=12, fill=lin(0, -24, 0, 24, '#eceff1', '#90a4ae'), stroke='#37474f', lw=2),
        rect(-24, -6, 48, 12, r=6, fill='#546e7a', stroke='#263238', lw=1.5),
        text('OPEN', 0, 20, size=9, bold=True, align='center', fill='#263238')])])


def press_panel():
    """V5 Symbol325_627: four push buttons b1..b4 in a row."""
    pts = grid(4, 4, w=52, h=52, gap=12)
    w, h = 4 * 52 + 3 * 12 + 36, 52 + 36
    children = [place('G_PushButton', 'b%d' % (i + 1), x=x, y=y) for i, (x, y) in enumerate(pts)]
    return klass('Symbol325_627', stops=[1], art=[layer(plate(w, h, 'steel', r=16))], children=children)


def lock_box(name, n, frames, stop, style):
    """A lockbox or chest with its own opening: 1 shut with the dials on its door; 2..stop-1 the door
    swings open about its left hinge; stop: open, the inside left clear so what lies behind shows."""
    shapes, children, (w, h) = dial_body(n, 'DIG', style)
    children = [dict(c, frames=1) for c in children]
    top, bottom, rim = STYLES[style]
    x, y = -w / 2, -h / 2
    t = 14  # the frame's sides
    frame_sides = [rect(x, y, w, t, fill=bottom, stroke=rim, lw=2), rect(x, y + h - t, w, t, fill=bottom, stroke=rim, lw=2),
                   rect(x, y, t, h, fill=bottom, stroke=rim, lw=2), rect(x + w - t, y, t, h, fill=bottom, stroke=rim, lw=2)]
    door = [rect(0, y, w, h, r=10, fill=lin(0, y, 0, y + h, top, bottom), stroke=rim, lw=2.5),
            circle(w - 24, 0, 9, fill=shade(top, 0.3), stroke=rim, lw=2)]
    # The closed box: a case with depth and hinges behind the dial door.
    case = [rect(x + 6, y + 6, w, h, r=10, fill=shade(rim, -0.2), hit=False)]
    hinges = [rect(x - 5, y + h * f - 10, 10, 20, r=3, fill=shade(top, 0.2), stroke=rim, lw=1.5) for f in (0.25, 0.75)]
    handle = [rect(x + w - 12, -14, 8, 28, r=4, fill=shade(top, 0.35), stroke=rim, lw=1.5)]
    art = [layer(case + shapes + hinges + handle, frames=1),
           layer(frame_sides, frames=[2, frames]),
           layer(door, frames=[2, stop - 1], frm={'x': x, 'scaleX': 0.95}, to={'x': x - 6, 'scaleX': 0.15}),
           layer(door, frames=[stop, frames], frm={'x': x - 8, 'scaleX': 0.12})]
    return klass(name, frames=frames, stops=[1, stop], art=art, children=children)


# What each lock does: its row, read by the game from the class's params (the
# dials are the class's children b1..bN). A lock not listed opens the door
# and counts every click. How a lock class is worked (its dials, arrows,
# brush, its own opening) is kept here with its art; what solving it does in
# the one room that places it (the flag it sets or waits for, whether it
# opens the door) is declared by that room, in its 'locks' entry.
GATES = {'Symbol172copy2_549': 'root.solve1'}  # rooms 53, 54, 60 and 99
SIX_ARROWS = '1+ 2+ 3+ 4+ 5+ 6+ 4- 5- 6-'
# Room 64's lock steps every dial both ways (a10..a12 turn the cellar row back).
SIX_ARROWS_BOTH_WAYS = SIX_ARROWS + ' 1- 2- 3-'
ROWS = {
    'Symbol10copy9_1073': {'lock': 'flag_host_frame1', 'lock_flag': 'solve1', 'lock_startup': 'door_frame_2'},
    'Symbol158_459': {'lock': 'own_animation', 'lock_startup': 'dial1_at_2', 'lock_frames': '2 9 10'},
    'Symbol197_501': {'lock_input': 'check'},
    'Symbol278_427': {'lock': 'door', 'lock_input': 'brush'},
    'Symbol325_627': {'lock': 'parent_plays', 'lock_input': 'press_panel'},
    'Symbol363_738': {'lock': 'door', 'lock_input': 'arrows', 'lock_arrows': SIX_ARROWS_BOTH_WAYS},
    'Symbol363_936': {'lock': 'door', 'lock_input': 'arrows', 'lock_arrows': SIX_ARROWS},
    'Symbol373_757': {'lock': 'flag_host_frame1', 'lock_flag': 'solve2', 'lock_input': 'arrows',
                      'lock_arrows': '1+ 2+ 3+ 4+'},
    'Symbol7copy6_541': {'lock': 'own_animation', 'lock_frames': '2 11 12'},
    # Shown again once solved (the flag is all they remember), these two send
    # their holder straight to its open frame.
    'Tween113_601': {'lock': 'parent_plays', 'lock_flag': 'solve2', 'lock_startup': 'end_if_flag',
                     'lock_start_flag': 'solve2'},
    'Tween114_684': {'lock': 'parent_plays', 'lock_startup': 'end_if_flag', 'lock_start_flag': 'solve1'},
}

# The keys of a row that a room may declare for a lock class it alone places.
ROOM_KEYS = ('lock', 'lock_flag', 'lock_gate')
_room_rows = None


def room_rows():
    """{lock class: row} from the rooms' 'locks' entries; a class may be
    declared by one room only, and only with ROOM_KEYS."""
    global _room_rows
    if _room_rows is None:
        import room_contents  # the rooms place the locks, so they are read late
        _room_rows = {}
        where = {}
        for level in range(1, 101):
            for name, row in sorted(room_contents.contents(level, {}, 0).get('locks', {}).items()):
                if name in where:
                    raise SystemExit('locks: rooms %d and %d both declare the row of %s; a row shared by rooms '
                                     'belongs in locks.py' % (where[name], level, name))
                bad = sorted(set(row) - set(ROOM_KEYS))
                if bad:
                    raise SystemExit('locks: room %d declares %s for %s; a room may give only %s'
                                     % (level, ', '.join(bad), name, ', '.join(ROOM_KEYS)))
                where[name] = level
                _room_rows[name] = dict(row)
    return _room_rows


def lock_row(name):
    row = {'lock': 'door'}
    row.update(ROWS.get(name, {}))
    if name in GATES:
        row['lock_gate'] = GATES[name]
    row.update(room_rows().get(name, {}))
    return row


# The arrow locks: dials, finish and the captions of their rows.
ARROW_LOCKS = {'Symbol363_738': (6, 'steel', ('CELLAR No.', 'VINTAGE')), 'Symbol363_936': (6, 'wood', None),
               'Symbol373_757': (4, 'brass', None)}

# The dial symbols of the locks that are not in PLAIN.
OTHER_SETS = {'Symbol10copy9_1073': 'DIG', 'Symbol158_459': 'DIG', 'Symbol7copy6_541': 'DIG', 'Symbol363_738': 'DIG0',
              'Symbol363_936': 'DIG0', 'Symbol373_757': 'ARR', 'Symbol278_427': 'BRUSH', 'Symbol197_501': 'DIG'}


def dial_set(name):
    """The symbol set ('DIG', 'COL', ...) of a lock class's dials, or None."""
    if name in PLAIN:
        return PLAIN[name][1]
    return OTHER_SETS.get(name)


def classes():
    out = [dial_class(s) for s in SETS] + [cell_class(), brush_class(), push_button(), check_button(), cover_handle(),
                                           arrow_button('G_LockArrowUp', 'up'), arrow_button('G_LockArrowDown', 'down')]
    for name, (n, s, style, extras) in PLAIN.items():
        out.append(plain_lock(name, n, s, style, extras))
        if 'lock_gate' in lock_row(name):
            out.append(asleep_cover(out[-1]))
    out.append(nine_dial_safe())
    out.append(lock_box('Symbol158_459', 5, 10, 10, 'steel'))
    out.append(lock_box('Symbol7copy6_541', 8, 12, 12, 'wood'))
    for name in ('Symbol363_738', 'Symbol363_936', 'Symbol373_757'):
        out.append(arrow_lock(name, ARROW_LOCKS[name][0], dial_set(name), ARROW_LOCKS[name][1], ROWS[name]['lock_arrows'],
                              captions=ARROW_LOCKS[name][2]))
    out.append(brush_lock())
    out.append(check_lock())
    out.append(press_panel())
    for c in out:
        if c['name'] in PLAIN or c['name'] in ROWS or c['name'] in room_rows():
            c['params'] = dict(c.get('params', {}), **lock_row(c['name']))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    lib = os.path.join(out, 'library')
    os.makedirs(lib, exist_ok=True)
    write_json(os.path.join(lib, 'locks.json'), {'classes': classes()})
    print('wrote', os.path.join(lib, 'locks.json'))


if __name__ == '__main__':
    main()
