"""Rooms 67 to 100: what stands in each room beyond its walls, door and bar
(see room_contents.py and rooms_a.py for the form)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
from lkart import ellipse, polyline, soft_shadow, thick_line  # noqa: E402,F401
import locks  # noqa: E402
import room_kit  # noqa: E402
from room_kit import advance, drop, play_from, play_on, stop_at  # noqa: E402,F401
from props_rigs import plaque  # noqa: E402
import ui  # noqa: E402,F401

ROOM_CLASSES = []
INK = '#2b2320'


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


def hint(name, closed, clue, scale=None, shows=None):
    """A clue card hintN. With `scale`, the clue is drawn large (as the zoom
    view shows it) and hung on frame 2 at that scale, so the open card keeps
    the closed card's place in the room."""
    if scale is None:
        return room_class(room_kit.with_clue(ui.hint_card(name, closed, clue), shows))
    big = room_class(room_kit.with_clue(klass(name + '_Clue', stops=[1], static=True, art=[layer(clue)]), shows))
    return room_class(klass(name, frames=2, stops=[1, 2], art=[layer(ui.hint_closed(closed), frames=1)],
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


def backdrop(name, shapes, shows=None):
    """Static room art carrying part of a clue (no clicks); `shows`: the words
    for the code it pictures (room_kit.with_clue)."""
    return room_class(room_kit.with_clue(klass(name, stops=[1], static=True, art=[layer(shapes)]), shows))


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


@room_kit.room('Snake pattern', door='A', zoom=True, wall_feature=False)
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


@room_kit.room('Mirror clock', door='A', wall_feature=False)
def level_70(pal, dx):
    # Mirror clock: the clock on the wall behind you shows in the mirror; its
    # mirror image seems to read 7:55, the clock itself says 4:05.
    hour, minute = 4, 5
    clock = room_class(room_kit.with_clue(klass('G_Clock_070', stops=[1], static=True,
                                                art=[layer(clock_face(34, hour, minute))]), '%02d%02d' % (hour, minute)))
    gold = '#c9a04a'
    mirror = room_class(klass('G_Mirror_070', stops=[1], static=True, art=[layer(
        soft_shadow(-70, -90, 140, 180, r=60, a=0.3) + [
            ellipse(0, 0, 70, 90, fill=lin(0, -90, 0, 90, shade(gold, 0.25), shade(gold, -0.25)),
                    stroke=shade(gold, -0.5), lw=2),
            ellipse(0, 0, 60, 80, fill=lin(-60, -80, 60, 80, '#dfe9ee', '#a9bcc6', '#cfdde4'), hit=False),
            poly([(-40, -50), (-20, -68), (10, -60), (-30, -30)], fill=alpha('#ffffff', 0.35), hit=False),
        ])], children=[place(clock, x=0, y=4, scaleX=-1, scaleY=1)]))
    return {'clues': {'lock1': "read in the mirror: the clock's time"},
            'children': [
        place(mirror, x=205, y=240),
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


@room_kit.room('Windows', door='B', zoom=True, wall_feature=False)
def level_74(pal, dx):
    # Windows: count the windows of the red, blue, yellow and green houses.
    # Each house carries its colour's letter in its gable, as the lock's dials do.
    cols = [('#d9473c', 'R', 3), ('#3d7fd6', 'B', 7), ('#f0c43a', 'Y', 2), ('#49a85a', 'G', 5)]
    big = [rect(-210, -140, 420, 280, r=6, fill=lin(0, -140, 0, 140, '#bfe3f5', '#eaf6fb'), stroke='#6b4a2f', lw=10),
           rect(-205, 80, 410, 55, fill='#7cc36a', hit=False)]
    for i, (c, letter, nwin) in enumerate(cols):
        h = 80 + 34 * ((nwin + (2 if nwin <= 4 else 3) - 1) // (2 if nwin <= 4 else 3))
        big += [dict(shape) for shape in house(-195 + i * 100, 86, h, c, nwin)]
        big.append(text(letter, -195 + i * 100 + 43, -h - 6, size=22, bold=True, align='center', fill='#ffffff',
                        outline=shade(c, -0.6), ow=2, hit=False))
    painting = room_class(room_kit.with_clue(klass('G_Houses_074', stops=[1], static=True, art=[layer(big[:2])],
                                children=[place(room_class(klass('G_HouseRow_074', stops=[1], static=True,
                                                                 art=[layer(big[2:])])), y=105)]),
                                             [nwin for _, _, nwin in cols]))
    closed = soft_shadow(-36, -26, 72, 52, r=3, a=0.3) + [
        rect(-36, -26, 72, 52, r=3, fill=lin(0, -26, 0, 26, '#bfe3f5', '#eaf6fb'), stroke='#6b4a2f', lw=4),
        rect(-33, 12, 66, 11, fill='#7cc36a', hit=False)] + [
        rect(-30 + i * 16, -4 - (i % 2) * 6, 12, 16 + (i % 2) * 6, fill=c, stroke=shade(c, -0.5), lw=1, hit=False)
        for i, (c, _, _) in enumerate(cols)]
    card_cls = room_class(klass('G_Hint_074', frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                                children=[place(painting, frames=[2, 2], scale=0.18)]))
    return {'clues': {'lock1': 'counted: the windows of the four houses'},
            'children': [
        place(card_cls, 'hint1', x=330, y=300),
        place('Symbol447_1266', 'lock1', x=330, y=420),
    ], 'data': {'lock1': {'frame_arr': [''] + [nwin for _, _, nwin in cols]}}}


# ------------------------------------------------------------------ 76

@room_kit.room('Beacon', door='B', zoom=True, wall_feature=False, lamp=False)
def level_76(pal, dx):
    # Beacon: spell the poster's word on the old telephone's keypad.
    word = 'BEACON'
    poster = backdrop('G_Poster_076', soft_shadow(-60, -80, 120, 160, r=3, a=0.3) + [
        rect(-60, -80, 120, 160, r=3, fill=lin(0, -80, 0, 80, '#203a6b', '#f08a4b'), stroke='#f5efe0', lw=5),
        poly([(-12, 50), (12, 50), (7, -20), (-7, -20)], fill='#f5efe0', stroke=INK, lw=1.5, hit=False),
        rect(-7, 5, 14, 10, fill='#d9473c', hit=False), rect(-8, 30, 16, 10, fill='#d9473c', hit=False),
        rect(-10, -34, 20, 14, fill='#ffe066', stroke=INK, lw=1.5, hit=False),
        poly([(-10, -34), (10, -34), (0, -44)], fill='#d9473c', stroke=INK, lw=1.5, hit=False),
        poly([(10, -28), (58, -46), (58, -12)], fill=alpha('#ffe066', 0.5), hit=False),
        rect(-56, 50, 112, 26, fill='#3a3f4a', hit=False),
        text(word, 0, -56, size=22, bold=True, align='center', fill='#ffffff', outline=INK, ow=2, hit=False),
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
    digit_of = {letter: d for d, letters in keys for letter in letters}
    phone = hint('G_Hint_076', closed, big, scale=0.2, shows=[digit_of[letter] for letter in word])
    return {'locks': {'Symbol295_561': {'lock': 'flag_door', 'lock_flag': 'solve2'}},
            'clues': {'lock1': 'spelt: BEACON on the telephone keypad'},
            'children': [
        place(poster, x=236, y=190, scale=0.75),
        place('Symbol295_561', 'lock1', x=130, y=385),
        place(phone, 'hint1', x=200, y=575),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 3, 2, 2, 6, 6]}}}


# ------------------------------------------------------------------ 91

@room_kit.room('Upside-down note', door='B', zoom=True, wall_feature=False)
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
    card_cls = room_class(klass('G_Hint_091', frames=2, stops=[1, 2], art=[layer(ui.hint_closed(closed), frames=1)],
                                children=[place(big, frames=[2, 2], scale=0.19)]))
    return {'children': [
        place(card_cls, 'hint1', x=340, y=100),
        place('Symbol8copy7_847', 'lock1', x=330, y=410),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 1, 8, 9]}}}


# ------------------------------------------------------------------ shared bits

COL = {'red': '#d9473c', 'orange': '#f08a2b', 'yellow': '#f2c93a', 'green': '#49a85a', 'blue': '#3d7fd6',
       'purple': '#8e52c4'}


def simple_clock(cx, cy, r, hour, rim='#6b4a2f'):
    import math
    out = [circle(cx, cy, r + 4, fill=lin(0, cy - r, 0, cy + r, shade(rim, 0.25), shade(rim, -0.25)),
                  stroke=shade(rim, -0.5), lw=1.5, hit=False),
           circle(cx, cy, r, fill='#fffaf0', hit=False)]
    for k in range(12):
        a = math.radians(k * 30)
        l0 = r * (0.72 if k % 3 == 0 else 0.82)
        out.append(thick_line(cx + math.sin(a) * l0, cy - math.cos(a) * l0, cx + math.sin(a) * r * 0.92,
                              cy - math.cos(a) * r * 0.92, 2.5 if k % 3 == 0 else 1.2, fill=INK, hit=False))
    ha = math.radians(hour * 30)
    out.append(thick_line(cx, cy, cx + math.sin(ha) * r * 0.55, cy - math.cos(ha) * r * 0.55, 4, fill=INK, hit=False))
    out.append(thick_line(cx, cy, cx, cy - r * 0.8, 2.5, fill=INK, hit=False))
    out.append(circle(cx, cy, 2.5, fill='#c0392b', hit=False))
    return out


def wood_board(x, y, w, h, col='#8a5a36'):
    return soft_shadow(x, y, w, h, r=6, a=0.3) + [
        rect(x, y, w, h, r=6, fill=lin(0, y, 0, y + h, shade(col, 0.15), shade(col, -0.15)), stroke=shade(col, -0.5),
             lw=2, hit=False)]


def shelf(x, y, w, col='#8a5a36'):
    return [rect(x, y, w, 10, r=2, fill=lin(0, y, 0, y + 10, shade(col, 0.2), shade(col, -0.2)),
                 stroke=shade(col, -0.5), lw=1.5, hit=False),
            poly([(x + 12, y + 10), (x + 22, y + 10), (x + 12, y + 26)], fill=shade(col, -0.3), hit=False),
            poly([(x + w - 12, y + 10), (x + w - 22, y + 10), (x + w - 12, y + 26)], fill=shade(col, -0.3),
                 hit=False)]


def plate(cx, cy, label, w=None, size=14, col='#c9a04a'):
    w = w or max(34, len(label) * size * 0.66 + 12)
    return [rect(cx - w / 2, cy - size * 0.75, w, size * 1.5, r=3, fill=lin(0, cy - 10, 0, cy + 10, shade(col, 0.3),
                                                                               shade(col, -0.2)),
                 stroke=shade(col, -0.5), lw=1.2, hit=False),
            text(label, cx, cy + size * 0.36, size=size, bold=True, align='center', fill=INK, hit=False)]


def closed_card(w=52, h=38, paper='#fff6dc', mark='?'):
    out = ui.note_closed(w, h, paper)
    if mark != '?':
        out[-1] = text(mark, 0, 6, size=16, bold=True, align='center', fill=shade(paper, -0.55), hit=False)
    return out


# ------------------------------------------------------------------ 67

def bowl(cx, cy, cols, label, num):
    out = [ellipse(cx, cy + 30, 50, 8, fill=alpha('#000000', 0.18), hit=False),
           poly([(cx - 50, cy - 6), (cx + 50, cy - 6), (cx + 34, cy + 28), (cx - 34, cy + 28)], fill='#f4f1e8',
                stroke=INK, lw=2.5),
           ellipse(cx, cy - 6, 50, 10, fill='#ddd6c4', stroke=INK, lw=2.5, hit=False)]
    if len(cols) == 2:
        out += [ellipse(cx - 18, cy - 6, 16, 6, fill=COL[cols[0]], hit=False),
                ellipse(cx + 18, cy - 6, 16, 6, fill=COL[cols[1]], hit=False)]
    else:
        out.append(ellipse(cx, cy - 6, 30, 7, fill=COL[cols[0]], hit=False))
    out += [circle(cx - 56, cy - 36, 15, fill='#2b2320', hit=False),
            text(str(num), cx - 56, cy - 29, size=20, bold=True, align='center', fill='#ffffff', hit=False),
            text(label, cx, cy + 56, size=19, bold=True, align='center', fill=INK, hit=False)]
    return out


@room_kit.room('Paint pots', door='B', zoom=True, wall_feature=False)
def level_67(pal, dx):
    # Paint pots: the painter's card in the cupboard mixes four colours.
    big = soft_shadow(-200, -150, 400, 300, r=8, a=0.35) + [
        rect(-200, -150, 400, 300, r=8, fill=lin(0, -150, 0, 150, '#fffaf0', '#f1e8d2'), stroke='#8a7a55', lw=3),
        text('Mix the colours', 0, -118, size=22, bold=True, align='center', fill='#6b4a2f', hit=False)]
    bowls = [(-95, -50, ['red', 'yellow']), (105, -50, ['yellow', 'blue']), (-95, 62, ['red', 'blue']),
             (105, 62, ['yellow'])]
    for num, (x, y, cols) in enumerate(bowls, start=1):
        big += bowl(x, y, cols, ' + '.join(cols), num)
    # What a painter gets from each bowl: the colour dial's letter.
    mixed = {('red', 'yellow'): 'O', ('blue', 'yellow'): 'G', ('blue', 'red'): 'P', ('yellow',): 'Y'}
    card_c = hint('G_Hint_067', closed_card(56, 40, '#fffaf0', '\u2726'), big, scale=0.15,
                  shows=[mixed[tuple(sorted(cols))] for _, _, cols in bowls])
    return {'clues': {'lock1': "mixed: the painter's card mixes the four colours"},
            'covers': {'cupboard': ['hint1']}, 'children': [
        place('Symbol419_1031', 'lock1', x=140, y=260),
        place(card_c, 'hint1', x=140, y=452),
        place('Symbol316_611', 'cupboard', x=140, y=440),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 4, 6, 3]}}}


# ------------------------------------------------------------------ 71

def colour_tag(cx, cy, letter, edge):
    """A colour's letter on a small white tag, for players who cannot tell
    the colours apart (the lock's knobs carry the same letters)."""
    return [rect(cx - 10, cy - 10, 20, 20, r=4, fill='#fffaf0', stroke=edge, lw=1.2, hit=False),
            text(letter, cx, cy + 5.5, size=15, bold=True, align='center', fill=INK, hit=False)]


def spine(cx, bottom, w, h, col, digit, letter=None):
    tag = colour_tag(cx, bottom - h + 27, letter, shade(col, -0.55)) if letter else []
    return spine_body(cx, bottom, w, h, col, digit) + tag


def spine_body(cx, bottom, w, h, col, digit):
    return [rect(cx - w / 2, bottom - h, w, h, r=3, fill=lin(cx - w / 2, 0, cx + w / 2, 0, shade(col, 0.2), col,
                                                             shade(col, -0.25)), stroke=shade(col, -0.55), lw=1.5,
                 hit=False),
            rect(cx - w / 2, bottom - h + 10, w, 4, fill=shade(col, -0.35), hit=False),
            rect(cx - w / 2, bottom - 14, w, 4, fill=shade(col, -0.35), hit=False),
            circle(cx, bottom - h / 2, w * 0.36, fill='#fffaf0', stroke=shade(col, -0.55), lw=1.2, hit=False),
            text(str(digit), cx, bottom - h / 2 + 7, size=20, bold=True, align='center', fill=INK, hit=False)]


@room_kit.room('Coloured spines', door='B', wall_feature=False, lamp=False)
def level_71(pal, dx):
    # Coloured spines: each coloured book gives the digit for its knob.
    books = [('blue', 5), ('red', 8), ('green', 1), ('yellow', 3)]
    # The shelf hangs right of the ceiling lamp (x 210..270), so the lamp's
    # cord and shade show whole; the lock and the cupboard stand under it.
    cx = 366
    art = wood_board(cx - 98, 120, 196, 140, '#7a4e2e') + [rect(cx - 88, 130, 176, 120, fill='#4a2e1a', hit=False)]
    for i, (c, d) in enumerate(books):
        art += spine(cx + (i - 1.5) * 43, 250, 38, 104 - (i % 2) * 10, COL[c], d, letter=c[0].upper())
    art += [rect(cx - 98, 248, 196, 12, fill='#7a4e2e', stroke='#3e2616', lw=1.5, hit=False)]
    # The purple book lies in the cupboard; the knobs wear the colours' letters.
    purple_digit = 9
    digit_of = dict((c[0].upper(), d) for c, d in books + [('purple', purple_digit)])
    shelf_cls = backdrop('G_Shelf_071', art,
                         shows=[digit_of[letter] for _, letter in locks.PLAIN['Symbol402_914'][3]['marks']])
    purple = backdrop('G_Book_071', [
        rect(-48, -12, 96, 34, r=3, fill=lin(0, -12, 0, 22, shade(COL['purple'], 0.2), shade(COL['purple'], -0.2)),
             stroke=shade(COL['purple'], -0.55), lw=1.5, hit=False),
        circle(0, 5, 14, fill='#fffaf0', stroke=shade(COL['purple'], -0.55), lw=1.2, hit=False),
        text(str(purple_digit), 0, 12, size=20, bold=True, align='center', fill=INK, hit=False)] +
        colour_tag(-32, 5, 'P', shade(COL['purple'], -0.55)))
    return {'clues': {'lock1': "matched: each knob's colour letter to the book of that colour and its digit"},
            'children': [
        place(shelf_cls),
        place('Symbol402_914', 'lock1', x=cx, y=370),
        place(purple, x=cx, y=580),
        place('Symbol316_611', 'cupboard', x=cx, y=570),
    ], 'data': {'lock1': {'frame_arr': ['', 8, 3, 5, 1, 9]}}}


# ------------------------------------------------------------------ 82

def tally(cx, cy, count, num):
    out = [text(str(num), cx, cy - 24, size=16, bold=True, align='center', fill='#fffaf0', outline=INK, ow=2,
                hit=False)]
    for g in range(0, count, 5):
        k = min(5, count - g)
        x0 = cx - 14 - (8 if count > 5 else 0) + (g // 5) * 26
        for i in range(min(k, 4)):
            out.append(thick_line(x0 + i * 7, cy - 12, x0 + i * 7, cy + 12, 2.6, fill='#f6ead2', hit=False))
        if k == 5:
            out.append(thick_line(x0 - 5, cy + 8, x0 + 26, cy - 8, 2.6, fill='#f6ead2', hit=False))
    return out


@room_kit.room('Tally marks', door='B', wall_feature=False)
def level_82(pal, dx):
    # Tally marks: four numbered groups scratched into the headboard, the
    # third behind the cushion.
    wood = '#6d4326'
    # The bed stands clear of the door frame (x 268 on).
    art = [rect(18, 330, 232, 120, r=12, fill=lin(0, 330, 0, 450, shade(wood, 0.15), shade(wood, -0.15)),
                stroke=shade(wood, -0.5), lw=2, hit=False),
           rect(10, 440, 248, 44, r=8, fill=lin(0, 440, 0, 484, '#f3efe6', '#d9d2c2'), stroke='#8c8577', lw=2,
                hit=False),
           rect(10, 470, 248, 30, r=4, fill='#7d93b8', stroke='#4c5f80', lw=2, hit=False),
           rect(18, 496, 10, 10, fill=shade(wood, -0.3), hit=False), rect(240, 496, 10, 10, fill=shade(wood, -0.3),
                                                                          hit=False)]
    groups = [(56, 385, 5, 1), (108, 385, 3, 2), (160, 385, 7, 4), (207, 390, 8, 3)]
    for g in groups:
        art += tally(*g)
    bed = backdrop('G_Bed_082', art, shows=[count for _, _, count, _ in sorted(groups, key=lambda g: g[3])])
    return {'clues': {'lock1': 'counted: the four groups of tally marks'},
            'children': [
        place(bed),
        place('Symbol434_1103', 'lock1', x=140, y=200),
        place('Symbol57_254', 'pillow', x=207, y=392),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 3, 8, 7]}}}


