#!/usr/bin/env python3
"""Writes content/library/minigames_a.json: the board mini-games (three
sliding token boards, the box pushing warehouse, the sliding tile picture
and the tile swap ship) and the small classes they are built from.

    python3 tools/content/minigames_a.py [CONTENT_DIR]

Every board keeps its pieces at least 44 units across, and shows what it
wants: coloured zones under the tokens, numbered sockets, painted targets
for the crates, and pictures whose pieces fit together.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from panel_rules import add_rules, check_links  # noqa: E402
from lkart import (alpha, chosen_mark, circle, klass, layer, lin, n, place, poly, rad, rect, round_line, shade,  # noqa: E402
                   soft_disc_shadow, soft_shadow, text, write_json, ellipse)

INK = '#3b2f2a'
COLOURS = {'red': '#e2483d', 'orange': '#f08a24', 'yellow': '#f2c524', 'green': '#3fae4a', 'blue': '#3a7fd6',
           'purple': '#8e52c4'}


def disc_token(name, colour, r, label=None, label_size=None):
    """A glossy round token with its origin at the centre."""
    shapes = soft_disc_shadow(0, 0, r, a=0.35, spread=5, dy=3)
    shapes += [circle(0, 0, r, fill=rad(-r * 0.35, -r * 0.4, 1, 0, 0, r, shade(colour, 0.45), colour, shade(colour, -0.3)),
                      stroke=shade(colour, -0.5), lw=2),
               ellipse(-r * 0.25, -r * 0.45, r * 0.45, r * 0.22, fill=alpha('#ffffff', 0.45), hit=False)]
    if label is not None:
        s = label_size or r * 0.9
        shapes.append(text(str(label), 0, s * 0.36, size=s, bold=True, align='center', fill='#ffffff',
                           outline=shade(colour, -0.55), ow=3))
    return klass(name, stops=[1], art=[layer(shapes)])


def hole_token(name, r, colour='#2b211d'):
    """The free node's token: a dark hollow (it is drawn, so it can be tested)."""
    return klass(name, stops=[1], art=[layer([
        circle(0, 0, r, fill=rad(0, r * 0.3, 1, 0, 0, r, alpha(colour, 0.7), alpha(colour, 0.35)),
               stroke=alpha('#000000', 0.35), lw=2)])])


def edges_of(arrlist):
    seen = set()
    for a, lst in enumerate(arrlist):
        for b in lst:
            seen.add((min(a, b), max(a, b)))
    return sorted(seen)


def groove(p, q, w=14, colour='#8a6a4a'):
    return round_line(p[0], p[1], q[0], q[1], w, fill=colour)


# ------------------------------------------------------------------ 21 nodes

TRAY_ARR = [[], [10, 20, 5, 21], [18, 21, 15, 3], [2, 12, 7], [18, 19, 16], [1, 6, 8], [5, 18, 19, 21], [3, 18, 16],
            [5, 19], [10, 13], [1, 9, 11], [10, 13, 15, 21], [3, 15, 17], [9, 11, 14], [13, 15, 17], [2, 11, 12, 14],
            [7, 4], [12, 14], [2, 4, 6, 7], [4, 6, 8], [10, 1, 5], [1, 2, 6, 11]]
# The nodes stand on a 5 x 5 lattice (column, row); node 20 alone in column 0.
TRAY_CELL = {9: (1, 0), 13: (2, 0), 14: (3, 0), 17: (4, 0), 10: (1, 1), 11: (2, 1), 15: (3, 1), 12: (4, 1),
             20: (0, 2), 1: (1, 2), 21: (2, 2), 2: (3, 2), 3: (4, 2), 5: (1, 3), 6: (2, 3), 18: (3, 3), 7: (4, 3),
             8: (1, 4), 19: (2, 4), 4: (3, 4), 16: (4, 4)}
TRAY_STEP = 80
TRAY_ZONES = [('red', [1, 2, 20, 21]), ('yellow', [5, 6, 8, 19]), ('green', [9, 10, 11, 13]),
              ('blue', [4, 7, 16, 18]), ('purple', [12, 14, 15, 17])]


def tray_pos(k):
    c, r = TRAY_CELL[k]
    return ((c - 2) * TRAY_STEP, (r - 2) * TRAY_STEP)


