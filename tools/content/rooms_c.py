"""Rooms 67 to 100: what stands in each room beyond its walls, door and bar
(see room_contents.py and rooms_a.py for the form)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
from lkart import ellipse, polyline, soft_shadow, thick_line  # noqa: E402,F401
import ui  # noqa: E402,F401

ROOM_CLASSES = []
INK = '#2b2320'


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


def hint(name, closed, clue, scale=None):
    """A clue card hintN. With `scale`, the clue is drawn large (as the zoom
    view shows it) and hung on frame 2 at that scale, so the open card keeps
    the closed card's place in the room."""
    if scale is None:
        return room_class(ui.hint_card(name, closed, clue))
    big = room_class(klass(name + '_Clue', stops=[1], static=True, art=[layer(clue)]))
    return room_class(klass(name, frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                            children=[place(big, frames=[2, 2], scale=scale)]))


def card(lines, w=150, h=110, paper='#fff6dc', size=18):
    return ui.note_open(lines, w=w, h=h, paper=paper, size=size)


def table(cx, top, w, col='#8a5a36'):
    """A small side table standing on the floor line; its top at y=top."""
    legs = [rect(cx - w / 2 + 8, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False),
            rect(cx + w / 2 - 16, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False)]
    return soft_shadow(cx - w / 2, top, w, 12, r=3, a=0.25) + legs + [
        rect(cx - w / 2, top, w, 12, r=3, fill=lin(0, top, 0, top + 12, shade(col, 0.2), shade(col, -0.15)),
             stroke=shade(col, -0.5), lw=1.5, hit=False)]


def backdrop(name, shapes):
    """Static room art carrying part of a clue (no clicks)."""
    return room_class(klass(name, stops=[1], static=True, art=[layer(shapes)]))


# ------------------------------------------------------------------ 88