# ------------------------------------------------------------------ 87

@room_kit.room('World clocks', door='B', zoom=True, wall_feature=False, lamp=False)
def level_87(pal, dx):
    # World clocks: set the hours of the six cities from east to west.
    cities = [('CAIRO', 4), ('LIMA', 8), ('TOKYO', 7), ('LONDON', 1), ('DELHI', 9), ('BEIJING', 2)]
    art = wood_board(12, 86, 264, 210, '#5b4636')
    for i, (name, h) in enumerate(cities):
        cx, cy = 56 + (i % 3) * 88, 130 + (i // 3) * 100
        art += simple_clock(cx, cy, 28, h)
        art += [text(name, cx, cy + 52, size=14, bold=True, align='center', fill='#fffaf0', hit=False)]
    wall = backdrop('G_Clocks_087', art)
    lon = [('LIMA', -77, 5), ('LONDON', 0, -30), ('CAIRO', 31, 20), ('DELHI', 77, -10), ('BEIJING', 116, -35),
           ('TOKYO', 140, 15)]
    big = soft_shadow(-210, -130, 420, 260, r=6, a=0.35) + [
        rect(-210, -130, 420, 260, r=6, fill=lin(0, -130, 0, 130, '#9fd3ea', '#6fb3d6'), stroke='#7a5a36', lw=6),
        poly([(-190, -70), (-120, -90), (-100, -40), (-120, 0), (-95, 40), (-110, 100), (-130, 60), (-150, -10),
              (-190, -30)], fill='#d9c68a', stroke='#9a8650', lw=1.5, hit=False),
        poly([(-30, -95), (40, -100), (150, -90), (190, -60), (175, -10), (120, 10), (90, 0), (70, 30), (40, 10),
              (10, 80), (-20, 60), (-35, 0), (-10, -40), (-40, -60)], fill='#d9c68a', stroke='#9a8650', lw=1.5,
             hit=False),
        text('WEST', -190, 118, size=16, bold=True, fill='#1f4e6b', hit=False),
        text('EAST', 190, 118, size=16, bold=True, align='right', fill='#1f4e6b', hit=False),
        thick_line(-120, 112, 120, 112, 3, fill='#1f4e6b', hit=False),
        poly([(130, 112), (118, 105), (118, 119)], fill='#1f4e6b', hit=False),
        poly([(-130, 112), (-118, 105), (-118, 119)], fill='#1f4e6b', hit=False)]
    for name, lo, dy in lon:
        x = lo * 1.25 - 40
        big += [circle(x, dy, 6, fill='#d9473c', stroke=INK, lw=1.5, hit=False),
                text(name, x, dy - 12, size=15, bold=True, align='center', fill=INK, outline='#ffffff', ow=3,
                     hit=False)]
    closed = soft_shadow(-34, -12, 68, 24, r=10, a=0.3) + [
        rect(-34, -12, 68, 24, r=10, fill=lin(0, -12, 0, 12, '#f1e4c0', '#d4c294'), stroke='#8a7a55', lw=1.5),
        ellipse(-34, 0, 6, 12, fill='#e8d8a8', stroke='#8a7a55', lw=1.5, hit=False),
        rect(-6, -12, 12, 24, fill='#b03a2e', hit=False)]
    hour_of = dict(cities)
    mp = hint('G_Hint_087', closed, big, scale=0.17,
              shows=[hour_of[name] % 10 for name, _, _ in sorted(lon, key=lambda c: -c[1])])
    return {'clues': {'lock1': "ordered: the clocks' hours, cities east to west"},
            'children': [
        place(wall),
        place('Symbol461_1282', 'lock1', x=140, y=405),
        place(mp, 'hint1', x=140, y=570),
    ], 'data': {'lock1': {'frame_arr': ['', 7, 2, 9, 4, 1, 8]}}}


# ------------------------------------------------------------------ 89

def jar(cx, bottom, letter, count):
    out = [ellipse(cx, bottom, 26, 5, fill=alpha('#000000', 0.2), hit=False),
           rect(cx - 24, bottom - 78, 48, 78, r=10, fill=alpha('#dff1f7', 0.55), stroke='#7fa7b5', lw=2, hit=False),
           rect(cx - 18, bottom - 88, 36, 12, r=3, fill='#b5834f', stroke='#6b4a2f', lw=1.5, hit=False)]
    cols = ['#e05a4f', '#4f8fe0', '#f2c93a', '#52b265', '#a862d6']
    for i in range(count):
        r, c = i // 3, i % 3
        out.append(circle(cx - 13 + c * 13, bottom - 9 - r * 13, 5.5, fill=cols[i % 5], stroke=INK, lw=1, hit=False))
    out += [rect(cx - 13, bottom - 72, 26, 22, r=3, fill='#fffaf0', stroke=INK, lw=1.2, hit=False),
            text(letter, cx, bottom - 55, size=17, bold=True, align='center', fill=INK, hit=False)]
    return out


@room_kit.room('Marble jars', door='B', wall_feature=False, lamp=False)
def level_89(pal, dx):
    # Marble jars: count the marbles of each lettered jar; jar B is in the wardrobe.
    art = [rect(200, 590, 270, 12, r=3, fill='#8a5a36', stroke='#4e321d', lw=1.5, hit=False),
           rect(210, 600, 10, 30, fill='#6d4326', hit=False), rect(450, 600, 10, 30, fill='#6d4326', hit=False)]
    jars = {'A': (250, 6), 'B': (None, 3), 'C': (335, 9), 'D': (420, 2)}  # jar B stands in the wardrobe
    for letter, (x, count) in sorted(jars.items()):
        if x is not None:
            art += jar(x, 590, letter, count)
    bench = backdrop('G_Jars_089', art, shows=[count for _, (_, count) in sorted(jars.items())])
    jar_b = backdrop('G_JarB_089', jar(0, 60, 'B', jars['B'][1]))
    return {'clues': {'lock1': 'counted: the marbles in the jars'},
            'children': [
        place(bench),
        place('Symbol419copy_491', 'lock1', x=335, y=150),
        place(jar_b, x=385, y=370),
        place('Symbol1copy93_987', 'wardrobe', x=385, y=370),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 3, 9, 2]}}}


