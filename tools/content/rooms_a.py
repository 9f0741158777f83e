"""Rooms 1 to 33: what stands in each room beyond its walls, door and bar
(see room_contents.py). Each level_N(pal, dx) returns {'children': [...],
'data': {...}}; room_class() registers a room-specific class (a clue card,
a zoom panel) for this module's library file."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
from lkart import ellipse, polyline, soft_shadow, thick_line  # noqa: E402,F401
import ui  # noqa: E402

ROOM_CLASSES = []


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


def level_1(pal, dx):
    # Key and hammer: the key on the rug opens the desk drawer, the hammer
    # inside breaks the glass over the door-release button.
    return {'children': [
        place('Symbol42_86', 'p2', x=352, y=428, scale=0.85),
        place('Symbol23_85', 'board1', x=352, y=450),
        place('Symbol223_980', 'board2', x=262, y=330),
        place('Symbol18_94', 'p1', x=236, y=596),
    ], 'data': {}}


def level_3(pal, dx):
    # Wall safe: zoom the small safe and turn the safe key in its lock.
    face = '#8d97a6'
    art = [
        rect(-52, -36, 104, 72, r=6, fill=lin(0, -36, 0, 36, shade(face, 0.15), shade(face, -0.15)),
             stroke=shade(face, -0.5), lw=2, hit=False),
        [circle(x, y, 3, fill=shade(face, -0.35), hit=False) for x in (-44, 44) for y in (-28, 28)],
        rect(26, -8, 16, 16, r=3, fill=shade(face, -0.3), hit=False),
    ]
    panel = room_class(ui.zoom_panel('G_Panel_003', 120, 90, '#6f7a89', art=art, title='SAFE',
                                     children=[place('Symbol129_493', 'board1', x=-10, y=4, scale=0.5)]))
    return {'children': [
        place(panel, 'solve1', x=372, y=330),
        place('Symbol69_206', 'p3', x=120, y=600),
    ], 'data': {}}


INK = '#2b2320'


def hint(name, closed, clue):
    return room_class(ui.hint_card(name, closed, clue))


def backdrop(name, shapes):
    """Static room art carrying part of a clue (no clicks)."""
    return room_class(klass(name, stops=[1], static=True, art=[layer(shapes)]))


def table(cx, top, w, col='#8a5a36'):
    """A small side table standing on the floor line; its top at y=top."""
    legs = [rect(cx - w / 2 + 8, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False),
            rect(cx + w / 2 - 16, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False)]
    return soft_shadow(cx - w / 2, top, w, 12, r=3, a=0.25) + legs + [
        rect(cx - w / 2, top, w, 12, r=3, fill=lin(0, top, 0, top + 12, shade(col, 0.2), shade(col, -0.15)),
             stroke=shade(col, -0.5), lw=1.5, hit=False)]


def lamp(x, y, n, lit, r=16):
    """A lamp drawing for clue cards: lit lamps glow, dark ones are grey."""
    face = '#ffd84a' if lit else '#9a9488'
    out = []
    if lit:
        out.append(circle(x, y, r + 7, fill=alpha('#ffe27a', 0.45), hit=False))
    out += [circle(x, y, r, fill=face, stroke=shade(face, -0.5), lw=1.5, hit=False),
            text(str(n), x, y + 6, size=16, bold=True, align='center', fill='#5a3a08', hit=False)]
    return out


# ------------------------------------------------------------------ 4

def level_4(pal, dx):
    # Four lamps: the folded note gives the order in which to light them.
    w, h = 220, 130
    clue = ui.note_open([], w=w, h=h)
    clue.append(text('Light them in turn', 0, -h / 2 + 28, size=16, bold=True, align='center', fill=INK,
                     hit=False))
    order = (3, 1, 4, 2)
    for i, n in enumerate(order):
        x = -81 + 54 * i
        clue += lamp(x, 4, n, True)
        if i < 3:
            clue.append(poly([(x + 22, -1), (x + 31, 4), (x + 22, 9)], fill=INK, hit=False))
    clue.append(text('3 \u2192 1 \u2192 4 \u2192 2', 0, h / 2 - 16, size=24, bold=True, align='center', fill='#b0402a',
                     hit=False))
    note = hint('G_Hint_004', ui.note_closed(56, 42), clue)
    return {'children': [
        place('Symbol211_317', 'seq1', x=335, y=390),
        place(note, 'hint1', x=330, y=570),
    ], 'data': {'seq1': {'ans_arr': ['', 3, 1, 4, 2], 'leng': 4}}}


# ------------------------------------------------------------------ 6

def level_6(pal, dx):
    # Tidy up: the four scraps go into the bin; its lid pulls the cabinet's
    # chain off, and the key on the windowsill opens the cabinet.
    return {'children': [
        place('Symbol45_222', 'board1', x=120, y=350),
        place('Symbol85_226', 'p4', x=380, y=160),
        place('Symbol76_229', 'litter', x=150, y=575),
    ], 'data': {}}


# ------------------------------------------------------------------ 26

def level_26(pal, dx):
    return {'children': [
        place('Symbol289_467', 'p23', x=130, y=489),
        place('Symbol3copy21_643', 'chest', x=130, y=440),
    ], 'data': {}}


# ------------------------------------------------------------------ 30

def level_30(pal, dx):
    return {'children': [
        place('Symbol240_500', 'p30', x=130, y=560),
        place('Symbol51_233', 'books', x=130, y=560),
        place('Symbol187_565', 'board1', x=200, y=420),
    ], 'data': {}}


ROOMS = {1: level_1, 3: level_3, 4: level_4, 6: level_6, 26: level_26, 30: level_30}