def phone_closed():
    return soft_shadow(-20, -32, 40, 64, r=6, a=0.3, spread=4, dy=2) + [
        rect(-20, -32, 40, 64, r=6, fill=lin(0, -32, 0, 32, '#4a4f5a', '#23262c'), stroke='#15171b', lw=1.5),
        rect(-16, -25, 32, 46, r=2, fill=lin(0, -25, 0, 21, '#5aa9e6', '#2d6fb0'), hit=False),
        circle(0, 26, 3, fill='#8a8f99', hit=False),
        [circle(-9 + 9 * (i % 3), -12 + 10 * (i // 3), 2, fill='#ffffff', hit=False) for i in range(9)],
    ]


def phone_open():
    w, h = 150, 240
    pts = {k: (-40 + 40 * ((k - 1) % 3), -30 + 40 * ((k - 1) // 3)) for k in range(1, 10)}
    path = [pts[k] for k in (7, 4, 1, 2, 5, 8, 9, 6)]
    shapes = soft_shadow(-w / 2, -h / 2, w, h, r=14, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=14, fill=lin(0, -h / 2, 0, h / 2, '#4a4f5a', '#1f2227'), stroke='#111', lw=2),
        rect(-w / 2 + 8, -h / 2 + 22, w - 16, h - 46, r=4, fill=lin(0, -h / 2, 0, h / 2, '#3b82c4', '#1b3f73'),
             hit=False),
        text('Draw to unlock', 0, -h / 2 + 46, size=14, bold=True, align='center', fill='#ffffff', hit=False),
        polyline(path, stroke='#ffd34d', lw=7, hit=False),
    ]
    for k, (x, y) in pts.items():
        shapes.append(circle(x, y, 9, fill='#ffffff', stroke='#1b3f73', lw=2, hit=False))
    sx, sy = pts[7]
    shapes.append(circle(sx, sy, 13, stroke='#6fe07a', lw=4, hit=False))
    shapes.append(text('START', sx, sy + 30, size=14, bold=True, align='center', fill='#6fe07a', hit=False))
    ex, ey = pts[6]
    shapes.append(circle(ex, ey, 9, fill='#ffd34d', stroke='#b07d00', lw=2, hit=False))
    shapes.append(text('END', ex + 28, ey + 5, size=13, bold=True, align='center', fill='#ffd34d', hit=False))
    shapes.append(circle(0, h / 2 - 12, 6, fill='#8a8f99', hit=False))
    return shapes


def level_88(pal, dx):
    # Snake pattern: the phone's unlock pattern, drawn on the keypad.
    phone = hint('G_Hint_088', phone_closed(), phone_open(), scale=0.3)
    stand = backdrop('G_Art_088', table(75, 432, 110))
    return {'children': [
        place('Symbol39copy_844', 'seq1', x=160, y=250),
        place(stand),
        place(phone, 'hint1', x=70, y=432 - 34),
    ], 'data': {'seq1': {'ans_arr': ['', 7, 4, 1, 2, 5, 8, 9, 6], 'leng': 8}}}




# ------------------------------------------------------------------ 70

def clock_face(r, hour, minute, face='#fffaf0', rim='#6b4a2f'):
    import math
    out = [circle(0, 0, r + 6, fill=lin(0, -r, 0, r, shade(rim, 0.2), shade(rim, -0.2)), stroke=shade(rim, -0.5), lw=2),
           circle(0, 0, r, fill=face, stroke=shade(rim, -0.3), lw=1.5)]
    for k in range(1, 13):
        a = math.radians(k * 30 - 90)
        out.append(text(str(k), math.cos(a) * r * 0.78, math.sin(a) * r * 0.78 + r * 0.09, size=r * 0.26, bold=True,
                        align='center', fill=INK, hit=False))
    ha = math.radians((hour % 12 + minute / 60) * 30 - 90)
    ma = math.radians(minute * 6 - 90)
    out.append(thick_line(0, 0, math.cos(ha) * r * 0.5, math.sin(ha) * r * 0.5, r * 0.09, fill=INK, hit=False))
    out.append(thick_line(0, 0, math.cos(ma) * r * 0.75, math.sin(ma) * r * 0.75, r * 0.06, fill=INK, hit=False))
    out.append(circle(0, 0, r * 0.07, fill='#c0392b', hit=False))
    return out


def level_70(pal, dx):
    # Mirror clock: the clock on the wall behind you shows in the mirror; its
    # mirror image seems to read 7:55, the clock itself says 4:05.
    clock = room_class(klass('G_Clock_070', stops=[1], static=True, art=[layer(clock_face(34, 4, 5))]))
    gold = '#c9a04a'
    mirror = room_class(klass('G_Mirror_070', stops=[1], static=True, art=[layer(
        soft_shadow(-70, -90, 140, 180, r=60, a=0.3) + [
            ellipse(0, 0, 70, 90, fill=lin(0, -90, 0, 90, shade(gold, 0.25), shade(gold, -0.25)),
                    stroke=shade(gold, -0.5), lw=2),
            ellipse(0, 0, 60, 80, fill=lin(-60, -80, 60, 80, '#dfe9ee', '#a9bcc6', '#cfdde4'), hit=False),
            poly([(-40, -50), (-20, -68), (10, -60), (-30, -30)], fill=alpha('#ffffff', 0.35), hit=False),
        ])], children=[place(clock, x=0, y=4, scaleX=-1, scaleY=1)]))
    return {'children': [
        place(mirror, x=150, y=250),
        place('Symbol9_537', 'lock1', x=150, y=420),
    ], 'data': {'lock1': {'frame_arr': ['', 10, 4, 10, 5]}}}


# ------------------------------------------------------------------ 74

def house(x, w, h, col, windows):
    out = [rect(x, -h, w, h, fill=lin(0, -h, 0, 0, shade(col, 0.15), shade(col, -0.12)), stroke=shade(col, -0.5), lw=2),
           poly([(x - 8, -h), (x + w / 2, -h - w * 0.55), (x + w + 8, -h)], fill=shade(col, -0.35),
                stroke=shade(col, -0.6), lw=2)]
    cols = 2 if windows <= 4 else 3
    rows = (windows + cols - 1) // cols
    ww = 20
    gap = (w - cols * ww) / (cols + 1)
    for i in range(windows):
        r, c = i // cols, i % cols
        wx = x + gap + c * (ww + gap)
        wy = -h + 14 + r * 34
        out.append(rect(wx, wy, ww, 24, fill='#fff3a8', stroke=INK, lw=2, hit=False))
        out.append(rect(wx + ww / 2 - 1, wy, 2, 24, fill=INK, hit=False))
    return out


def level_74(pal, dx):
    # Windows: count the windows of the red, blue, yellow and green houses.
    cols = [('#d9473c', 3), ('#3d7fd6', 7), ('#f0c43a', 2), ('#49a85a', 5)]
    big = [rect(-210, -140, 420, 280, r=6, fill=lin(0, -140, 0, 140, '#bfe3f5', '#eaf6fb'), stroke='#6b4a2f', lw=10),
           rect(-205, 80, 410, 55, fill='#7cc36a', hit=False)]
    for i, (c, nwin) in enumerate(cols):
        h = 80 + 34 * ((nwin + (2 if nwin <= 4 else 3) - 1) // (2 if nwin <= 4 else 3))
        big += [dict(shape) for shape in house(-195 + i * 100, 86, h, c, nwin)]
    # shift the houses onto the grass line (y 100)
    for shape in big[2:]:
        pass
    painting = room_class(klass('G_Houses_074', stops=[1], static=True, art=[layer(big[:2])],
                                children=[place(room_class(klass('G_HouseRow_074', stops=[1], static=True,
                                                                 art=[layer(big[2:])])), y=105)]))
    closed = soft_shadow(-36, -26, 72, 52, r=3, a=0.3) + [
        rect(-36, -26, 72, 52, r=3, fill=lin(0, -26, 0, 26, '#bfe3f5', '#eaf6fb'), stroke='#6b4a2f', lw=4),
        rect(-33, 12, 66, 11, fill='#7cc36a', hit=False)] + [
        rect(-30 + i * 16, -4 - (i % 2) * 6, 12, 16 + (i % 2) * 6, fill=c, stroke=shade(c, -0.5), lw=1, hit=False)
        for i, (c, _) in enumerate(cols)]
    card_cls = room_class(klass('G_Hint_074', frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                                children=[place(painting, frames=[2, 2], scale=0.18)]))
    return {'children': [
        place(card_cls, 'hint1', x=330, y=300),
        place('Symbol447_1266', 'lock1', x=330, y=420),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 7, 2, 5]}}}


# ------------------------------------------------------------------ 76

def level_76(pal, dx):
    # Beacon: spell the poster's word on the old telephone's keypad.
    poster = backdrop('G_Poster_076', soft_shadow(-60, -80, 120, 160, r=3, a=0.3) + [
        rect(-60, -80, 120, 160, r=3, fill=lin(0, -80, 0, 80, '#203a6b', '#f08a4b'), stroke='#f5efe0', lw=5),
        poly([(-12, 50), (12, 50), (7, -20), (-7, -20)], fill='#f5efe0', stroke=INK, lw=1.5, hit=False),
        rect(-7, 5, 14, 10, fill='#d9473c', hit=False), rect(-8, 30, 16, 10, fill='#d9473c', hit=False),
        rect(-10, -34, 20, 14, fill='#ffe066', stroke=INK, lw=1.5, hit=False),
        poly([(-10, -34), (10, -34), (0, -44)], fill='#d9473c', stroke=INK, lw=1.5, hit=False),
        poly([(10, -28), (58, -46), (58, -12)], fill=alpha('#ffe066', 0.5), hit=False),
        rect(-56, 50, 112, 26, fill='#3a3f4a', hit=False),
        text('BEACON', 0, -56, size=22, bold=True, align='center', fill='#ffffff', outline=INK, ow=2, hit=False),
    ])
    keys = [('1', ''), ('2', 'ABC'), ('3', 'DEF'), ('4', 'GHI'), ('5', 'JKL'), ('6', 'MNO'), ('7', 'PQRS'),
            ('8', 'TUV'), ('9', 'WXYZ'), ('*', ''), ('0', ''), ('#', '')]
    big = soft_shadow(-150, -190, 300, 380, r=30, a=0.35) + [
        rect(-150, -190, 300, 380, r=30, fill=lin(0, -190, 0, 190, '#3c3f46', '#1e2024'), stroke='#0d0e10', lw=3),
        rect(-130, -170, 260, 60, r=10, fill='#b9d7a8', stroke='#0d0e10', lw=2, hit=False),
        text('TELEPHONE', 0, -131, size=22, bold=True, align='center', fill='#2f4a28', hit=False)]
    for i, (d, letters) in enumerate(keys):
        x, y = -90 + (i % 3) * 90, -60 + (i // 3) * 62
        big += [rect(x - 38, y - 26, 76, 52, r=10, fill=lin(0, y - 26, 0, y + 26, '#f4f1e8', '#cfc9b8'),
                     stroke='#0d0e10', lw=2),
                text(d, x, y + 4 if letters else y + 10, size=28 if not letters else 24, bold=True, align='center',
                     fill=INK, hit=False)]
        if letters:
            big.append(text(letters, x, y + 22, size=15, bold=True, align='center', fill='#b03a2e', hit=False))
    closed = soft_shadow(-30, -20, 60, 40, r=8, a=0.3) + [
        rect(-30, -14, 60, 34, r=8, fill=lin(0, -14, 0, 20, '#3c3f46', '#1e2024'), stroke='#0d0e10', lw=1.5),
        rect(-34, -24, 68, 14, r=7, fill='#2a2c31', stroke='#0d0e10', lw=1.5),
        circle(0, 4, 11, fill='#cfc9b8', stroke='#0d0e10', lw=1, hit=False),
        circle(0, 4, 4, fill='#2a2c31', hit=False)]
    phone = hint('G_Hint_076', closed, big, scale=0.2)
    stand = backdrop('G_Art_076', table(210, 440, 120))
    return {'children': [
        place(poster, x=70, y=230),
        place('Symbol295_561', 'lock1', x=150, y=400),
        place(stand),
        place(phone, 'hint1', x=230, y=418),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 3, 2, 2, 6, 6]}}}


# ------------------------------------------------------------------ 91

def level_91(pal, dx):
    # Upside-down note: pinned to the ceiling, it must be read turned round.
    note_txt = room_class(klass('G_NoteText_091', stops=[1], static=True, art=[layer([
        text('6 1 8 9', 0, 10, size=64, bold=True, align='center', fill=INK, hit=False),
        text('- Ada', 70, 66, size=22, align='center', fill='#3a5ba0', hit=False),
    ])]))
    big = room_class(klass('G_Note_091', stops=[1], static=True, art=[layer(
        soft_shadow(-150, -100, 300, 200, r=4, a=0.35) + [
            rect(-150, -100, 300, 200, r=4, fill=lin(0, -100, 0, 100, '#fff6dc', '#f1e4c0'), stroke='#8a7a55', lw=2),
            circle(0, 88, 8, fill='#d9473c', stroke=INK, lw=1.5, hit=False)])],
        children=[place(note_txt, rotation=180)]))
    closed = [rect(-28, -20, 56, 40, r=2, fill=lin(0, -20, 0, 20, '#fff6dc', '#f1e4c0'), stroke='#8a7a55', lw=1.5),
              circle(0, 16, 3.5, fill='#d9473c', hit=False),
              text('?', 0, 0, size=18, bold=True, align='center', fill='#8a7a55', hit=False)]
    card_cls = room_class(klass('G_Hint_091', frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                                children=[place(big, frames=[2, 2], scale=0.19)]))
    return {'children': [
        place(card_cls, 'hint1', x=340, y=100),
        place('Symbol8copy7_847', 'lock1', x=330, y=410),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 1, 8, 9]}}}


ROOMS = {70: level_70, 74: level_74, 76: level_76, 88: level_88, 91: level_91}