# ------------------------------------------------------------------ 95

def trophy(cx, bottom, num, year, col='#e0b43c'):
    return [rect(cx - 26, bottom - 20, 52, 20, r=2, fill=lin(0, bottom - 20, 0, bottom, '#5b4636', '#3a2c22'),
                 stroke='#1e1712', lw=1.5, hit=False),
            rect(cx - 6, bottom - 40, 12, 20, fill=shade(col, -0.2), hit=False),
            poly([(cx - 22, bottom - 86), (cx + 22, bottom - 86), (cx + 14, bottom - 52), (cx, bottom - 42),
                  (cx - 14, bottom - 52)], fill=lin(cx - 22, 0, cx + 22, 0, shade(col, 0.35), col, shade(col, -0.3)),
                 stroke=shade(col, -0.55), lw=1.5, hit=False),
            text(str(num), cx, bottom - 60, size=18, bold=True, align='center', fill=INK, hit=False),
            text(year, cx, bottom - 5, size=14, bold=True, align='center', fill='#f6e3a1', hit=False)]


@room_kit.room('Trophies', door='B', wall_feature=False)
def level_95(pal, dx):
    # Trophies: the last digit of each numbered trophy's year; trophy 4 is in the cupboard.
    art = shelf(224, 240, 240) + plate(346, 268, 'last digits', size=14)
    years = ('1987', '1992', '2004', '2016')  # trophy 4 waits in the cupboard
    for i, yr in enumerate(years[:3]):
        art += trophy(276 + i * 72, 240, i + 1, yr)
    shelf_cls = backdrop('G_Trophies_095', art, shows=[yr[-1] for yr in years])
    t4 = backdrop('G_Trophy4_095', trophy(0, 40, 4, years[3], '#c9ccd1'))
    return {'clues': {'lock1': "read: the trophies' numbers in their order"},
            'children': [
        place(shelf_cls),
        place('Symbol337_656', 'lock1', x=330, y=338),
        place(t4, x=330, y=472),
        place('Symbol316_611', 'cupboard', x=330, y=457),
    ], 'data': {'lock1': {'frame_arr': ['', 7, 2, 4, 6]}}}


