#!/usr/bin/env python3
"""Mini-games of the third set (content/library/minigames_c.json): rotating
tiles, the three ball mazes, the empty-spot ball puzzles, the picture swap,
the neighbour swap row, the sliding blocks and the linked sliders.

Every game clip has its origin at its centre. The pieces the game's code
tests are drawn so that what the player sees is what the code tests: the
maze walls, pits and traps are the drawn shapes the ball meets, and the
sliding blocks and the tray are drawn without any shadow outside their own
cells (pixel-exact tests count every painted shape).

    python3 tools/content/minigames_c.py [CONTENT_DIR]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from panel_rules import add_rules, check_links  # noqa: E402
from lkart import (alpha, arc_pts, chosen_mark, circle, klass, layer, lin, mix, place, poly, rad, rect, shade,  # noqa: E402
                   soft_shadow, soft_disc_shadow, text, thick_line, write_json)

INK = '#2b1d14'
WHITE = '#ffffff'
CREAM = '#fff4dc'
WOOD = ('#e2b27a', '#b57a45', '#6e4524')
STEEL = ('#eef3f7', '#9aa6b2', '#4f5a66')


def panel(w, h, face=('#5a6f8f', '#3e4f69'), r=18, rim='#23303f', cx=0, cy=0):
    """The tray every game stands on: a soft shadow, a rim and a face."""
    x, y = cx - w / 2, cy - h / 2
    return [soft_shadow(x, y, w, h, r=r, a=0.35, spread=10, dy=6),
            rect(x, y, w, h, r=r, fill=lin(0, y, 0, y + h, face[0], face[1]), stroke=rim, lw=3),
            rect(x + 6, y + 6, w - 12, h - 12, r=r - 5, stroke=alpha('#ffffff', 0.18), lw=2, hit=False)]


def arrow_pts(length, width, head):
    """An arrow pointing up, centred on the origin."""
    hl, hw, sw = length / 2, width / 2, width / 5
    return [(0, -hl), (hw, -hl + head), (sw, -hl + head), (sw, hl), (-sw, hl), (-sw, -hl + head),
            (-hw, -hl + head)]


def hex_pts(cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 60 * i)), cy + r * math.sin(math.radians(rot + 60 * i)))
            for i in range(6)]


# ================================================================ 4.9

HEX_R = 30


def hex_tile(name, face, arrow):
    r = HEX_R - 1.5
    shapes = [poly(hex_pts(0, 0, r), fill=rad(0, -6, 2, 0, 0, r, shade(face, 0.35), face, shade(face, -0.25)),
                   stroke=INK, lw=2),
              poly(hex_pts(0, 0, r - 5), stroke=alpha('#ffffff', 0.35), lw=1.5, hit=False)]
    if arrow:
        shapes += [poly(arrow_pts(34, 24, 12), fill=CREAM, stroke=INK, lw=1.8)]
    else:
        shapes += [circle(0, 0, 5, fill=shade(face, -0.3), hit=False)]
    return klass(name, art=[layer(shapes)])


def hex_positions():
    """Tiles 1..12 round the outer ring from the top clockwise, 13..18 the
    inner ring, 19 the centre (axial coordinates of pointy-top hexes)."""
    def pos(q, r):
        return (HEX_R * math.sqrt(3) * (q + r / 2), HEX_R * 1.5 * r)
    dirs = [(1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)]
    out = []
    for radius in (2, 1):
        q, r = 0, -radius  # top-right of the ring going clockwise
        ring = []
        for d in dirs:
            for _ in range(radius):
                ring.append(pos(q, r))
                q, r = q + d[0], r + d[1]
        out += ring
    out.append(pos(0, 0))
    return out


def six_way_plate(cx, cy, r):
    """A six-way arrow's plate as a clue draws it: a hexagon whose corners,
    each with a rivet, are the six ways the arrow can point (up first), so a
    turn of a sixth reads as one corner on and not as an eighth (the arrow
    discs of room 7 carry the same hexagon on their face)."""
    out = [poly(hex_pts(cx, cy, r), fill=lin(0, cy - r, 0, cy + r, '#d9b25a', '#8a6420'), stroke=INK, lw=1.5,
                hit=False)]
    out += [circle(x, y, max(1.5, r / 13), fill='#fff1c4', stroke=INK, lw=0.8, hit=False)
            for x, y in hex_pts(cx, cy, r * 0.86)]
    return out


def rotating_tiles():
    classes = [hex_tile('G_HexArrow', '#e0a94a', True), hex_tile('G_HexPlain', '#7d8fa6', False)]
    kids = []
    for i, (x, y) in enumerate(hex_positions(), start=1):
        kids.append(place('G_HexArrow' if i <= 12 else 'G_HexPlain', 'b%d' % i, x=x, y=y))
    # The outer tiles are numbered on the board itself (the numbers stay put
    # while the tiles turn), so a clue that numbers the arrows 1..12 can be
    # matched to them.
    marks = []
    for i, (x, y) in enumerate(hex_positions()[:12], start=1):
        d = math.hypot(x, y) or 1
        mx, my = x + x / d * 44, y + y / d * 44
        marks += [circle(mx, my, 10, fill=alpha('#1d1530', 0.85), stroke='#e0a94a', lw=1.5, hit=False),
                  text(str(i), mx, my + 4.5, size=12, bold=True, align='center', fill='#fdf6e3', hit=False)]
    classes.append(klass('Symbol378copy_789', stops=[1],
                         art=[layer(panel(300, 280, ('#4d3b6e', '#2f2447'), rim='#1d1530') + marks)],
                         children=kids))

    disc = 33
    tile = [soft_disc_shadow(0, 0, disc, a=0.35),
            circle(0, 0, disc, fill=rad(-8, -10, 3, 0, 0, disc, '#fdf6e3', '#e8d9b5', '#b9a57a'), stroke=INK, lw=2.2),
            poly(hex_pts(0, 0, disc - 4), stroke=alpha('#8a6d3b', 0.8), lw=2, hit=False)] + [
            circle(x, y, 2.6, fill='#8a6d3b', hit=False) for x, y in hex_pts(0, 0, disc - 4)] + [
            poly(arrow_pts(50, 28, 15), fill='#d64933', stroke=INK, lw=1.8)]
    classes.append(klass('G_ArrowDisc', art=[layer(tile)]))
    spots = [(-78 + 78 * (i % 3), -40 + 80 * (i // 3)) for i in range(6)]
    kids = [place('G_ArrowDisc', 'b%d' % (i + 1), x=x, y=y) for i, (x, y) in enumerate(spots)]
    classes.append(klass('Symbol55_251', stops=[1], art=[layer(panel(250, 176, ('#6b5a48', '#46392c'),
                                                                       rim='#2a2018'))],
                         children=kids))
    return classes


# ================================================================ 4.10

# The pit maze is a maze of corridors, not an open floor: a ball that rolls
# on past the turn it should take runs into a pit at the corridor's end, so
# the way home (up, right, down, right, up, right, up) takes turns made while
# the ball rolls, and every dead end off it holds a pit.
PIT_ROWS = ['#########',
            '#P#P  #H#', '# ### # #', '#   #   #', '# # ### #', '# # #   #', '# # # ###', '#S#    P#',
            '#########']
TRAP_ROWS = ['#########',
             '##PP#H  #', '#   P# ##', '#P## #  #', '#   P   #', '# SPP # #', '##  # # #', '#     # #',
             '#########']
# The held-button maze: a short maze of four turns, one of them at a fork
# whose other way runs into a dead end.
HOLD_ROWS = ['#########',
             '#S  #  G#', '# # # ###', '# #     #',
             '#########']
# The held-button maze is built at half the size it shows at (its room's
# box holds it at twice its size), so that its ball, moving one pixel of
# the maze a frame, crosses a corridor in about half a second.
HOLD_SHOWN = 2


def wall_shapes(rows, cell, ox, oy, top, mid, dark):
    """The walls as the ground clip draws them: one block per run of wall
    cells in a row, a sheen along faces open to the top and a shade along
    faces open to the bottom, every shape inside the wall cells."""
    def wall(i, j):
        return 0 <= j < len(rows) and 0 <= i < len(rows[j]) and rows[j][i] == '#'

    out = []
    for j, row in enumerate(rows):
        i = 0
        while i < len(row):
            if row[i] != '#':
                i += 1
                continue
            k = i
            while k < len(row) and row[k] == '#':
                k += 1
            x, y, w = ox + i * cell, oy + j * cell, (k - i) * cell
            out.append(rect(x, y, w, cell, fill=lin(0, y, 0, y + cell, top, mid)))
            i = k
    for j, row in enumerate(rows):
        for i, c in enumerate(row):
            if c != '#':
                continue
            x, y = ox + i * cell, oy + j * cell
            if not wall(i, j - 1):
                out.append(rect(x, y, cell, 3, fill=alpha('#ffffff', 0.3)))
            if not wall(i, j + 1):
                out.append(rect(x, y + cell - 4, cell, 4, fill=alpha(dark, 0.6)))
            if not wall(i - 1, j):
                out.append(rect(x, y, 2, cell, fill=alpha('#ffffff', 0.15)))
            if not wall(i + 1, j):
                out.append(rect(x + cell - 2, y, 2, cell, fill=alpha(dark, 0.35)))
    return out


def cells(rows, ch, cell, ox, oy):
    return [(ox + (i + 0.5) * cell, oy + (j + 0.5) * cell)
            for j, row in enumerate(rows) for i, c in enumerate(row) if c == ch]


def maze_button(name):
    """A round direction button; its arrow points right (placements turn it).
    Frames 2..8 are the press: a flash that settles into the lit look."""
    r = 29
    art = [layer([soft_disc_shadow(0, 0, r, a=0.35),
                  circle(0, 0, r, fill=rad(0, 0, 4, 0, 0, r, '#ffd98a', '#f0a53a', '#b86e1c'), stroke=INK, lw=2.2),
                  poly([(14, 0), (-6, -13), (-6, 13)], fill=CREAM, stroke=INK, lw=1.8)], frames=1),
           layer([soft_disc_shadow(0, 0, r, a=0.35),
                  circle(0, 0, r, fill=rad(0, 0, 4, 0, 0, r, '#fff3c4', '#ffd24a', '#d08a1a'), stroke=INK, lw=2.2),
                  circle(0, 0, r - 4, stroke=alpha('#ffffff', 0.8), lw=3, hit=False),
                  poly([(14, 0), (-6, -13), (-6, 13)], fill='#ffffff', stroke=INK, lw=1.8)], frames=[2, 8]),
           layer([circle(0, 0, r + 6, stroke=alpha('#fff3a0', 0.7), lw=5, hit=False)], frames=[2, 5],
                 frm={'scale': 0.85, 'alpha': 1}, to={'scale': 1.15, 'alpha': 0})]
    return klass(name, frames=8, stops=[1, 8], art=art)


def button_row(y, names, rotations, gap=72, shown=1):
    """The direction buttons in a row at y, in a maze drawn at 1 / `shown`
    of the size it shows at (y and gap given at the size it shows at)."""
    x0 = -gap * (len(names) - 1) / 2
    return [place('G_MazeButton', n, x=(x0 + gap * k) / shown, y=y / shown, rotation=rot, scale=1 / shown)
            for k, (n, rot) in enumerate(zip(names, rotations))]


def maze_ball():
    r = 10
    dull = [circle(0, 0, r, fill=rad(-3, -4, 1, 0, 0, r, '#d9dde2', '#9aa3ad', '#5b646e'), stroke='#2c3238', lw=1.2)]
    shiny = [circle(0, 0, r, fill=rad(-3, -4, 1, 0, 0, r, '#ffffff', '#c5ced8', '#5f6b78'), stroke='#2c3238', lw=1.2),
             circle(-3.5, -4, 3, fill=alpha('#ffffff', 0.85), hit=False)]
    return klass('G_MazeBall', frames=2, stops=[1, 2], art=[layer(dull, frames=1), layer(shiny, frames=2)])


def ball_mazes():
    classes = [maze_button('G_MazeButton'), maze_ball()]
    # Pits: a dark hole; the catch area `hits` is its black core.
    classes.append(klass('G_PitCore', art=[layer([circle(0, 0, 5, fill='#050505')])]))
    classes.append(klass('G_Pit', art=[layer([circle(0, 0, 12, fill=rad(0, 0, 2, 0, 0, 12, '#1a120c', '#3d2a1c',
                                                                           '#6b4a30'), hit=False),
                                              circle(0, 0, 12, stroke=alpha('#000000', 0.5), lw=1.5, hit=False)])],
                         children=[place('G_PitCore', 'hits')]))
    classes.append(klass('G_PitHome', art=[layer([circle(0, 0, 13, fill=rad(0, -3, 2, 0, 0, 13, '#b8ffb0', '#4cc25a',
                                                                              '#23803a'), stroke=INK, lw=1.6),
                                                  poly([(-3, -9), (-3, 9), (-1, 9), (-1, -1), (8, -5)], fill='#ffffff',
                                                       stroke=INK, lw=1, hit=False)])]))
    cell = 30
    n = len(PIT_ROWS)
    ox = oy = -n * cell / 2
    ground = wall_shapes(PIT_ROWS, cell, ox, oy, '#9c6b43', '#7b4f2e', '#3e2614')
    classes.append(klass('G_PitGround', art=[layer(ground)]))
    floor = [rect(ox, oy, n * cell, n * cell, fill=lin(0, oy, 0, -oy, '#f1e3c6', '#dcc59c'), hit=False)]
    kids = [place('G_PitGround', 'ground')]
    for k, (x, y) in enumerate(cells(PIT_ROWS, 'P', cell, ox, oy), start=1):
        kids.append(place('G_Pit', 'h%d' % k, x=x, y=y))
    hx, hy = cells(PIT_ROWS, 'H', cell, ox, oy)[0]
    kids.append(place('G_PitHome', 'home', x=hx, y=hy))
    sx, sy = cells(PIT_ROWS, 'S', cell, ox, oy)[0]
    kids.append(place('G_MazeBall', 'ball', x=sx, y=sy))
    by = -oy + 48
    kids += button_row(by, ['btn1', 'btn3', 'btn4', 'btn2'], [180, -90, 90, 0])
    pw, ph = n * cell + 28, n * cell + 28 + 96
    classes.append(klass('Tween51_1181', stops=[1],
                         art=[layer(panel(pw, ph, ('#8a5a36', '#5e3b21'), rim='#2f1d10', cy=48) + floor)],
                         children=kids))

    # Trap maze.
    classes.append(klass('G_Trap', art=[layer([circle(0, 0, 13, fill=rad(0, 0, 2, 0, 0, 13, '#2a0d0d', '#5c1616',
                                                                           '#a83232'), stroke='#3a0a0a', lw=1.5),
                                               poly([(x * 0.6, y * 0.6) for x, y in _star(0, 0, 11, 5, 8)],
                                                    fill=alpha('#ff6b5a', 0.5), hit=False)])]))
    classes.append(klass('G_TrapHole', art=[layer([circle(0, 0, 15, fill=rad(0, 0, 2, 0, 0, 15, '#0c1a33', '#1d3f7a',
                                                                             '#4f86d8'), stroke=INK, lw=1.8),
                                                   circle(0, 0, 9, stroke=alpha('#bfe0ff', 0.7), lw=2, hit=False)])]))
    cell = 34
    n = len(TRAP_ROWS)
    ox = oy = -n * cell / 2
    classes.append(klass('G_TrapGround', art=[layer(wall_shapes(TRAP_ROWS, cell, ox, oy, '#5b7fa8', '#3f5f86',
                                                                '#1c2f47'))]))
    floor = [rect(ox, oy, n * cell, n * cell, fill=lin(0, oy, 0, -oy, '#e8eef6', '#c9d6e6'), hit=False)]
    kids = [place('G_TrapGround', 'ground')]
    for k, (x, y) in enumerate(cells(TRAP_ROWS, 'P', cell, ox, oy), start=1):
        kids.append(place('G_Trap', 'h%d' % k, x=x, y=y))
    hx, hy = cells(TRAP_ROWS, 'H', cell, ox, oy)[0]
    kids.append(place('G_TrapHole', 'hole', x=hx, y=hy))
    sx, sy = cells(TRAP_ROWS, 'S', cell, ox, oy)[0]
    kids.append(place('G_MazeBall', 'ball', x=sx, y=sy))
    kids += button_row(-oy + 48, ['btn1', 'btn3', 'btn4', 'btn2'], [180, -90, 90, 0])
    pw, ph = n * cell + 28, n * cell + 28 + 96
    classes.append(klass('bfdbSymbol10_1212', stops=[1],
                         art=[layer(panel(pw, ph, ('#34567d', '#223a57'), rim='#111d2c', cy=48) + floor)],
                         children=kids))

    # Hold-to-move maze.
    classes.append(klass('G_HoldGoal', art=[layer([circle(0, 0, 14, fill=rad(0, 0, 2, 0, 0, 14, '#fff6b0', '#ffd23f',
                                                                             '#d19a12'), stroke=INK, lw=1.6),
                                                   poly(_star(0, 0, 9, 4, 5), fill='#ffffff', stroke=INK, lw=1,
                                                        hit=False)])]))
    # Drawn at the size it shows at, and every part placed at 1 / HOLD_SHOWN.
    cell, k = 34, 1 / HOLD_SHOWN
    rows, cols = len(HOLD_ROWS), len(HOLD_ROWS[0])
    ox, oy = -cols * cell / 2, -rows * cell / 2
    classes.append(klass('G_HoldGround', art=[layer(wall_shapes(HOLD_ROWS, cell, ox, oy, '#6a9a5a', '#4c7a3e',
                                                                '#24401c'))]))
    floor = [rect(ox, oy, cols * cell, rows * cell, fill=lin(0, oy, 0, -oy, '#f3efd9', '#ddd5b0'), hit=False)]
    gx, gy = cells(HOLD_ROWS, 'G', cell, ox, oy)[0]
    sx, sy = cells(HOLD_ROWS, 'S', cell, ox, oy)[0]
    kids = [place('G_HoldGround', 'ground', scale=k), place('G_HoldGoal', 'hit', x=gx * k, y=gy * k, scale=k),
            place('G_MazeBall', 'ball', x=sx * k, y=sy * k, scale=0.8 * k)]  # a ball stopped by a wall still
    # fits the corridor that turns off there
    kids += button_row(-oy + 48, ['b3', 'b1', 'b2', 'b4'], [180, -90, 90, 0], shown=HOLD_SHOWN)
    pw, ph = cols * cell + 28, rows * cell + 28 + 96
    classes.append(klass('fssg_1108', stops=[1],
                         art=[layer(panel(pw, ph, ('#4f7a43', '#33532b'), rim='#17260f', cy=48) + floor,
                                    frm={'scale': k})],
                         children=kids))
    return classes


def _star(cx, cy, r_out, r_in, points):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(-90 + i * 180 / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


# ================================================================ 4.11

SPOT_COLOURS = {'White': ('#ffffff', '#d8d8d8'), 'Black': ('#4a4a4a', '#1a1a1a'), 'Grey': ('#b9bfc6', '#8d949c'),
                'Blue': ('#6fb1ff', '#2f6fd0'), 'Red': ('#ff8a7a', '#d23b2a')}
BALL_COLOURS = {'White': ('#ffffff', '#e9e9e9', '#9c9c9c'), 'Black': ('#7a7a7a', '#333333', '#0d0d0d'),
                'Red': ('#ffb3a8', '#e5412d', '#8f1d10'), 'Blue': ('#b5dcff', '#3a84e0', '#173f80')}


# Red and blue also carry their letter, on the spot's rim and on the ball,
# so the boards read without colour vision; white and black read as they are.
LETTERED = {'Red': 'R', 'Blue': 'B'}


def spot_class(col):
    a, b = SPOT_COLOURS[col]
    # The rim stays visible around a ball standing on the spot (balls are 24
    # across the radius), so the spot's colour shows while it is taken.
    art = [circle(0, 0, 39, fill=alpha('#000000', 0.18), hit=False),
           circle(0, 0, 36, fill=lin(0, -36, 0, 36, a, b), stroke=INK, lw=2),
           circle(0, 0, 19, fill=alpha('#000000', 0.12), hit=False)]
    if col in LETTERED:
        art += [text(LETTERED[col], 0, y, size=10, bold=True, align='center', fill=WHITE, hit=False)
                for y in (-26, 34)]
    return klass('G_Spot' + col, art=[layer(art)])


def ball_class(col):
    a, b, c = BALL_COLOURS[col]
    art = [circle(0, 0, 24, fill=rad(-7, -8, 2, 0, 0, 24, a, b, c), stroke=INK, lw=2),
           circle(-8, -9, 6, fill=alpha('#ffffff', 0.6), hit=False)]
    if col in LETTERED:
        art.append(text(LETTERED[col], 0, 7, size=20, bold=True, align='center', fill=WHITE,
                        outline=alpha('#000000', 0.45), ow=1.5, hit=False))
    return klass('G_Ball' + col, art=[layer(art)])


def link_lines(name, pos, edges, col='#f5e6c4'):
    """The links of an empty-spot board; none hidden under a spot or a ball."""
    arr = [[] for _ in range(len(pos) + 1)]
    for a, b in edges:
        arr[a].append(b)
    check_links(name, arr, lambda k: pos[k], 30)  # the spots' shadow is the widest
    out = []
    for a, b in edges:
        (x0, y0), (x1, y1) = pos[a], pos[b]
        out.append(thick_line(x0, y0, x1, y1, 9, fill=alpha('#000000', 0.25), hit=False))
        out.append(thick_line(x0, y0, x1, y1, 5, fill=col, hit=False))
    return out


def empty_spot():
    classes = [spot_class(c) for c in SPOT_COLOURS] + [ball_class(c) for c in BALL_COLOURS]
    # Ring: spots 1..6 from the top clockwise, 7 in the middle.
    R = 100
    pos = {k: (R * math.cos(math.radians(-90 + 60 * (k - 1))), R * math.sin(math.radians(-90 + 60 * (k - 1))))
           for k in range(1, 7)}
    pos[7] = (0, 0)
    edges = [(k, k % 6 + 1) for k in range(1, 7)] + [(k, 7) for k in range(1, 7)]
    kids = [place('G_Spot' + ('White' if k % 2 else 'Black'), 'a%d' % k, x=pos[k][0], y=pos[k][1])
            for k in range(1, 7)]
    kids.append(place('G_SpotGrey', 'a7'))
    start = {1: 2, 2: 4, 3: 6, 4: 1, 5: 3, 6: 5}  # level 24's bnumArr
    for i in range(1, 7):
        x, y = pos[start[i]]
        kids.append(place('G_BallWhite' if i <= 3 else 'G_BallBlack', 'b%d' % i, x=x, y=y))
    art = panel(290, 290, ('#3f7f6e', '#285549'), r=145, rim='#143229') + link_lines('Symbol64copy2_885', pos, edges)
    classes.append(klass('Symbol64copy2_885', stops=[1], art=[layer(art)], children=kids))

    # Two triangles joined 3-4, spot 7 joined to 2..5.
    pos = {1: (-150, 50), 2: (-95, -55), 3: (-45, 55), 4: (45, 55), 5: (95, -55), 6: (150, 50), 7: (0, -30)}
    edges = [(1, 2), (1, 3), (2, 3), (3, 4), (4, 5), (4, 6), (5, 6), (7, 2), (7, 3), (7, 4), (7, 5)]
    kids = [place('G_Spot' + ('Blue' if k <= 3 else 'Red' if k <= 6 else 'Grey'), 'a%d' % k, x=pos[k][0],
                  y=pos[k][1]) for k in range(1, 8)]
    for i in range(1, 7):
        kids.append(place('G_BallRed' if i <= 3 else 'G_BallBlue', 'b%d' % i, x=pos[i][0], y=pos[i][1]))
    art = panel(380, 200, ('#6d5a8f', '#463a60'), r=30, rim='#231c33') + link_lines('cfghfgh_901', pos, edges)
    classes.append(klass('cfghfgh_901', stops=[1], art=[layer(art)], children=kids))
    return classes


# ================================================================ 4.12

PIECE = 64


def clip_poly(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to a box."""
    def clip(pts, inside, cross):
        out = []
        for i in range(len(pts)):
            a, b = pts[i - 1], pts[i]
            if inside(b):
                if not inside(a):
                    out.append(cross(a, b))
                out.append(b)
            elif inside(a):
                out.append(cross(a, b))
        return out

    def cx(v):
        return lambda a, b: (v, a[1] + (b[1] - a[1]) * (v - a[0]) / (b[0] - a[0]))

    def cy(v):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]), v)

    for inside, cross in ((lambda p: p[0] >= x0, cx(x0)), (lambda p: p[0] <= x1, cx(x1)),
                          (lambda p: p[1] >= y0, cy(y0)), (lambda p: p[1] <= y1, cy(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


def lighthouse_picture():
    """The picture as polygons over a 256 x 256 square (origin top-left):
    (points, fill) in drawing order; gradients are given in picture space."""
    S = 4 * PIECE
    P = []
    P.append(([(0, 0), (S, 0), (S, 150), (0, 150)], lin(0, 0, 0, 150, '#ffb36b', '#ffe1a8')))  # sky
    P.append((arc_pts(200, 60, 22, 0, 360, steps=24), '#fff3c2'))  # sun
    P.append(([(0, 150), (S, 150), (S, S), (0, S)], lin(0, 150, 0, S, '#3a8fc4', '#1c4f7a')))  # sea
    for k in range(4):  # waves
        y = 175 + 22 * k
        P.append(([(10 + 40 * k, y), (70 + 40 * k, y - 4), (130 + 40 * k, y), (70 + 40 * k, y + 3)],
                  alpha('#ffffff', 0.45)))
    P.append(([(0, 205), (40, 170), (95, 160), (140, 175), (150, 215), (120, S), (0, S)], '#6b5b4b'))  # rock
    P.append(([(10, 215), (45, 185), (90, 178), (120, 190), (100, 220), (40, 230)], '#85735f'))
    P.append(([(62, 170), (108, 170), (98, 62), (72, 62)], '#f7f2ea'))  # tower
    for y0, y1 in ((148, 128), (106, 86)):  # red bands
        t0 = (y0 - 62) / 108
        t1 = (y1 - 62) / 108
        P.append(([(72 - 10 * t0, y0), (98 + 10 * t0, y0), (98 + 10 * t1, y1), (72 - 10 * t1, y1)], '#d8412f'))
    P.append(([(66, 62), (104, 62), (104, 56), (66, 56)], '#2b2b2b'))  # gallery
    P.append(([(72, 56), (98, 56), (98, 36), (72, 36)], '#ffe066'))  # lamp room
    P.append(([(68, 36), (102, 36), (85, 20)], '#d8412f'))  # roof
    P.append(([(98, 42), (200, 20), (200, 66)], alpha('#fff8c0', 0.55)))  # beam
    P.append(([(80, 170), (90, 170), (90, 152), (80, 152)], '#5a3a22'))  # door
    # The birds; the one low on the left keeps the two plain sky pieces of the
    # left column from looking alike.
    for k, (bx, by) in enumerate(((150, 40), (170, 52), (130, 95), (30, 100))):
        P.append(([(bx - 8, by), (bx, by + 4), (bx + 8, by), (bx, by + 2)], '#5a4a3a'))
    return P


def picture_swap():
    classes = []
    pic = lighthouse_picture()
    h = PIECE / 2
    for k in range(16):
        col, row = k % 4, k // 4
        x0, y0 = col * PIECE, row * PIECE
        shapes = []
        for pts, fill in pic:
            cp = clip_poly(pts, x0, y0, x0 + PIECE, y0 + PIECE)
            if len(cp) < 3:
                continue
            f = fill
            if isinstance(fill, dict):
                f = dict(fill)
                a, b, c, d = fill['linear']
                f['linear'] = [a - x0 - h, b - y0 - h, c - x0 - h, d - y0 - h]
            shapes.append(poly([(x - x0 - h, y - y0 - h) for x, y in cp], fill=f))
        shapes.append(rect(-h + 0.75, -h + 0.75, PIECE - 1.5, PIECE - 1.5, stroke=alpha('#2b1d14', 0.7), lw=1.5))
        shapes.append(rect(-h + 3, -h + 3, PIECE - 6, PIECE - 6, stroke=alpha('#ffffff', 0.35), lw=1, hit=False))
        classes.append(klass('G_PicturePiece%02d' % (k + 1), art=[layer(shapes)]))
    classes.append(klass('G_PictureMarker', art=[layer([circle(0, 0, 3, fill=alpha('#000000', 0.25), hit=False)])]))
    S = 4 * PIECE
    kids = []
    for k in range(16):
        x, y = -S / 2 + (k % 4 + 0.5) * PIECE, -S / 2 + (k // 4 + 0.5) * PIECE
        kids.append(place('G_PictureMarker', 'm%d' % (k + 1), x=x, y=y))
    for k in range(16):
        x, y = -S / 2 + (k % 4 + 0.5) * PIECE, -S / 2 + (k // 4 + 0.5) * PIECE
        kids.append(place('G_PicturePiece%02d' % (k + 1), 'b%d' % (k + 1), x=x, y=y))
    art = panel(S + 36, S + 36, ('#a9784a', '#7a5230'), r=10, rim='#3e2814') + [
        rect(-S / 2 - 4, -S / 2 - 4, S + 8, S + 8, fill='#2b1d14', hit=False)]
    classes.append(klass('Symbol22copy4_1240', stops=[1], art=[layer(art)], children=kids))
    return classes


# ================================================================ 4.13

ROW_COLOURS = [('green', '#43a047'), ('red', '#e53935'), ('violet', '#8e44ad'), ('yellow', '#fdd835'),
               ('blue', '#1e88e5'), ('orange', '#fb8c00'), ('indigo', '#3949ab')]


def neighbour_row():
    classes = []
    w, hgt = 54, 84
    for name, col in ROW_COLOURS:
        shapes = [soft_shadow(-w / 2, -hgt / 2, w, hgt, r=10, a=0.3),
                  rect(-w / 2, -hgt / 2, w, hgt, r=10, fill=lin(0, -hgt / 2, 0, hgt / 2, shade(col, 0.3), col,
                                                                 shade(col, -0.25)), stroke=INK, lw=2),
                  rect(-w / 2 + 6, -hgt / 2 + 6, w - 12, 18, r=6, fill=alpha('#ffffff', 0.3), hit=False),
                  circle(0, 14, 13, fill=alpha('#ffffff', 0.8), stroke=alpha(INK, 0.6), lw=1.2, hit=False),
                  # The colour's letter, as on the rainbow mural, for players who cannot tell the colours apart.
                  text(name[0].upper(), 0, 20, size=17, bold=True, align='center', fill=INK, hit=False)]
        classes.append(klass('G_RowTile_' + name, frames=2, stops=[1, 2], labels={'chosen': 2},
                             art=[layer(shapes), layer(chosen_mark(w, hgt, INK, WHITE), frames=2)]))
    kids = [place('G_RowTile_' + name, 'b%d' % (i + 1), x=-3 * 62 + 62 * i) for i, (name, _) in
            enumerate(ROW_COLOURS)]
    art = panel(450, 118, ('#8d6e63', '#5d4037'), r=16, rim='#2e1f1a')
    for i in range(7):
        art.append(rect(-3 * 62 + 62 * i - 30, -46, 60, 92, r=12, fill=alpha('#000000', 0.22), hit=False))
    classes.append(klass('Symbol15copy6_1159', stops=[1], art=[layer(art)], children=kids))
    return classes


# ================================================================ 4.14

CELL = 50
# How far one tap on an arrow pushes a block at most (the game reads it from
# the tray's param "nudge"); the tray's walls carry a notch at every nudge.
NUDGE = 10
TRAY = ['.A...9', '8A.669', '8.1179', '8.557.', '33B222', '..B444']


def tray_blocks():
    """Block number -> (column, row, length, sideways)."""
    found = {}
    for j, row in enumerate(TRAY):
        for i, c in enumerate(row):
            if c == '.':
                continue
            b = {'A': 10, 'B': 11}.get(c) or int(c)
            found.setdefault(b, []).append((i, j))
    out = {}
    for b, cs in found.items():
        cols = sorted({c[0] for c in cs})
        rows = sorted({c[1] for c in cs})
        side = len(rows) == 1
        out[b] = (cols[0], rows[0], len(cs), side)
    return out


def block_class(name, length, side, face):
    w, h = (length * CELL, CELL) if side else (CELL, length * CELL)
    # Drawn exactly over its cells: blocks side by side touch but never
    # overlap, so a push moves whole cells of 50 px.
    def look(f):
        # The outline lies inside the cells too: the pixel test counts it.
        return [rect(1, 1, w - 2, h - 2, r=7, fill=lin(0, 0, 0, h, shade(f, 0.25), f, shade(f, -0.3)), stroke=INK,
                     lw=2),
                rect(5, 5, w - 10, h - 10, r=5, stroke=alpha('#ffffff', 0.35), lw=1.5, hit=False)]
    arrows = [place('Symbol1copy44_1366', 'a1', x=25 if side else w / 2, y=h / 2 if side else 25,
                    rotation=0 if side else 90),
              place('Symbol1copy44_1366', 'a2', x=w - 25 if side else w / 2, y=h / 2 if side else h - 25,
                    rotation=180 if side else -90)]
    return klass(name, frames=2, stops=[1, 2], art=[layer(look(face), frames=1), layer(look(shade(face, 0.25)), frames=2)],
                 children=arrows)


def sliding_blocks():
    # The arrow handle: 44 x 44, pointing left (placements turn it).
    arrow = klass('Symbol1copy44_1366', stops=[1], art=[layer([
        rect(-20, -20, 40, 40, r=10, fill=alpha('#ffffff', 0.28), stroke=alpha(INK, 0.6), lw=1.5),
        poly([(-12, 0), (6, -12), (6, 12)], fill=CREAM, stroke=INK, lw=1.6),
        rect(-22, -22, 44, 44, fill=alpha('#ffffff', 0.01), hit=True)])])
    classes = [arrow]
    colours = {1: '#e53935'}
    for b in range(2, 7):
        colours[b] = '#f2b84b'
    for b in range(7, 12):
        colours[b] = '#5d9bd6'
    kids = []
    S = 6 * CELL
    ox = oy = -S / 2
    wall = 16
    # The tray's walls: a frame round the 6 x 6 cells, open at the right end
    # of the third row (the exit); a stop beyond the opening.
    ey0, ey1 = oy + 2 * CELL, oy + 3 * CELL
    board = [rect(ox - wall, oy - wall, S + 2 * wall, wall, fill='#6d4c33'),
             rect(ox - wall, oy + S, S + 2 * wall, wall, fill='#6d4c33'),
             rect(ox - wall, oy, wall, S, fill='#6d4c33'),
             rect(ox + S, oy, wall, ey0 - oy, fill='#6d4c33'),
             rect(ox + S, ey1, wall, oy + S - ey1, fill='#6d4c33'),
             rect(ox + S + wall, ey0 - wall, 28, wall, fill='#6d4c33'),
             rect(ox + S + wall, ey1, 28, wall, fill='#6d4c33'),
             rect(ox + S + wall + 28, ey0 - wall, wall, CELL + 2 * wall, fill='#6d4c33')]
    classes.append(klass('G_TrayBoard', art=[layer(board)]))
    classes.append(klass('G_TrayExit', art=[layer([
        rect(ox + S - 4, ey0, 4 + wall + 28, CELL, fill=lin(ox + S, 0, ox + S + wall + 28, 0, alpha('#7ee08a', 0.2),
                                                              '#7ee08a'), hit=False),
        poly([(ox + S + 12, ey0 + 12), (ox + S + 30, ey0 + 25), (ox + S + 12, ey0 + 38)], fill='#ffffff',
             hit=False)])]))
    kids.append(place('G_TrayExit', 'home'))
    kids.append(place('G_TrayBoard', 'board'))
    # A notch on the top and left walls at every nudge, a long one at every
    # cell: the track a tap moves a block along.
    notches = []
    for k in range(S // NUDGE + 1):
        d = k * NUDGE
        long_ = d % CELL == 0
        size = 9 if long_ else 5
        ink = alpha(CREAM, 0.85 if long_ else 0.6)
        notches += [rect(ox + d - 0.75, oy - 2 - size, 1.5, size, fill=ink, hit=False),
                    rect(ox - 2 - size, oy + d - 0.75, size, 1.5, fill=ink, hit=False)]
    classes.append(klass('G_TrayNotches', static=True, art=[layer(notches)]))
    kids.append(place('G_TrayNotches', 'notches'))
    shapes_done = set()
    for b, (c, r, length, side) in sorted(tray_blocks().items()):
        key = (length, side, b == 1)
        name = 'G_Block%s%d%s' % ('H' if side else 'V', length, 'Key' if b == 1 else '')
        if key not in shapes_done:
            classes.append(block_class(name, length, side, colours[b]))
            shapes_done.add(key)
        kids.append(place(name, 'b%d' % b, x=ox + c * CELL, y=oy + r * CELL))
    art = panel(S + 2 * wall + 70, S + 2 * wall + 30, ('#c89f73', '#9c744c'), r=16, rim='#4a3220', cx=20) + [
        rect(ox, oy, S, S, fill=lin(0, oy, 0, oy + S, '#f4e4c8', '#e2cba4'), hit=False)]
    for k in range(1, 6):
        art.append(rect(ox + k * CELL - 0.5, oy, 1, S, fill=alpha('#8a6a46', 0.25), hit=False))
        art.append(rect(ox, oy + k * CELL - 0.5, S, 1, fill=alpha('#8a6a46', 0.25), hit=False))
    classes.append(klass('Symbol1copy29_1361', stops=[1], art=[layer(art)], children=kids, params={'nudge': NUDGE}))
    return classes


# ================================================================ 4.15

SLIDER_X = [-152, -76, 0, 76, 152]
LEVEL41_Y = [60, 80, -40, -90, -20]


def linked_sliders():
    classes = []
    classes.append(klass('G_SliderMark', art=[layer([rect(-24, -4, 48, 8, r=3, fill='#ffeb3b', stroke=INK, lw=1.4)])]))
    knob = [soft_shadow(-28, -24, 56, 48, r=12, a=0.35),
            rect(-28, -24, 56, 48, r=12, fill=lin(0, -24, 0, 24, '#e9eef3', '#b7c2cc', '#7f8b96'), stroke=INK, lw=2),
            rect(-22, -18, 44, 8, r=4, fill=alpha('#ffffff', 0.45), hit=False),
            rect(-18, 12, 36, 3, r=1.5, fill=alpha(INK, 0.35), hit=False),
            # The finger's target: a clear pad round the knob, so that a small board still takes a finger.
            rect(-33, -33, 66, 66, r=12, fill=alpha('#000000', 0.004))]
    classes.append(klass('G_SliderKnob', art=[layer(knob)], children=[place('G_SliderMark', 'a1')]))
    classes.append(klass('G_SliderBand', art=[layer([rect(-196, -12, 392, 24, r=6, fill=alpha('#7cff8a', 0.35),
                                                          stroke=alpha('#2e7d32', 0.9), lw=2)])]))
    classes.append(klass('G_SliderScale', art=[layer([rect(-190, -1, 380, 2, fill=alpha('#ffffff', 0.25),
                                                           hit=False)])]))
    classes.append(klass('G_SliderPlate', art=[layer([rect(-190, -9, 380, 18, r=9, fill=alpha('#000000', 0.25),
                                                           hit=False)])]))
    art = panel(420, 330, ('#455a64', '#263238'), r=20, rim='#10181c', cy=-12)
    links = [(1, 2), (1, 5), (3, 5), (5, 4), (5, 1)]
    for k, x in enumerate(SLIDER_X):
        art.append(rect(x - 7, -122, 14, 244, r=7, fill='#11181c', stroke=alpha('#ffffff', 0.2), lw=1.5, hit=False))
    # Painted link arrows along the top: from the dragged slider to the ones it moves.
    for n, (a, b) in enumerate(links):
        xa, xb = SLIDER_X[a - 1], SLIDER_X[b - 1]
        lift = 10 + 8 * n
        pts = [(xa, -138), (xa, -138 - lift), (xb, -138 - lift), (xb, -140)]
        colour = ['#ff8a65', '#ffd54f', '#81c784', '#64b5f6', '#ba68c8'][n]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            art.append(thick_line(x0, y0, x1, y1, 4, fill=colour, hit=False))
        art.append(poly([(xb, -134), (xb - 5, -142), (xb + 5, -142)], fill=colour, hit=False))
    kids = [place('G_SliderPlate', 'a1', y=-126), place('G_SliderScale', 'a2', y=-60),
            place('G_SliderBand', 'a3'), place('G_SliderScale', 'a4', y=60), place('G_SliderPlate', 'a5', y=126)]
    for k, x in enumerate(SLIDER_X):
        kids.append(place('G_SliderKnob', 'b%d' % (k + 1), x=x, y=LEVEL41_Y[k]))
    classes.append(klass('Tween2copy2_1287', stops=[1], art=[layer(art)], children=kids))
    return classes


def classes():
    return add_rules(rotating_tiles() + ball_mazes() + empty_spot() + picture_swap() + neighbour_row() + sliding_blocks() + \
        linked_sliders())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    write_json(os.path.join(out, 'library', 'minigames_c.json'), {'classes': classes()})
    print('wrote', os.path.join(out, 'library', 'minigames_c.json'))


if __name__ == '__main__':
    main()