def tray_classes():
    out = []
    r_tok = 28
    margin = 37
    children = []
    for z, (col, nodes) in enumerate(TRAY_ZONES, 1):
        xs = [tray_pos(k)[0] for k in nodes]
        ys = [tray_pos(k)[1] for k in nodes]
        x0, y0, x1, y1 = min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin
        c = COLOURS[col]
        cls = 'G_TrayZone%d' % z
        out.append(klass(cls, stops=[1], art=[layer([
            rect(x0, y0, x1 - x0, y1 - y0, r=22, fill=alpha(shade(c, 0.35), 0.55), stroke=c, lw=3),
            text(col[0].upper(), x0 + 11, y0 + 17, size=14, bold=True, align='center', fill=shade(c, -0.55),
                 hit=False)])]))
        children.append(place(cls, 'h%d' % z))
    for k in range(1, 21):
        col = TRAY_ZONES[(k - 1) // 4][0]
        x, y = tray_pos(k)
        children.append(place('G_Token_' + col, 'dd%d' % k, x=x, y=y))
    x, y = tray_pos(21)
    children.append(place('G_TrayHole', 'dd21', x=x, y=y))
    # Each colour also carries its letter, on the tokens and in a corner of its zone.
    for col in COLOURS:
        out.append(disc_token('G_Token_' + col, COLOURS[col], r_tok, label=col[0].upper(), label_size=22))
    out.append(hole_token('G_TrayHole', r_tok))
    # The board: a wooden tray with grooves along the connections and a
    # socket on each node. The one-way link from node 20 carries arrows.
    w = 5 * TRAY_STEP + 40
    shapes = soft_shadow(-w / 2, -w / 2, w, w, r=26, a=0.35, spread=10, dy=6)
    shapes += [rect(-w / 2, -w / 2, w, w, r=26, fill=lin(0, -w / 2, 0, w / 2, '#c8925c', '#a8703f'), stroke='#6e4525',
                    lw=4),
               rect(-w / 2 + 12, -w / 2 + 12, w - 24, w - 24, r=18, fill=lin(0, -w / 2, 0, w / 2, '#e6bf8a', '#d2a26a'),
                    stroke=alpha('#6e4525', 0.6), lw=2)]
    check_links('Symbol3copy17_866', TRAY_ARR, tray_pos, r_tok)
    for a, b in edges_of(TRAY_ARR):
        shapes += groove(tray_pos(a), tray_pos(b))
    for k in range(1, 22):
        x, y = tray_pos(k)
        shapes.append(circle(x, y, 31, fill='#7d5836', stroke=alpha('#000000', 0.25), lw=1))
    for b in (10, 5):
        (x0, y0), (x1, y1) = tray_pos(20), tray_pos(b)
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ang = math.atan2(y1 - y0, x1 - x0)
        tip = (mx + 8 * math.cos(ang), my + 8 * math.sin(ang))
        l = (mx - 6 * math.cos(ang) - 7 * math.sin(ang), my - 6 * math.sin(ang) + 7 * math.cos(ang))
        r = (mx - 6 * math.cos(ang) + 7 * math.sin(ang), my - 6 * math.sin(ang) - 7 * math.cos(ang))
        shapes.append(poly([tip, l, r], fill='#fff4d8', stroke='#6e4525', lw=1.5, hit=False))
    out.append(klass('Symbol3copy17_866', stops=[1], art=[layer(shapes)], children=children))
    return out


# ------------------------------------------------------------------ 8 nodes

DOOR_ARR = [[], [6, 8, 5], [3, 8, 5], [4, 8, 2], [7, 8, 3], [2, 1], [1, 7], [6, 4, 8], [7, 2, 1, 4, 3]]
DOOR_RING = [1, 6, 7, 4, 3, 2, 5]
DOOR_R = 84
# Zone k sits on socket DOOR_ZONE[k] (the hub, 8, ends blank).
DOOR_ZONE = [None, 6, 5, 2, 3, 1, 7, 4, 8]
DOOR_TOKEN_COLOURS = ['#e2483d', '#f08a24', '#e0b81a', '#3fae4a', '#2fa3b5', '#3a7fd6', '#8e52c4']


def door_pos(k):
    if k == 8:
        return (0, 0)
    i = DOOR_RING.index(k)
    t = math.radians(-90 + i * 360 / 7)
    return (DOOR_R * math.cos(t), DOOR_R * math.sin(t))


def door_classes():
    out = []
    r_tok = 22
    children = []
    for z in range(1, 9):
        sx, sy = door_pos(DOOR_ZONE[z])
        shapes = [circle(sx, sy, 9, fill='#fff4d8', stroke=INK, lw=1.5)]
        if z < 8:
            # The painted number beside the socket, outside the ring, where no disc ever stands.
            d = math.hypot(sx, sy)
            tx, ty = sx / d * (DOOR_R + 40), sy / d * (DOOR_R + 40)
            shapes += [circle(tx, ty, 13, fill=DOOR_TOKEN_COLOURS[z - 1], stroke='#ffffff', lw=2),
                       text(str(z), tx, ty + 6, size=16, bold=True, align='center', fill='#ffffff')]
        else:
            shapes += [circle(0, 0, 16, stroke='#fff4d8', lw=2, fill=alpha('#fff4d8', 0.15))]
        cls = 'G_DoorZone%d' % z
        out.append(klass(cls, stops=[1], art=[layer(shapes)]))
        children.append(place(cls, 'h%d' % z))
    for k in range(1, 8):
        x, y = door_pos(k)
        cls = 'G_DoorDisc%d' % k
        out.append(disc_token(cls, DOOR_TOKEN_COLOURS[k - 1], r_tok, label=k, label_size=22))
        children.append(place(cls, 'b%d' % k, x=x, y=y))
    out.append(klass('G_DoorBlank', stops=[1], art=[layer(
        soft_disc_shadow(0, 0, r_tok, a=0.3, spread=4, dy=2) +
        [circle(0, 0, r_tok, fill=rad(-7, -8, 1, 0, 0, r_tok, '#f4efe6', '#cfc6b8'), stroke='#8d8271', lw=2)])]))
    children.append(place('G_DoorBlank', 'b8', x=0, y=0))
    R = DOOR_R + 58
    shapes = soft_disc_shadow(0, 0, R, a=0.35, spread=8, dy=5)
    shapes += [circle(0, 0, R, fill=rad(-30, -40, 5, 0, 0, R, '#7d8a99', '#4e5a68'), stroke='#2c333b', lw=4),
               circle(0, 0, DOOR_R + 24, stroke=alpha('#ffffff', 0.25), lw=2)]
    # The links, light on the dark board and clear between the discs: a
    # disc moves only along one of them.
    check_links('Tween115_698', DOOR_ARR, door_pos, r_tok)
    for a, b in edges_of(DOOR_ARR):
        shapes += groove(door_pos(a), door_pos(b), w=10, colour='#d8dee6')
    for k in range(1, 9):
        x, y = door_pos(k)
        shapes.append(circle(x, y, r_tok + 3, fill='#2f3842'))
    out.append(klass('Tween115_698', stops=[1], art=[layer(shapes)], children=children))
    return out


# ------------------------------------------------------------------ 7 nodes

GARDEN_ARR = [[], [5, 7], [4, 7], [4, 5], [2, 3, 6], [1, 3, 6], [4, 5, 7], [1, 2, 6]]
GARDEN_RING = [7, 2, 4, 3, 5, 1]
GARDEN_R = 112
GARDEN_ZONE = [None, 6, 4, 5, 3, 2, 1]  # zone k lies on that node
STONE_COLOURS = ['red', 'orange', 'yellow', 'green', 'blue', 'purple']


def garden_pos(k):
    if k == 6:
        return (0, 0)
    i = GARDEN_RING.index(k)
    t = math.radians(-90 + i * 60)
    return (GARDEN_R * math.cos(t), GARDEN_R * math.sin(t))


def garden_classes():
    out = []
    children = []
    for z in range(1, 7):
        x, y = garden_pos(GARDEN_ZONE[z])
        c = COLOURS[STONE_COLOURS[z - 1]]
        cls = 'G_GardenZone%d' % z
        shapes = [circle(x, y, 38, fill=alpha(shade(c, 0.3), 0.8), stroke=shade(c, -0.2), lw=3)]
        for i in range(8):
            t = math.radians(i * 45 + 22)
            shapes.append(circle(x + 33 * math.cos(t), y + 33 * math.sin(t), 4, fill=shade(c, 0.55), hit=False))
        # The patch's letter above and below its stone, so a patch reads
        # without colour vision while a stone stands on it.
        shapes += [text(STONE_COLOURS[z - 1][0].upper(), x, y + dy, size=11, bold=True, align='center', fill=INK,
                        hit=False) for dy in (-28, 36)]
        out.append(klass(cls, stops=[1], art=[layer(shapes)]))
        children.append(place(cls, 'h%d' % z))
    for k in range(1, 7):
        x, y = garden_pos(k)
        col = STONE_COLOURS[k - 1]
        c = COLOURS[col]
        cls = 'G_Stone_' + col
        shapes = soft_disc_shadow(0, 0, 26, a=0.4, spread=5, dy=4)
        shapes += [poly([(26 * math.cos(math.radians(a)) * (1 + 0.06 * math.sin(a * 3)),
                          25 * math.sin(math.radians(a)) * (1 + 0.06 * math.cos(a * 2))) for a in range(0, 360, 20)],
                        fill=rad(-8, -10, 2, 0, 0, 28, shade(c, 0.45), c, shade(c, -0.35)), stroke=shade(c, -0.55), lw=2),
                   ellipse(-8, -11, 9, 5, fill=alpha('#ffffff', 0.45), hit=False),
                   text(col[0].upper(), 0, 7, size=20, bold=True, align='center', fill='#ffffff',
                        outline=alpha('#000000', 0.5), ow=1.5, hit=False)]
        out.append(klass(cls, stops=[1], art=[layer(shapes)]))
        children.append(place(cls, 'dd%d' % k, x=x, y=y))
    out.append(hole_token('G_GardenHole', 24, colour='#3a2a1a'))
    children.append(place('G_GardenHole', 'dd7', x=garden_pos(7)[0], y=garden_pos(7)[1]))
    R = GARDEN_R + 58
    shapes = [ellipse(0, 8, R + 6, R, fill=alpha('#000000', 0.18), hit=False),
              # The lawn takes no press: the board hears presses through its
              # stones, spots and paths only (it stands close to the door).
              circle(0, 0, R, fill=rad(-40, -50, 10, 0, 0, R, '#9fd17a', '#5f9f45'), stroke='#3f6e2c', lw=4,
                     hit=False)]
    check_links('Tween30_1340', GARDEN_ARR, garden_pos, 38)
    for a, b in edges_of(GARDEN_ARR):
        shapes += groove(garden_pos(a), garden_pos(b), w=22, colour='#d9c49a')
    for k in range(1, 8):
        x, y = garden_pos(k)
        shapes.append(circle(x, y, 30, fill='#c9b183', stroke=alpha('#6b5734', 0.5), lw=2))
    for i, (x, y) in enumerate([(-150, -40), (140, 60), (-60, 150), (70, -150), (150, -90), (-140, 90)]):
        shapes += [circle(x, y, 6, fill='#f6f0a0', hit=False), circle(x, y, 2.5, fill='#e88a2a', hit=False)]
    out.append(klass('Tween30_1340', stops=[1], art=[layer(shapes)], children=children))
    return out


# ------------------------------------------------------------------ warehouse

CELL = 56
SOKO = ['#######',
        '#  #  #',
        '#.$#$@#',
        '#   . #',
        '# ## ##',
        '#    ##',
        '#######']


def cell_centre(c, r):
    return (c * CELL + CELL / 2, r * CELL + CELL / 2)


def probes():
    """Probe children t1..t4 (right, left, up, down), one step out. Each sits
    off the centre of the next cell by its own offset, so the probes of two
    pieces never meet each other, while any crate or wall in that cell covers
    them all."""
    offs = {1: (CELL, -14), 2: (-CELL, 14), 3: (14, -CELL), 4: (-14, CELL)}
    return [place('G_Probe', 't%d' % k, x=dx, y=dy) for k, (dx, dy) in offs.items()]


def soko_classes():
    out = [klass('G_Probe', stops=[1], art=[layer([rect(-4, -4, 8, 8, fill='#000000', a=0.01, hit=False)])])]
    # The player: a round little porter with a cap.
    pl = soft_disc_shadow(0, 4, 21, a=0.35, spread=4, dy=2)
    pl += [circle(0, 0, 22, fill=rad(-6, -8, 2, 0, 0, 24, '#ffe0b8', '#f2b47c', '#d98a4f'), stroke='#7a4a25', lw=2),
           poly([(-20, -6), (-16, -20), (0, -25), (16, -20), (20, -6), (0, -11)], fill='#3a7fd6', stroke='#1f4f8f', lw=2),
           circle(-7, 2, 3, fill=INK), circle(7, 2, 3, fill=INK),
           poly([(-7, 10), (0, 14), (7, 10), (0, 12)], fill='#b5523a')]
    out.append(klass('G_Porter', stops=[1], art=[layer(pl)], children=probes()))
    # A crate: frame 1 loose, frame 2 fixed on its target (lit green).
    def crate(face, edge):
        return soft_shadow(-22, -22, 44, 44, r=5, a=0.3, spread=4, dy=3) + [
            rect(-22, -22, 44, 44, r=5, fill=lin(0, -22, 0, 22, shade(face, 0.25), face), stroke=edge, lw=3),
            rect(-16, -16, 32, 32, r=3, stroke=alpha(edge, 0.7), lw=2),
            round_line(-14, -14, 14, 14, 5, fill=alpha(edge, 0.75)),
            round_line(-14, 14, 14, -14, 5, fill=alpha(edge, 0.75))]
    out.append(klass('G_Crate', frames=2, stops=[1, 2], art=[
        layer(crate('#d79b55', '#7a4a1f'), frames=1),
        layer(crate('#7fd36a', '#2f7a2a') + [circle(0, 0, 9, fill='#ffffff', stroke='#2f7a2a', lw=2)], frames=2)],
        children=probes()))
    # A target: a painted ring; its child `hits` is the spot a crate must cover.
    out.append(klass('G_SokoHits', stops=[1], art=[layer([circle(0, 0, 6, fill=alpha('#c0392b', 0.9))])]))
    out.append(klass('G_SokoTarget', stops=[1], art=[layer([
        circle(0, 0, 24, fill=alpha('#ffeaa0', 0.55), stroke='#c0392b', lw=3),
        circle(0, 0, 15, stroke=alpha('#c0392b', 0.8), lw=2)])], children=[place('G_SokoHits', 'hits')]))
    # The walls: what `ground` draws is what stops the pieces.
    walls = []
    for r, row in enumerate(SOKO):
        for c, ch in enumerate(row):
            if ch == '#':
                x, y = c * CELL, r * CELL
                walls += [rect(x, y, CELL, CELL, fill=lin(x, y, x, y + CELL, '#9c5b3b', '#7b4128'), stroke='#4e2716', lw=1.5),
                          rect(x + 2, y + CELL / 2 - 1, CELL - 4, 2, fill=alpha('#4e2716', 0.6), hit=False),
                          rect(x + CELL / 2 - 1, y + 2, 2, CELL / 2 - 3, fill=alpha('#4e2716', 0.6), hit=False),
                          rect(x + 2, y + 2, CELL - 4, 4, fill=alpha('#ffffff', 0.15), hit=False)]
    out.append(klass('G_SokoWalls', stops=[1], art=[layer(walls)]))
    # Buttons: arrows and the restart.
    def button(name, label_shapes):
        return klass(name, stops=[1], art=[layer(soft_shadow(-32, -32, 64, 64, r=14, a=0.3, spread=4, dy=3) + [
            rect(-32, -32, 64, 64, r=14, fill=lin(0, -32, 0, 32, '#5fb0ff', '#2f7fd6'), stroke='#1d4f8a', lw=3),
            rect(-26, -28, 52, 20, r=9, fill=alpha('#ffffff', 0.25), hit=False)] + label_shapes)])
    arrow = [(0, -16), (16, 4), (6, 4), (6, 16), (-6, 16), (-6, 4), (-16, 4)]
    def rot(pts, deg):
        t = math.radians(deg)
        return [(x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)) for x, y in pts]
    for name, deg in (('G_SokoRight', 90), ('G_SokoLeft', -90), ('G_SokoUp', 0), ('G_SokoDown', 180)):
        out.append(button(name, [poly(rot(arrow, deg), fill='#ffffff', stroke='#1d4f8a', lw=2)]))
    out.append(klass('G_SokoReset', stops=[1], art=[layer(soft_shadow(-44, -32, 88, 64, r=14, a=0.3, spread=4, dy=3) + [
        rect(-44, -32, 88, 64, r=14, fill=lin(0, -32, 0, 32, '#ffb45f', '#e07a22'), stroke='#8a4a12', lw=3),
        rect(-38, -28, 76, 20, r=9, fill=alpha('#ffffff', 0.25), hit=False),
        text('RESET', 0, 8, size=18, bold=True, align='center', fill='#ffffff', outline='#8a4a12', ow=2)])]))
    W = len(SOKO[0]) * CELL
    H = len(SOKO) * CELL
    bg = soft_shadow(-12, -12, W + 24, H + 100, r=18, a=0.35, spread=10, dy=6)
    bg += [rect(-12, -12, W + 24, H + 100, r=18, fill='#3d4650', stroke='#232a31', lw=3),
           rect(0, 0, W, H, fill=lin(0, 0, W, H, '#e9dcc0', '#d6c39c'))]
    for i in range(1, len(SOKO[0])):
        bg.append(rect(i * CELL - 0.5, 0, 1, H, fill=alpha('#8a7450', 0.35), hit=False))
    for j in range(1, len(SOKO)):
        bg.append(rect(0, j * CELL - 0.5, W, 1, fill=alpha('#8a7450', 0.35), hit=False))
    children = [place('G_SokoWalls', 'ground', frames=1)]
    boxes, targets, player = [], [], None
    for r, row in enumerate(SOKO):
        for c, ch in enumerate(row):
            if ch == '.':
                targets.append((c, r))
            elif ch == '$':
                boxes.append((c, r))
            elif ch == '@':
                player = (c, r)
    for i, (c, r) in enumerate(targets, 1):
        x, y = cell_centre(c, r)
        children.append(place('G_SokoTarget', 'h%d' % i, x=x, y=y, frames=1))
    for i, (c, r) in enumerate(boxes, 1):
        x, y = cell_centre(c, r)
        children.append(place('G_Crate', 'dd%d' % i, x=x, y=y, frames=1))
    x, y = cell_centre(*player)
    children.append(place('G_Porter', 'balls', x=x, y=y, frames=1))
    by = H + 50
    for name, cls, bx in (('btn2', 'G_SokoLeft', 38), ('btn3', 'G_SokoUp', 112), ('btn4', 'G_SokoDown', 186),
                          ('btn1', 'G_SokoRight', 260)):
        children.append(place(cls, name, x=bx, y=by, frames=1))
    children.append(place('G_SokoReset', 'Reset', x=W - 50, y=by, frames=1))
    out.append(klass('Symbol13copy_1120', frames=2, art=[layer(bg)], children=children))
    return out