# ------------------------------------------------------------------ 97

GRID97 = [['red', 'green', 'blue', 'yellow'], ['purple', 'orange', 'red', 'purple'],
          ['orange', 'yellow', 'green', 'blue'], ['yellow', 'red', 'blue', 'green']]


@room_kit.room('Mask and grid', door='A', zoom=True, wall_feature=False)
def level_97(pal, dx):
    # Mask and grid: lay the mask card over the colour grid.
    big2 = soft_shadow(-150, -150, 300, 300, r=6, a=0.35) + [
        rect(-150, -150, 300, 300, r=6, fill='#2b2320', stroke='#6b4a2f', lw=6)]
    for r in range(4):
        for c in range(4):
            col = GRID97[r][c]
            x, y = -136 + c * 68, -136 + r * 68
            big2 += [rect(x, y, 64, 64, r=4, fill=COL[col], stroke='#1e1712', lw=1.5, hit=False),
                     text(col[0].upper(), x + 32, y + 42, size=28, bold=True, align='center', fill='#ffffff',
                          outline=INK, ow=2, hit=False)]
    closed2 = soft_shadow(-28, -28, 56, 56, r=3, a=0.3) + [rect(-28, -28, 56, 56, r=3, fill='#2b2320',
                                                                stroke='#6b4a2f', lw=3)]
    for r in range(4):
        for c in range(4):
            closed2.append(rect(-24 + c * 12.2, -24 + r * 12.2, 11, 11, fill=COL[GRID97[r][c]], hit=False))
    grid = hint('G_Hint2_097', closed2, big2, scale=0.19)
    holes = {(0, 1): 1, (1, 3): 2, (2, 0): 3, (3, 2): 4}
    big1 = soft_shadow(-150, -150, 300, 300, r=6, a=0.35) + [
        rect(-150, -150, 300, 300, r=6, fill='#e9dcc0', stroke='#8a7a55', lw=4)]
    for r in range(4):
        for c in range(4):
            x, y = -136 + c * 68, -136 + r * 68
            if (r, c) in holes:
                big1 += [rect(x, y, 64, 64, r=4, fill='#ffffff', stroke=INK, lw=3, hit=False),
                         text(str(holes[(r, c)]), x + 32, y + 44, size=32, bold=True, align='center', fill=INK,
                              hit=False)]
            else:
                big1.append(rect(x, y, 64, 64, r=4, fill='#d6c7a4', hit=False))
    mask = hint('G_Hint1_097', closed_card(56, 40, '#e9dcc0', '#'), big1, scale=0.19,
                shows=[GRID97[r][c][0].upper() for (r, c), _ in sorted(holes.items(), key=lambda h: h[1])])
    return {'clues': {'lock1': "laid over: the mask's windows over the colour grid"},
            'covers': {'box': ['hint1']}, 'children': [
        place(grid, 'hint2', x=218, y=200),
        place('Symbol292copy2_984', 'lock1', x=140, y=300),
        place(mask, 'hint1', x=86, y=445),
        place('Symbol174_608', 'box', x=86, y=440),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 6, 2, 5]}}}


# ------------------------------------------------------------------ 98

def hourglass(cx, bottom, s=1.0):
    w, h = 30 * s, 64 * s
    t = bottom - h
    return [rect(cx - w / 2 - 4, bottom - 6, w + 8, 6, r=2, fill='#6d4326', hit=False),
            rect(cx - w / 2 - 4, t, w + 8, 6, r=2, fill='#6d4326', hit=False),
            poly([(cx - w / 2, t + 6), (cx + w / 2, t + 6), (cx + 3, t + h / 2), (cx + w / 2, bottom - 6),
                  (cx - w / 2, bottom - 6), (cx - 3, t + h / 2)], fill=alpha('#dff1f7', 0.6), stroke='#7fa7b5',
                 lw=1.5, hit=False),
            poly([(cx - w / 2 + 5, bottom - 6), (cx + w / 2 - 5, bottom - 6), (cx, bottom - 22 * s)],
                 fill='#e8c36a', hit=False),
            poly([(cx - w / 2 + 6, t + 14 * s), (cx + w / 2 - 6, t + 14 * s), (cx, t + h / 2 - 2)], fill='#e8c36a',
                 hit=False)]


@room_kit.room('Hourglasses', door='B', zoom=True, wall_feature=False)
def level_98(pal, dx):
    # Hourglasses: read each place's Roman numeral; the photo shows number 2.
    art = shelf(12, 250, 268)
    numerals = {1: 'III', 2: 'IV', 3: 'VII', 4: 'II'}  # number 2 is only in the photo
    roman = {'I': 1, 'V': 5}

    def value(numeral):
        vals = [roman[ch] for ch in numeral]
        return sum(-v if i + 1 < len(vals) and v < vals[i + 1] else v for i, v in enumerate(vals))
    for i, lab in enumerate(('1: ' + numerals[1], None, '3: ' + numerals[3], '4: ' + numerals[4])):
        cx = 46 + i * 66
        if lab:
            art += hourglass(cx, 250)
            art += plate(cx, 274, lab, size=14)
        else:
            art += plate(cx, 274, '2:', size=14)
    sh = backdrop('G_Hourglasses_098', art, shows=[value(numerals[k]) for k in range(1, 5)])
    big = soft_shadow(-130, -160, 260, 320, r=4, a=0.35) + [
        rect(-130, -160, 260, 320, r=4, fill='#fffdf6', stroke='#b9ad8e', lw=2),
        rect(-112, -142, 224, 230, fill=lin(0, -142, 0, 88, '#e9d9b6', '#cdb68a'), hit=False),
        rect(-100, 40, 200, 12, fill='#8a5a36', hit=False)] + hourglass(0, 40, 2.2) + [
        rect(-50, 56, 100, 30, r=3, fill='#e0bf66', stroke='#6b4a2f', lw=1.5, hit=False),
        text('2: ' + numerals[2], 0, 80, size=24, bold=True, align='center', fill=INK, hit=False),
        text('hourglass no. 2', 0, 128, size=18, bold=True, align='center', fill='#5b4636', hit=False)]
    closed = soft_shadow(-24, -30, 48, 60, r=2, a=0.3) + [
        rect(-24, -30, 48, 60, r=2, fill='#fffdf6', stroke='#b9ad8e', lw=1.5),
        rect(-19, -25, 38, 40, fill='#cdb68a', hit=False)] + hourglass(0, 12, 0.5)
    photo = hint('G_Hint_098', closed, big, scale=0.18)
    return {'clues': {'lock1': "read: the hourglasses' plates in Roman numerals"},
            'covers': {'box': ['hint1']}, 'children': [
        place(sh),
        place('Symbol360_723', 'lock1', x=146, y=380),
        place(photo, 'hint1', x=146, y=572),
        place('Symbol174_608', 'box', x=146, y=565),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 4, 7, 2]}}}


# ------------------------------------------------------------------ 69

SUITS = {'spade': ('\u2660', INK), 'heart': ('\u2665', '#d23a30'), 'diamond': ('\u2666', '#d23a30'),
         'club': ('\u2663', INK)}


def playing_card(cx, cy, rank, suit, w=40, h=44):
    sym, col = SUITS[suit]
    return [rect(cx - w / 2, cy - h / 2, w, h, r=4, fill='#ffffff', stroke='#7a7a7a', lw=1.5, hit=False),
            text(rank, cx - 7, cy + 2, size=16, bold=True, align='center', fill=col, hit=False),
            text(sym, cx + 9, cy + 16, size=18, bold=True, align='center', fill=col, hit=False)]


@room_kit.room('Playing cards', door='B', zoom=True, wall_feature=False, lamp=False)
def level_69(pal, dx):
    # Playing cards: lift the cups, sort the four cards low to high, read the suits.
    tbl = table(340, 470, 250, '#6b4a2f')
    art = tbl + [rect(215, 462, 250, 10, r=3, fill='#2f6b45', hit=False)]
    cups = 310
    cards = [(cups - 70, 452, '2', 'club'), (cups, 452, '9', 'spade'), (cups + 70, 452, '4', 'diamond'),
             (cups + 130, 446, '7', 'heart', 44, 50)]
    for c in cards:
        art += playing_card(*c)
    under = backdrop('G_Table_069', art, shows=[c[3] for c in sorted(cards, key=lambda c: int(c[2]))])
    big = card(['lowest card first,', 'suits only'], w=170, h=80, size=16)
    note = hint('G_Hint_069', closed_card(), big)
    return {'clues': {'lock1': 'sorted: the cards lowest first, their suits'},
            'children': [
        place(under),
        place('Symbol47_184', 'cards', x=cups, y=452),
        place('Symbol426_1070', 'lock1', x=335, y=300),
        place(note, 'hint1', x=250, y=560),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 3, 2, 1]}}}


# ------------------------------------------------------------------ 73

def torn_half(digits, torn_right):
    w, h = 190, 130
    x0, x1 = -w / 2, w / 2
    zig = [(0 if i % 2 == 0 else 9) for i in range(11)]
    if torn_right:
        edge = [(x1 - zig[i], -h / 2 + i * h / 10) for i in range(11)]
        pts = [(x0, -h / 2)] + edge + [(x0, h / 2)]
    else:
        edge = [(x0 + zig[i], h / 2 - i * h / 10) for i in range(11)]
        pts = [(x1, -h / 2), (x1, h / 2)] + edge
    return soft_shadow(-w / 2, -h / 2, w, h, r=2, a=0.3) + [
        poly(pts, fill=lin(0, -h / 2, 0, h / 2, '#fff6dc', '#f1e4c0'), stroke='#8a7a55', lw=2),
        text(digits, 0, 18, size=46, bold=True, align='center', fill=INK, hit=False)]


@room_kit.room('Torn note', door='A', zoom=True, wall_feature=False)
def level_73(pal, dx):
    # Torn note: the two halves join torn edge to torn edge.
    h1 = hint('G_Hint1_073', closed_card(50, 36), torn_half('3 9 4', True), scale=0.3)
    h2 = hint('G_Hint2_073', closed_card(50, 36), torn_half('6 2 7', False), scale=0.3)
    desk = backdrop('G_Desk_073', table(370, 430, 170) + [
        rect(208, 540, 250, 50, r=14, fill=lin(0, 540, 0, 590, '#7d93b8', '#5a6f92'), stroke='#3f4f6b', lw=2,
             hit=False)])
    return {'covers': {'pillow': ['hint2']}, 'children': [
        place(desk),
        place('Symbol421_1049', 'lock1', x=335, y=270),
        place(h1, 'hint1', x=330, y=410),
        place(h2, 'hint2', x=300, y=556),
        place('Symbol57_254', 'pillow', x=300, y=552),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 9, 4, 6, 2, 7]}}}


# ------------------------------------------------------------------ 80

@room_kit.room('Stained glass', door='A', wall_feature=False, lamp=False)
def level_80(pal, dx):
    # Stained glass: each numbered pane's colour goes to its dial; the
    # curtain hides panes 5 and 6.
    panes = [('blue', 'B'), ('orange', 'O'), ('purple', 'P'), ('red', 'R'), ('green', 'G'), ('yellow', 'Y')]
    x0, y0, pw, ph = 36, 120, 70, 70
    art = soft_shadow(x0 - 12, y0 - 12, 3 * pw + 24, 2 * ph + 24, r=8, a=0.3) + [
        rect(x0 - 12, y0 - 12, 3 * pw + 24, 2 * ph + 24, r=8, fill='#4a3a2c', stroke='#2a2018', lw=2, hit=False)]
    for i, (c, letter) in enumerate(panes):
        x, y = x0 + (i % 3) * pw, y0 + (i // 3) * ph
        art += [rect(x + 3, y + 3, pw - 6, ph - 6, r=3, fill=lin(x, y, x + pw, y + ph, shade(COL[c], 0.35), COL[c],
                                                               shade(COL[c], -0.2)), stroke='#1e1712', lw=3,
                     hit=False),
                poly([(x + 8, y + 10), (x + 26, y + 8), (x + 10, y + 28)], fill=alpha('#ffffff', 0.35), hit=False),
                circle(x + pw / 2, y + ph / 2 - 4, 15, fill='#fffaf0', stroke='#1e1712', lw=2, hit=False),
                text(str(i + 1), x + pw / 2, y + ph / 2 + 3, size=19, bold=True, align='center', fill=INK, hit=False),
                # The letter sits in the pane's top corner: the curtain, rolled up, lies
                # across the foot of the top row.
                text(letter, x + pw - 12, y + 22, size=14, bold=True, align='center', fill='#ffffff',
                     outline=INK, ow=2, hit=False)]
    glass = backdrop('G_Glass_080', art)
    return {'locks': {'Symbol386_830': {'lock': 'flag_door', 'lock_flag': 'solve1'}},
            'children': [
        place(glass),
        place('Symbol173_556', 'curtain', x=x0 + 2 * pw, y=y0 + ph + ph / 2 + 14),
        place('Symbol386_830', 'lock1', x=145, y=400),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 2, 6, 1, 4, 3]}}}


# ------------------------------------------------------------------ 84

MONTHS = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']


@room_kit.room('Circled months', door='A', zoom=True)
def level_84(pal, dx):
    # Circled months: the calendar numbers four months; their month numbers open the lock.
    marks = {3: 1, 8: 2, 0: 3, 5: 4}
    big = soft_shadow(-170, -150, 340, 300, r=6, a=0.35) + [
        rect(-170, -150, 340, 300, r=6, fill='#fffdf6', stroke='#8a7a55', lw=2),
        rect(-170, -150, 340, 46, r=6, fill='#c0392b', hit=False),
        text('CALENDAR', 0, -118, size=24, bold=True, align='center', fill='#ffffff', hit=False)]
    for i, m in enumerate(MONTHS):
        x, y = -112 + (i % 3) * 112, -62 + (i // 3) * 56
        big.append(text(m, x, y + 8, size=22, bold=True, align='center', fill=INK, hit=False))
        if i in marks:
            big += [ellipse(x, y, 44, 22, stroke='#d9473c', lw=4, hit=False),
                    circle(x + 42, y - 18, 12, fill='#d9473c', hit=False),
                    text(str(marks[i]), x + 42, y - 12, size=16, bold=True, align='center', fill='#ffffff',
                         hit=False)]
    closed = soft_shadow(-26, -32, 52, 64, r=3, a=0.3) + [
        rect(-26, -32, 52, 64, r=3, fill='#fffdf6', stroke='#8a7a55', lw=1.5),
        rect(-26, -32, 52, 14, r=3, fill='#c0392b', hit=False)] + [
        rect(-20 + (i % 4) * 11, -12 + (i // 4) * 12, 8, 8, fill='#d8cfbb', hit=False) for i in range(16)]
    cal = hint('G_Hint_084', closed, big, scale=0.2,
               shows=[month + 1 for month, _ in sorted(marks.items(), key=lambda m: m[1])])
    return {'locks': {'Symbol197_501': {'lock': 'flag_own_frame1', 'lock_flag': 'solve1'}},
            'clues': {'lock1': 'numbered: the circled months in their order'},
            'children': [
        place(cal, 'hint1', x=237, y=180),
        place('Symbol197_501', 'lock1', x=335, y=386),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 9, 1, 6]}}}


# ------------------------------------------------------------------ 92

def numbered_clock(cx, cy, r, hour, num):
    return simple_clock(cx, cy, r, hour) + plate(cx, cy + r + 14, str(num), w=26, size=14)


@room_kit.room('Eight clocks', door='A', wall_feature=False, lamp=False)
def level_92(pal, dx):
    # Eight clocks: each numbered clock's hour; three wait in the chest's drawers.
    art = shelf(10, 200, 266)
    on_shelf, in_drawers = ((1, 3), (2, 7), (4, 9), (6, 6), (8, 8)), ((3, 1), (5, 4), (7, 2))
    for i, (num, hr) in enumerate(on_shelf):
        art += numbered_clock(38 + i * 53, 158, 20, hr, num)
    sh = backdrop('G_Clocks_092', art, shows=[hr for _, hr in sorted(on_shelf + in_drawers)])
    inner = []
    for (num, hr), y in zip(in_drawers, (-55, -5, 45)):
        inner += simple_clock(-18, y, 13, hr) + plate(22, y, str(num), w=24, size=14)
    drawer = backdrop('G_Drawers_092', inner)
    return {'clues': {'lock1': 'read: the hours of the eight clocks'},
            'children': [
        place(sh),
        place('Symbol397_881', 'lock1', x=143, y=335),
        place(drawer, x=143, y=530),
        place('Symbol3copy21_643', 'chest', x=143, y=530),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 7, 1, 9, 4, 6, 2, 8]}}}


# ------------------------------------------------------------------ 100

def gbox(name, w, h, col, children, front=None):
    return room_class(room_kit.gbox(name, w, h, col, children, front))


@room_kit.room('The last door', door='B', zoom=True, wall_feature=False, lamp=False)
def level_100(pal, dx):
    # The last door: four torn pieces of the code, in a box, the chest's
    # bottom drawer and the push-button box.
    def piece(txt, w=150, h=90):
        return soft_shadow(-w / 2, -h / 2, w, h, r=2, a=0.3) + [
            poly([(-w / 2, -h / 2), (w / 2, -h / 2 + 6), (w / 2 - 6, h / 2), (-w / 2 + 4, h / 2 - 4)],
                 fill=lin(0, -h / 2, 0, h / 2, '#fff6dc', '#f1e4c0'), stroke='#8a7a55', lw=2),
            text(txt, 0, 14, size=36, bold=True, align='center', fill=INK, hit=False)]
    pieces = ['2 _ _ _', '_ 5 _ _', '_ _ 8 0']
    laid = [next(d for d in digits if d != '_') for digits in zip(*(p.split() for p in pieces))]
    h1 = hint('G_Hint1_100', closed_card(48, 34), piece(pieces[0]), scale=0.32, shows=laid)
    h2 = hint('G_Hint2_100', closed_card(48, 30), piece(pieces[1]), scale=0.32)
    h3 = hint('G_Hint3_100', closed_card(48, 34), piece(pieces[2]), scale=0.32)
    box100 = gbox('G_Box_100', 270, 140, '#5b6b7a', [place('Symbol325_627', 'panel', x=0, y=16, frames=[1, 1],
                                                           scale=0.9)],
                  front=[text('PUSH EVERY BUTTON', 0, -46, size=14, bold=True, align='center', fill='#f4f1e8',
                              hit=False)])
    return {'clues': {'lock1': 'read in parts: the three torn pieces give the four digits'},
            'covers': {'box100': ['hint3'], 'box': ['hint1']}, 'children': [
        place(backdrop('G_Art_100', room_kit.gbox_inside(142, 290, 270, 140, '#5b6b7a')), None),
        place('Symbol172copy3_524', 'lock1', x=142, y=130),
        place(h3, 'hint3', x=142, y=290),
        place(box100, 'box100', x=142, y=290),
        place(h2, 'hint2', x=78, y=586),
        place('Symbol3copy21_643', 'chest', x=84, y=548, scale=0.9),
        place(h1, 'hint1', x=224, y=585),
        place('Symbol174_608', 'box', x=224, y=578, scale=0.85),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 5, 8, 10]}}}