# ------------------------------------------------------------------ pictures cut into tiles

def clip_poly(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to a box."""
    def clip(pts, inside, cut):
        res = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    res.append(cut(q, p))
                res.append(p)
            elif inside(q):
                res.append(cut(q, p))
        return res

    def cx(v):
        return lambda a, b: (v, a[1] + (b[1] - a[1]) * (v - a[0]) / (b[0] - a[0]))

    def cy(v):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]), v)
    for inside, cut in ((lambda p: p[0] >= x0, cx(x0)), (lambda p: p[0] <= x1, cx(x1)),
                        (lambda p: p[1] >= y0, cy(y0)), (lambda p: p[1] <= y1, cy(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cut)
    return pts


def circle_pts(cx, cy, r, k=28, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(2 * math.pi * i / k), cy + ry * math.sin(2 * math.pi * i / k)) for i in range(k)]


def shift_paint(p, dx, dy):
    if isinstance(p, dict):
        q = dict(p)
        if 'linear' in p:
            a = p['linear']
            q['linear'] = [n(a[0] + dx), n(a[1] + dy), n(a[2] + dx), n(a[3] + dy)]
        if 'radial' in p:
            a = p['radial']
            q['radial'] = [n(a[0] + dx), n(a[1] + dy), a[2], n(a[3] + dx), n(a[4] + dy), a[5]]
        return q
    return p


def cut_piece(picture, x0, y0, size):
    """The picture's polygons inside one cell, moved so the cell's centre is the origin."""
    out = []
    h = size / 2
    for pts, fill, stroke in picture:
        c = clip_poly(pts, x0, y0, x0 + size, y0 + size)
        if len(c) < 3:
            continue
        pts2 = [(x - x0 - h, y - y0 - h) for x, y in c]
        out.append(poly(pts2, fill=shift_paint(fill, -x0 - h, -y0 - h), stroke=stroke, lw=1 if stroke else None))
    return out


def whole_picture(picture, dx=0, dy=0):
    return [poly([(x + dx, y + dy) for x, y in pts], fill=shift_paint(fill, dx, dy), stroke=stroke,
                 lw=1 if stroke else None) for pts, fill, stroke in picture]


def sea_things(S):
    """What floats in the ship picture's sea, one thing of its own shape and
    shade in each of the bottom row's pieces (a plain sea of streaks would
    leave four pieces alike): the hull's dark reflection across the middle
    two, a striped buoy, a jumping fish, a white breaking wave and a dark
    rock in its foam."""
    P = [([(S * 0.3, S * 0.765), (S * 0.74, S * 0.765), (S * 0.68, S * 0.84), (S * 0.36, S * 0.84)],
          alpha('#08223f', 0.55), None)]
    bx, by = S * 0.12, S * 0.88  # the buoy: red with a white band, on its float
    P += [(circle_pts(bx, by + S * 0.05, S * 0.07, ry=S * 0.018), alpha('#ffffff', 0.5), None),
          ([(bx - S * 0.045, by + S * 0.05), (bx - S * 0.03, by - S * 0.07), (bx + S * 0.03, by - S * 0.07),
            (bx + S * 0.045, by + S * 0.05)], '#d8321e', '#5a0e06'),
          ([(bx - S * 0.039, by - S * 0.02), (bx + S * 0.039, by - S * 0.02), (bx + S * 0.042, by + S * 0.015),
            (bx - S * 0.042, by + S * 0.015)], '#ffffff', None),
          (circle_pts(bx, by - S * 0.085, S * 0.018), '#ffe27a', '#5a0e06')]
    fx, fy = S * 0.39, S * 0.9  # the fish, leaping to the left out of a ring of splash
    P += [(circle_pts(fx + S * 0.01, fy + S * 0.06, S * 0.06, ry=S * 0.015), alpha('#ffffff', 0.6), None),
          (circle_pts(fx, fy, S * 0.055, ry=S * 0.025), '#ff9a2e', '#7a3a08'),
          ([(fx + S * 0.045, fy), (fx + S * 0.085, fy - S * 0.03), (fx + S * 0.08, fy + S * 0.03)], '#ff9a2e',
           '#7a3a08'),
          (circle_pts(fx - S * 0.03, fy - S * 0.006, S * 0.007), '#1a1a1a', None)]
    wx, wy = S * 0.62, S * 0.94  # the breaking wave: a white crest curling over
    P += [([(wx - S * 0.11, wy + S * 0.03), (wx - S * 0.06, wy - S * 0.02), (wx, wy - S * 0.06),
            (wx + S * 0.06, wy - S * 0.055), (wx + S * 0.09, wy - S * 0.025), (wx + S * 0.05, wy - S * 0.03),
            (wx + S * 0.03, wy), (wx + S * 0.1, wy + S * 0.03)], '#f4fbff', '#7fb0d8')]
    rx, ry = S * 0.88, S * 0.9  # the rock: dark stone with foam round its foot
    P += [([(rx - S * 0.08, ry + S * 0.04), (rx - S * 0.05, ry - S * 0.03), (rx - S * 0.01, ry - S * 0.06),
            (rx + S * 0.04, ry - S * 0.04), (rx + S * 0.08, ry + S * 0.04)], '#4a4440', '#1e1a18'),
          ([(rx - S * 0.03, ry - S * 0.035), (rx - S * 0.01, ry - S * 0.055), (rx + S * 0.02, ry - S * 0.045)],
           '#7a726c', None),
          (circle_pts(rx, ry + S * 0.045, S * 0.1, ry=S * 0.02), alpha('#ffffff', 0.85), None)]
    return P


def ship_picture(S):
    """A sailing ship on a blue sea under a sunny sky, S x S, top-left origin."""
    P = []
    P.append(([(0, 0), (S, 0), (S, S * 0.62), (0, S * 0.62)], lin(0, 0, 0, S * 0.62, '#7fc8f8', '#d8f0ff'), None))
    P.append((circle_pts(S * 0.8, S * 0.16, S * 0.09), '#ffd23f', None))
    for cx, cy, r in ((0.18, 0.14, 0.07), (0.27, 0.12, 0.09), (0.36, 0.15, 0.06), (0.6, 0.3, 0.05), (0.68, 0.28, 0.07)):
        P.append((circle_pts(S * cx, S * cy, S * r, ry=S * r * 0.7), '#ffffff', None))
    P.append(([(0, S * 0.62), (S, S * 0.62), (S, S), (0, S)], lin(0, S * 0.62, 0, S, '#2f80c8', '#123f78'), None))
    for i in range(5):
        y = S * (0.7 + i * 0.065)
        P.append(([(S * (0.05 + 0.17 * (i % 3)), y), (S * (0.25 + 0.17 * (i % 3)), y - 3), (S * (0.45 + 0.17 * (i % 3)), y),
                   (S * (0.25 + 0.17 * (i % 3)), y + 3)], '#8fd0ff', None))
    P += sea_things(S)
    # hull
    P.append(([(S * 0.18, S * 0.6), (S * 0.86, S * 0.6), (S * 0.76, S * 0.76), (S * 0.28, S * 0.76)],
              lin(0, S * 0.6, 0, S * 0.76, '#a0522d', '#5e2c14'), '#3a1a0a'))
    P.append(([(S * 0.2, S * 0.63), (S * 0.84, S * 0.63), (S * 0.83, S * 0.65), (S * 0.21, S * 0.65)], '#f2c14e', None))
    # masts
    for mx, top in ((0.42, 0.12), (0.64, 0.2)):
        P.append(([(S * mx - 3, S * top), (S * mx + 3, S * top), (S * mx + 3, S * 0.6), (S * mx - 3, S * 0.6)], '#5e2c14', None))
    # sails
    P.append(([(S * 0.43, S * 0.15), (S * 0.6, S * 0.52), (S * 0.43, S * 0.55)], lin(0, 0, S, 0, '#ffffff', '#e8e0d0'), '#9a8f7a'))
    P.append(([(S * 0.41, S * 0.18), (S * 0.41, S * 0.55), (S * 0.22, S * 0.52)], lin(0, 0, S, 0, '#f4ede0', '#ffffff'), '#9a8f7a'))
    P.append(([(S * 0.65, S * 0.23), (S * 0.8, S * 0.54), (S * 0.65, S * 0.56)], lin(0, 0, S, 0, '#ffffff', '#e8e0d0'), '#9a8f7a'))
    # flag
    P.append(([(S * 0.42, S * 0.12), (S * 0.52, S * 0.09), (S * 0.42, S * 0.06)], '#e2483d', None))
    # gulls: a flock of three on the left, one big gull on the right, so the
    # two sky pieces they fly in are not alike
    for gx, gy, k in ((0.07, 0.3, 0.8), (0.15, 0.37, 0.8), (0.2, 0.29, 0.8), (0.88, 0.36, 1.6)):
        w = 10 * k
        P.append(([(S * gx - w, S * gy), (S * gx, S * gy + 0.4 * w), (S * gx + w, S * gy), (S * gx, S * gy + 0.7 * w)],
                  '#37474f', None))
    return P


def garden_picture(S):
    """A cottage with a red roof, a tree and the sun, S x S."""
    P = []
    P.append(([(0, 0), (S, 0), (S, S * 0.6), (0, S * 0.6)], lin(0, 0, 0, S * 0.6, '#8fd3ff', '#e3f5ff'), None))
    P.append((circle_pts(S * 0.18, S * 0.17, S * 0.1), '#ffcf33', None))
    P.append(([(0, S * 0.6), (S, S * 0.55), (S, S), (0, S)], lin(0, S * 0.55, 0, S, '#7cc95a', '#3f8f2f'), None))
    P.append(([(S * 0.35, S * 0.45), (S * 0.8, S * 0.45), (S * 0.8, S * 0.8), (S * 0.35, S * 0.8)], '#f6e2b3', '#8a6a3a'))
    P.append(([(S * 0.3, S * 0.46), (S * 0.575, S * 0.22), (S * 0.85, S * 0.46)], '#d9483b', '#7a1f15'))
    P.append(([(S * 0.53, S * 0.6), (S * 0.63, S * 0.6), (S * 0.63, S * 0.8), (S * 0.53, S * 0.8)], '#8a5a2b', None))
    P.append(([(S * 0.4, S * 0.52), (S * 0.49, S * 0.52), (S * 0.49, S * 0.61), (S * 0.4, S * 0.61)], '#7fc8f8', '#8a6a3a'))
    P.append(([(S * 0.67, S * 0.52), (S * 0.76, S * 0.52), (S * 0.76, S * 0.61), (S * 0.67, S * 0.61)], '#7fc8f8', '#8a6a3a'))
    P.append(([(S * 0.12, S * 0.55), (S * 0.16, S * 0.55), (S * 0.16, S * 0.85), (S * 0.12, S * 0.85)], '#7a4a25', None))
    P.append((circle_pts(S * 0.14, S * 0.48, S * 0.11), '#3f9f3a', None))
    for fx in (0.3, 0.45, 0.88, 0.93):
        P.append((circle_pts(S * fx, S * 0.9, 5), '#ff6fa8', None))
    P.append(([(S * 0.58, S * 0.8), (S * 0.6, S * 0.8), (S * 0.7, S), (S * 0.48, S)], '#d9c49a', None))
    return P


# Level content for the two picture puzzles: the arrangements the shipped
# pictures are cut for (level data, see the level plan).
TILE_TARGET = [None, 1, 2, 3, 4, 6, 7, 8, 9, 5]          # numArr15 of the sliding picture
SHIP_TARGET = [None, 1, 2, 8, 4, 9, 5, 11, 7, 6, 10, 16, 12, 14, 13, 3, 15]  # ansArr of the ship


def tile_classes():
    out = []
    # Sliding picture: face f is the piece of the cell where the target wants face f.
    T = 96
    S = 3 * T
    pic = garden_picture(S)
    layers = []
    for f in range(1, 10):
        if f == 5:
            shapes = [rect(-T / 2 + 2, -T / 2 + 2, T - 4, T - 4, r=6, fill=alpha('#1d1410', 0.55)),
                      rect(-T / 2 + 6, -T / 2 + 6, T - 12, T - 12, r=4, stroke=alpha('#000000', 0.3), lw=2, hit=True)]
        else:
            cell = TILE_TARGET.index(f)
            c, r = (cell - 1) % 3, (cell - 1) // 3
            shapes = [rect(-T / 2, -T / 2, T, T, r=6, fill='#ffffff')] + cut_piece(pic, c * T, r * T, T)
            shapes += [rect(-T / 2 + 1, -T / 2 + 1, T - 2, T - 2, r=6, stroke='#5b3a1e', lw=2),
                       circle(T / 2 - 14, T / 2 - 14, 10, fill=alpha('#ffffff', 0.85), stroke='#5b3a1e', lw=1, hit=False),
                       text(str(cell), T / 2 - 14, T / 2 - 9, size=13, bold=True, align='center', fill='#5b3a1e',
                            hit=False)]
        layers.append(layer(shapes, frames=f))
    out.append(klass('G_SlideTile', frames=9, stops=list(range(1, 10)), art=layers))
    step = T + 4
    children = []
    for i in range(1, 10):
        c, r = (i - 1) % 3, (i - 1) // 3
        children.append(place('G_SlideTile', 'b%d' % i, x=(c - 1) * step, y=(r - 1) * step))
    children.append(place('G_SlideTile', 'mc', visible=False))
    W = 3 * step + 28
    bg = soft_shadow(-W / 2, -W / 2, W, W, r=16, a=0.35, spread=10, dy=6)
    bg += [rect(-W / 2, -W / 2, W, W, r=16, fill=lin(0, -W / 2, 0, W / 2, '#8a5a34', '#5e3a1e'), stroke='#3a2210', lw=3),
           rect(-W / 2 + 10, -W / 2 + 10, W - 20, W - 20, r=8, fill='#2a1a10')]
    out.append(klass('Symbol4copy20_1197', stops=[1], art=[layer(bg)], children=children))
    # Tile swap ship: frame f is the piece of cell f.
    T = 74
    S = 4 * T
    pic = ship_picture(S)
    layers = []
    for f in range(1, 17):
        c, r = (f - 1) % 4, (f - 1) // 4
        shapes = cut_piece(pic, c * T, r * T, T)
        shapes += [rect(-T / 2 + 1, -T / 2 + 1, T - 2, T - 2, r=4, stroke=alpha('#1a2a3a', 0.8), lw=2)]
        layers.append(layer(shapes, frames=f))
    # The tile's frames are its pieces of the picture, so the mark of the
    # chosen tile is a clip of its own over the piece.
    out.append(klass('G_ShipTileMark', frames=2, stops=[1, 2], labels={'chosen': 2},
                     art=[layer(chosen_mark(T, T), frames=2)]))
    out.append(klass('G_ShipTile', frames=16, stops=list(range(1, 17)), art=layers,
                     children=[place('G_ShipTileMark', 'mark')]))
    step = T + 3
    children = []
    for i in range(1, 17):
        c, r = (i - 1) % 4, (i - 1) // 4
        children.append(place('G_ShipTile', 'b%d' % i, x=(c - 1.5) * step, y=(r - 1.5) * step))
    W = 4 * step + 26
    bg = soft_shadow(-W / 2, -W / 2, W, W, r=14, a=0.35, spread=10, dy=6)
    bg += [rect(-W / 2, -W / 2, W, W, r=14, fill=lin(0, -W / 2, 0, W / 2, '#3d5a7a', '#23364d'), stroke='#142233', lw=3)]
    out.append(klass('xcvv_472', stops=[1], art=[layer(bg)], children=children))
    return out


def art_defs():
    """The finished pictures, for the hint cards that show the target."""
    return {'ship_picture': whole_picture(ship_picture(296), -148, -148),
            'cottage_picture': whole_picture(garden_picture(288), -144, -144)}


def classes():
    return add_rules(tray_classes() + door_classes() + garden_classes() + soko_classes() + tile_classes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    lib = os.path.join(out, 'library')
    os.makedirs(lib, exist_ok=True)
    write_json(os.path.join(lib, 'minigames_a.json'), {'art_defs': art_defs(), 'classes': classes()})
    print('wrote', os.path.join(lib, 'minigames_a.json'))


if __name__ == '__main__':
    main()