# ------------------------------------------------------------------ 78

PIPS = {0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}


def domino(cx, cy, a, b, vertical=True, u=11):
    """A domino of halves a|b; u is the half's pip spacing."""
    hw, hh = (u * 1.6, u * 3.2) if vertical else (u * 3.2, u * 1.6)
    out = [rect(cx - hw, cy - hh, hw * 2, hh * 2, r=4, fill='#fbf8f0', stroke=INK, lw=1.8, hit=False)]
    if vertical:
        out.append(rect(cx - hw + 3, cy - 1, hw * 2 - 6, 2, fill=INK, hit=False))
        centres = [(cx, cy - hh / 2), (cx, cy + hh / 2)]
    else:
        out.append(rect(cx - 1, cy - hh + 3, 2, hh * 2 - 6, fill=INK, hit=False))
        centres = [(cx - hw / 2, cy), (cx + hw / 2, cy)]
    for (px, py), k in zip(centres, (a, b)):
        for dx_, dy_ in PIPS[k]:
            out.append(circle(px + dx_ * u * 0.75, py + dy_ * u * 0.75, u * 0.3, fill=INK, hit=False))
    return out


@room_kit.room('Dominoes', door='B', wall_feature=False)
def level_78(pal, dx):
    # Dominoes: the pips on each numbered place; dominoes 2 and 5 are in the chest.
    art = wood_board(10, 78, 276, 94, '#7a4e2e') + shelf(16, 146, 264)
    shelf_dom = {1: (1, 1), 3: (0, 1), 4: (4, 4), 6: (3, 4)}
    for i in range(6):
        cx = 34 + i * 46
        art += plate(cx, 162, str(i + 1), w=24, size=14)
        if i + 1 in shelf_dom:
            art += domino(cx, 118, *shelf_dom[i + 1], u=8)
        else:
            art += [rect(cx - 13, 92, 26, 52, r=4, stroke=alpha('#ffffff', 0.4), lw=1.5, hit=False)]
    chest_dom = {2: (3, 3), 5: (2, 2)}
    pips = {place_no: a + b for place_no, (a, b) in list(shelf_dom.items()) + list(chest_dom.items())}
    sh = backdrop('G_Dominoes_078', art, shows=[pips[k] for k in range(1, 7)])
    inner = []
    for (place_no, (a, b)), y in zip(sorted(chest_dom.items()), (-5, 45)):
        inner += domino(-14, y, a, b, vertical=False, u=8) + plate(40, y, str(place_no), w=24, size=14)
    drawers = backdrop('G_Drawers_078', inner)
    return {'clues': {'lock1': 'counted: the pips of the dominoes on places 1 to 6'},
            'children': [
        # Shelf, lock and chest one above the other, none over another.
        place(sh, x=20, y=14, scale=0.8),
        place('Symbol363_936', 'lock1', x=118, y=324, scale=0.92),
        place(drawers, x=118, y=562, scale=0.7),
        place('Symbol3copy21_643', 'chest', x=118, y=562, scale=0.7),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 7, 2, 9, 5, 8]}}}


# ------------------------------------------------------------------ 85

@room_kit.room('Shapes, then a phone number', door='B', zoom=True, wall_feature=False, lamp=False)
def level_85(pal, dx):
    # Shapes, then a phone number: the chalk riddle opens the box, the card
    # inside gives the number.
    big = soft_shadow(-200, -140, 400, 280, r=8, a=0.35) + [
        rect(-200, -140, 400, 280, r=8, fill='#2f4a3a', stroke='#8a5a36', lw=10)]
    # The box's dials, in order, wear these shapes.
    tag_shapes = ['\u25a1', '\u25b3', '\u25cb', '\u25c7', '\u2606']
    rows = ['\u25a1 = 2', '\u25b3 = \u25a1 \u00d7 3', '\u25cb = \u25b3 \u2212 1', '\u25c7 = \u25cb \u2212 \u25a1',
            '\u2606 = \u25b3 + \u25a1']
    for i, r in enumerate(rows):
        big.append(text(r, -150, -86 + i * 50, size=30, bold=True, fill='#f4f1e8', hit=False))
    slate = soft_shadow(-30, -22, 60, 44, r=4, a=0.3) + [
        rect(-30, -22, 60, 44, r=4, fill='#2f4a3a', stroke='#8a5a36', lw=4),
        text('\u25a1 \u25b3 \u25cb', 0, 5, size=13, bold=True, align='center', fill='#f4f1e8', hit=False)]
    # The riddle worked out row by row, each shape's value from the rows above.
    value = {}
    ops = {'\u00d7': lambda a, b: a * b, '\u2212': lambda a, b: a - b, '+': lambda a, b: a + b}
    for r in rows:
        shape, worked = r.split(' = ')
        terms = [value[t] if t in value else int(t) if t.isdigit() else t for t in worked.split()]
        value[shape] = terms[0] if len(terms) == 1 else ops[terms[1]](terms[0], terms[2])
    riddle = hint('G_Hint1_085', slate, big, scale=0.15, shows=[value[t] for t in tag_shapes])
    bc = soft_shadow(-160, -90, 320, 180, r=6, a=0.35) + [
        rect(-160, -90, 320, 180, r=6, fill='#ffffff', stroke='#9a9a9a', lw=2),
        rect(-160, -90, 320, 36, r=6, fill='#3d7fd6', hit=False),
        text('CALL US', 0, -62, size=22, bold=True, align='center', fill='#ffffff', hit=False),
        text('91 47 362', 0, 34, size=46, bold=True, align='center', fill=INK, hit=False)]
    card2 = hint('G_Hint2_085', closed_card(52, 34, '#ffffff', '\u260e'), bc, scale=0.2)
    tags = [text(t, x, y, size=18, bold=True, align='center', fill='#fff6dc', hit=False)
            for t, (x, y) in zip(tag_shapes, [(-58, -96), (0, -96), (58, -96), (-29, 108), (29, 108)])]
    box85 = gbox('G_Box_085', 240, 236, '#7a4e2e', [place('Tween114_684', 'lock', frames=[1, 1])], front=tags)
    return {'clues': {'box85.lock': 'worked out: the chalk riddle of shapes'},
            'covers': {'box85': ['hint2']}, 'children': [
        place(backdrop('G_Art_085', room_kit.gbox_inside(330, 390, 240, 236, '#7a4e2e')), None),
        place('Symbol238_359', 'lock1', x=330, y=170),
        place(card2, 'hint2', x=330, y=390),
        place(box85, 'box85', x=330, y=390),
        place(riddle, 'hint1', x=240, y=580),
    ], 'data': {'box85.lock': {'frame_arr': ['', 2, 6, 5, 3, 8]},
                'lock1': {'frame_arr': ['', 9, 1, 4, 7, 3, 6, 2]}}}


# ------------------------------------------------------------------ 90

@room_kit.room('Nine-dial safe', door='A', zoom=True, wall_feature=False, lamp=False)
def level_90(pal, dx):
    # Nine-dial safe: three paintings, numbered I to III, give three digits each.
    def painting(numeral, digits, sky):
        w, h = 260, 200
        return soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
            rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, sky, shade(sky, -0.25)), stroke='#8a6a2a',
                 lw=12),
            poly([(-110, 70), (-40, -10), (20, 50), (60, 10), (110, 70)], fill=shade(sky, -0.45), hit=False),
            text(numeral, 0, -44, size=40, bold=True, align='center', fill='#ffffff', outline=INK, ow=3, hit=False),
            text(digits, 0, 40, size=46, bold=True, align='center', fill='#ffffff', outline=INK, ow=3, hit=False)]

    def small(numeral, sky):
        return soft_shadow(-26, -20, 52, 40, r=2, a=0.3) + [
            rect(-26, -20, 52, 40, r=2, fill=lin(0, -20, 0, 20, sky, shade(sky, -0.25)), stroke='#8a6a2a', lw=4),
            text(numeral, 0, 6, size=16, bold=True, align='center', fill='#ffffff', outline=INK, ow=2, hit=False)]
    kids = []
    for i, (num, dig, sky) in enumerate((('I', '5 8 2', '#e89a5a'), ('II', '7 1 9', '#6fa8dc'),
                                         ('III', '3 6 4', '#8bc38a'))):
        h = hint('G_Hint%d_090' % (i + 1), small(num, sky), painting(num, dig, sky), scale=0.2)
        kids.append(place(h, 'hint%d' % (i + 1), x=55 + i * 90, y=130))
    return {'clues': {'host1.m1': 'read in parts: three paintings give three digits each'},
            'children': kids + [
        place('Symbol429_1072', 'host1', x=150, y=360, scale=0.92, params={'holds': 'm1=Symbol10copy9_1073@1-2'}),
    ], 'data': {'host1.m1': {'frame_arr': ['', 5, 8, 2, 7, 1, 9, 3, 6, 4]}}}


# ------------------------------------------------------------------ 93

@room_kit.room('Signal box', door='B', wall_feature=False)
def level_93(pal, dx):
    # Signal box: the lever's handle is in the crate; pull the lever and the
    # signal board lights the code.
    return {'drops': [drop([56], 'board1', stop_at(2, shows=1))],
            'covers': {'box': ['p56']}, 'children': [
        place('Symbol310_582', 'lock1', x=338, y=150),
        place('Symbol220_1271', 'board1', x=330, y=380),
        place('Symbol444_1265', 'p56', x=300, y=568),
        place('Symbol174_608', 'box', x=300, y=560),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 10, 5, 2]}}}


# ------------------------------------------------------------------ 77

@room_kit.room('Fortune teller', door='A', zoom=True, wall_feature=False, lamp=False)
def level_77(pal, dx):
    # Fortune teller: the coin under the rug buys a card with the code.
    face = '#6b2f5a'
    art = [rect(-96, 40, 192, 50, r=6, fill=lin(0, 40, 0, 90, shade(face, 0.1), shade(face, -0.3)), stroke='#2b1226',
                lw=2, hit=False),
           text('MADAME ZORA', 0, 74, size=20, bold=True, align='center', fill='#f6d365', hit=False),
           poly([(-60, -92), (0, -110), (60, -92)], fill='#f6d365', stroke='#8a6a2a', lw=2, hit=False)]
    machine = room_class(ui.zoom_panel('G_Panel_077', 200, 220, face, art=art,
                                       children=[place('Symbol150_667', 'board1', x=0, y=-16, scale=0.58)]))
    return {'drops': [drop([53], 'solve1.board1')],
            'covers': {'rug': ['p53']}, 'children': [
        place('Symbol432_1101', 'lock1', x=140, y=190),
        place(machine, 'solve1', x=140, y=390, scale=0.55),
        place('Symbol414_995', 'p53', x=140, y=575),
        place('Symbol173_556', 'rug', x=140, y=570),
    ], 'data': {'lock1': {'frame_arr': ['', 1, 8, 8, 4]}}}


# ------------------------------------------------------------------ 79

@room_kit.room('Home cinema', door='B', zoom=True, wall_feature=False, lamp=False)
def level_79(pal, dx):
    # Home cinema: the film in the wardrobe, shown on the projector, gives
    # the blue lock's shapes.
    face = '#2c2f3a'
    cinema = room_class(ui.zoom_panel('G_Panel_079', 220, 240, face, title='CINEMA',
                                      art=[rect(-96, -92, 192, 110, r=4, fill='#f4f1e8', stroke='#111', lw=2,
                                                hit=False)],
                                      children=[place('Symbol106_387', 'board1', x=0, y=30, scale=0.7)]))
    return {'locks': {'Symbol260_376': {'lock_gate': 'Data.seen_c19'}},
            'drops': [drop([54], 'solve1.board1')],
            'clues': {'lock1': 'pictured: the blue film card shows heart, square, triangle, circle, star'},
            'covers': {'wardrobe': ['p54']}, 'children': [
        place('Symbol260_376', 'lock1', x=300, y=158),
        place('Symbol418_1029', 'p54', x=390, y=400),
        place('Symbol1copy93_987', 'wardrobe', x=390, y=374),
        place(cinema, 'solve1', x=250, y=575, scale=0.4),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 3, 2, 1, 4]}}}


# ------------------------------------------------------------------ 94

FLAG94 = ['RRWBB', 'RRWBB', 'KKKKK', 'BBWRR']
BRUSH = {'W': '#ffffff', 'K': '#2b2b2b', 'R': '#d9473c', 'B': '#3d7fd6'}


@room_kit.room('Paint by brush', door='A', zoom=True, wall_feature=False)
def level_94(pal, dx):
    # Paint by brush: paint the canvas like the flag card.
    big = soft_shadow(-170, -150, 340, 300, r=6, a=0.35) + [
        rect(-170, -150, 340, 300, r=6, fill='#fffdf6', stroke='#8a7a55', lw=2)]
    for r, row in enumerate(FLAG94):
        for c, k in enumerate(row):
            x, y = -150 + c * 60, -130 + r * 60
            big += [rect(x, y, 58, 58, fill=BRUSH[k], stroke='#555', lw=1.5, hit=False),
                    text(k, x + 29, y + 38, size=24, bold=True, align='center',
                         fill='#ffffff' if k in 'KB' else INK if k == 'W' else '#ffffff', outline=None, hit=False)]
    big.append(text('W white  K black  R red  B blue', 0, 134, size=16, bold=True, align='center', fill=INK,
                    hit=False))
    closed = soft_shadow(-30, -22, 60, 44, r=3, a=0.3) + [rect(-30, -22, 60, 44, r=3, fill='#fffdf6', stroke='#8a7a55',
                                                               lw=1.5)]
    for r, row in enumerate(FLAG94):
        for c, k in enumerate(row):
            closed.append(rect(-26 + c * 10.4, -18 + r * 9, 10, 8.6, fill=BRUSH[k], hit=False))
    flag = hint('G_Hint_094', closed, big, scale=0.18, shows=''.join(FLAG94))
    return {'clues': {'lock1': 'painted: the flag card, cell by cell'},
            'children': [
        place(flag, 'hint1', x=240, y=570),
        place('Symbol278_427', 'lock1', x=340, y=330),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 3, 1, 4, 4, 3, 3, 1, 4, 4, 2, 2, 2, 2, 2, 4, 4, 1, 3, 3]}}}


# ------------------------------------------------------------------ 75

@room_kit.room('Boarded door', door='C', zoom=True, wall_feature=False, lamp=False)
def level_75(pal, dx):
    # Boarded door: the log's position opens the sea chest; its key opens the
    # desk, whose crowbar takes the planks off the door handle.
    big = soft_shadow(-180, -130, 360, 260, r=4, a=0.35) + [
        rect(-180, -130, 360, 260, r=4, fill=lin(0, -130, 0, 130, '#f3e6c4', '#e0cc9c'), stroke='#7a5a36', lw=3),
        rect(-180, -130, 360, 40, r=4, fill='#7a4e2e', hit=False),
        text("SHIP'S LOG", 0, -102, size=22, bold=True, align='center', fill='#f3e6c4', hit=False),
        text('Position at anchor:', -150, -44, size=18, bold=True, fill='#5b4636', hit=False),
        text('Lat 48.15 N', -150, 8, size=32, bold=True, fill=INK, hit=False),
        text('Long 02.73 E', -150, 62, size=32, bold=True, fill=INK, hit=False),
        text('- the captain', 150, 108, size=16, align='right', fill='#5b4636', hit=False)]
    book = soft_shadow(-30, -22, 60, 44, r=3, a=0.3) + [
        rect(-30, -22, 60, 44, r=3, fill=lin(0, -22, 0, 22, '#8a5a36', '#5b3a22'), stroke='#3a2414', lw=1.5),
        rect(-26, -18, 52, 36, r=2, stroke='#d4b060', lw=1.2, hit=False),
        text('LOG', 0, 6, size=14, bold=True, align='center', fill='#f3e6c4', hit=False)]
    log = hint('G_Hint_075', book, big, scale=0.2)
    return {'drops': [drop([51], 'board1'), drop([52], 'board2')],
            'covers': {'chest': ['p52'], 'board1': ['door']}, 'children': [
        place('Symbol411_979', 'p52', x=330, y=212),
        place('Symbol7copy6_541', 'chest', x=330, y=200),
        place('Symbol409_981', 'p51', x=330, y=402),
        place('Symbol23_85', 'board2', x=330, y=420),
        place(log, 'hint1', x=390, y=585),
        place('Symbol87_362', 'board1', x=dx + 128, y=372),
    ], 'data': {'chest': {'frame_arr': ['', 4, 8, 1, 5, 10, 2, 7, 3]}}}


# ------------------------------------------------------------------ 99

@room_kit.room('Clockwork', door='A', zoom=True, wall_feature=False, lamp=False)
def level_99(pal, dx):
    # Clockwork: three gears (shelf, cushion, lockbox) set the clock going;
    # its face gives the keypad's code.
    big = soft_shadow(-120, -170, 240, 340, r=4, a=0.35) + [
        rect(-120, -170, 240, 340, r=4, fill='#fffdf6', stroke='#b9ad8e', lw=2),
        text('CLOCK REPAIRS', 0, -130, size=20, bold=True, align='center', fill='#8a5a36', hit=False),
        rect(-100, -116, 200, 3, fill='#8a5a36', hit=False),
        text('Lockbox code:', 0, -60, size=18, bold=True, align='center', fill='#5b4636', hit=False),
        text('4 4 8 3 1', 0, 0, size=40, bold=True, align='center', fill=INK, hit=False),
        text('fit all three gears', 0, 80, size=16, bold=True, align='center', fill='#5b4636', hit=False),
        [circle(-100 + i * 20, 170, 8, fill='#e9e2cf', hit=False) for i in range(11)]]
    ticket = hint('G_Hint_099', closed_card(44, 50, '#fffdf6', '#'), big, scale=0.18)
    face = '#5b4636'
    panel = room_class(ui.zoom_panel('G_Panel_099', 240, 200, face, title='CLOCKWORK',
                                     children=[place('Symbol232_1353', 'board1', x=0, y=12)]))
    stand = backdrop('G_Shelf_099', shelf(210, 470, 110))
    return {'drops': [drop([57, 58, 59], 'solve1.board1', advance())],
            'covers': {'box99': ['p59'], 'pillow': ['p58']}, 'children': [
        place(stand),
        place('Symbol172copy2_549', 'lock1', x=335, y=128),
        place('Symbol459copy2_1350', 'p59', x=314, y=300),
        place('Symbol158_459', 'box99', x=314, y=290),
        place('Symbol459_1347', 'p57', x=265, y=446),
        place(panel, 'solve1', x=420, y=420, scale=0.4),
        place('Symbol459copy_1349', 'p58', x=260, y=578),
        place('Symbol57_254', 'pillow', x=260, y=575),
        place(ticket, 'hint1', x=440, y=580),
    ], 'data': {'box99': {'frame_arr': ['', 4, 4, 8, 3, 1]}, 'lock1': {'frame_arr': ['', 9, 9, 1, 10]}}}


# ------------------------------------------------------------------ 68

@room_kit.room('Sailing ship tiles', door='A', zoom=True, wall_feature=False)
def level_68(pal, dx):
    # Sailing ship tiles: swap neighbouring tiles until the ship on the box
    # lid is whole.
    lid_pic = room_class(klass('G_ShipPicture_068', stops=[1], static=True, art=[layer(
        soft_shadow(-166, -166, 332, 332, r=8, a=0.35) + [
            rect(-166, -166, 332, 332, r=8, fill='#8a5a36', stroke='#4e321d', lw=3)])],
        children=[place('G_ShipTile', x=-115.5 + (k % 4) * 77, y=-115.5 + (k // 4) * 77, start=k + 1)
                  for k in range(16)]))
    closed = soft_shadow(-34, -26, 68, 52, r=4, a=0.3) + [
        rect(-34, -26, 68, 52, r=4, fill=lin(0, -26, 0, 26, '#a8743f', '#7a4e2e'), stroke='#4e321d', lw=2),
        rect(-26, -18, 52, 36, r=2, fill=lin(0, -18, 0, 18, '#9fd3ea', '#3d7fd6'), hit=False),
        poly([(-14, 8), (14, 8), (9, 14), (-9, 14)], fill='#6b4a2f', hit=False),
        poly([(0, -14), (0, 6), (12, 6)], fill='#fffaf0', hit=False),
        poly([(-2, -10), (-2, 6), (-12, 6)], fill='#fffaf0', hit=False)]
    lid = room_class(klass('G_Hint_068', frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                           children=[place(lid_pic, frames=[2, 2], scale=0.2)]))
    return {'children': [
        place('xcvv_472', 'tiles', x=148, y=320, scale=0.8),
        place(lid, 'hint1', x=150, y=580),
    ], 'data': {'tiles': {'ansArr': ['', 1, 2, 8, 4, 9, 5, 11, 7, 6, 10, 16, 12, 14, 13, 3, 15]}}}


# ------------------------------------------------------------------ 81

@room_kit.room('Sliding picture', door='A', zoom=True)
def level_81(pal, dx):
    # Sliding picture: the photo shows the cabinet's picture finished.
    pic = room_class(klass('G_SlidePicture_081', stops=[1], static=True, art=[layer(
        soft_shadow(-160, -160, 320, 320, r=6, a=0.35) + [
            rect(-160, -160, 320, 320, r=6, fill='#fffdf6', stroke='#b9ad8e', lw=3),
            rect(-150, -150, 300, 300, fill='#d8cfbb', hit=False)])],
        children=[place('G_SlideTile', x=-100 + (k % 3) * 100, y=-100 + (k // 3) * 100, start=f)
                  for k, f in enumerate((1, 2, 3, 4, 6, 7, 8, 9, 5))]))
    closed = soft_shadow(-26, -30, 52, 60, r=2, a=0.3) + [
        rect(-26, -30, 52, 60, r=2, fill='#fffdf6', stroke='#b9ad8e', lw=1.5),
        rect(-21, -25, 42, 42, fill='#d8cfbb', hit=False)] + [
        rect(-21 + (k % 3) * 14, -25 + (k // 3) * 14, 13, 13, fill=['#e89a5a', '#6fa8dc', '#8bc38a'][k % 3],
             hit=False) for k in range(8)]
    photo = room_class(klass('G_Hint_081', frames=2, stops=[1, 2], art=[layer(closed, frames=1)],
                             children=[place(pic, frames=[2, 2], scale=0.18)]))
    return {'children': [
        place(photo, 'hint1', x=400, y=585),
        place('Symbol436_1196', 'host1', x=252, y=560, params={'holds': 'tiles=Symbol4copy20_1197@2 y=-240'}),
    ], 'data': {'host1': {'numArr15': ['', 1, 2, 3, 4, 6, 7, 8, 9, 5]}}}


# ------------------------------------------------------------------ 86

@room_kit.room('Warehouse', door='A', wall_feature=False, lamp=False)
def level_86(pal, dx):
    # Warehouse: push both crates onto the marks.
    return {'children': [
        place('Symbol13copy_1120', 'soko', x=8, y=108, scale=0.7),
    ], 'data': {}}


# ------------------------------------------------------------------ 96

@room_kit.room('The games table', door='A')
def level_96(pal, dx):
    # The games table: slide the tokens onto the zones of their colours.
    tray = room_class(klass('G_Tray_096', stops=[1], art=[layer(
        [rect(-232, -232, 464, 464, r=32, fill=alpha('#000000', 0.25), hit=False)])],
        children=[place('Symbol3copy17_866', 'board')]))
    return {'children': [
        # The tray is scaled to sit inside the box's open view, under its title.
        place('Symbol1copy126_1179', 'host1', x=240, y=565,
              params={'holds': '%s=%s@2 y=-222 scale=0.82' % ('tray', tray)}),
    ], 'data': {}}


# ------------------------------------------------------------------ 83

@room_kit.room('Toy box', door='B', wall_feature=False, lamp=False)
def level_83(pal, dx):
    # Toy box: slide the red block out of the tray; the lid springs open on
    # the key to the covered picture, which shows the code.
    # The torch is electric: a key switch on the wall under its bracket,
    # wired to it, is where the key goes (a drop on the picture counts too).
    steel = '#8d9ba3'
    switch = [polyline([(76, 30), (76, 36), (88, 36), (88, 42)], stroke='#22222a', lw=2.5, hit=False),
              rect(78, 42, 20, 34, r=4, fill=lin(0, 42, 0, 76, shade(steel, 0.35), shade(steel, -0.2)),
                   stroke='#2f3a42', lw=1.5, hit=False),
              circle(88, 52, 3.6, fill='#1b1f24', hit=False), rect(86.9, 52, 2.2, 8, fill='#1b1f24', hit=False),
              poly([(88, 63), (91, 67.5), (88, 72), (85, 67.5)], fill='#ffb43a', stroke='#8a4a10', lw=0.8,
                   hit=False)]
    return {'drops': [drop([55], 'board1')],
            'children': [
        place('Symbol452_1304', 'lock1', x=335, y=150),
        place(room_class(room_kit.torch_picture_card('G_TorchCard_083', plaque(-44, -16, 88, 32, '2 7 1 9', size=20))),
              x=335, y=335),
        place(backdrop('G_TorchSwitch_083', switch), x=335, y=335),
        place('Symbol5copy8_575', 'board1', x=335, y=335),
        # In the middle, so that the box's open view stays on the stage.
        place('Symbol118_1360', 'host1', x=240, y=572,
              params={'holds': 'tray=Symbol1copy29_1361@2 y=-200; p55=Symbol431_1099@22 y=2'}),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 7, 1, 9]}}}


# ------------------------------------------------------------------ 72

# The track is worked zoomed, so its pieces keep a finger's size.
@room_kit.room('Three-armed track', door='A', zoom=True, wall_feature=False, lamp=False)
def level_72(pal, dx):
    # Three-armed track: exchange pieces until each stands on its colour.
    # The track is a zoom panel: small in the room, full size (pieces of a
    # finger's size) when zoomed.
    panel = room_class(ui.zoom_panel('G_Panel_072', 228, 262, '#6b5a45', title='TRACK',
                                     children=[place('Puzzle02_1313', 'track', y=22, scale=0.5)]))
    return {'children': [
        place(panel, 'solve1', x=150, y=360),
    ], 'data': {'solve1.track': {'aansArr': ['', 1, 1, 1, 4, 0, 0, 4, 2, 2, 2, 4, 3, 3, 3],
                          'ansArr': ['', 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4]}}}


ROOMS = {
    72: level_72,
    67: level_67, 68: level_68, 69: level_69, 70: level_70, 71: level_71, 73: level_73, 74: level_74,
    75: level_75, 76: level_76, 77: level_77, 78: level_78, 79: level_79, 80: level_80, 81: level_81,
    82: level_82, 83: level_83, 84: level_84, 85: level_85, 86: level_86, 87: level_87, 88: level_88,
    89: level_89, 90: level_90, 91: level_91, 92: level_92, 93: level_93, 94: level_94, 95: level_95,
    96: level_96, 97: level_97, 98: level_98, 99: level_99, 100: level_100,
}
