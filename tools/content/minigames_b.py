#!/usr/bin/env python3
"""Writes content/library/minigames_b.json: the one-stroke floor, the three
adjacent-swap boards, the two memory games and the three-armed track.
Every board has its origin at its centre; pieces and cards are at least 44
units across.

    python3 tools/content/minigames_b.py [CONTENT_DIR]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from panel_rules import add_rules, check_links  # noqa: E402
from lkart import (alpha, circle, ellipse, klass, layer, lin, place, poly, rad, rect, shade,  # noqa: E402
                   soft_shadow, star_pts, text, thick_line, write_json, arc_pts, round_line, soft_disc_shadow)

INK = '#2b1d14'
WOOD = ('#c89b6a', '#8a5a34', '#5b3a20')
RED, GREEN, BLUE, YELLOW, PINK, GREY = '#e0503e', '#43b05c', '#3f7fd8', '#f2c230', '#ef7fb0', '#9aa3ad'


def panel(w, h, r=18, top=WOOD[0], bottom=WOOD[1], edge=WOOD[2]):
    """A framed wooden board centred on the origin."""
    return [soft_shadow(-w / 2, -h / 2, w, h, r=r, a=0.35, dy=6),
            rect(-w / 2, -h / 2, w, h, r=r, fill=lin(0, -h / 2, 0, h / 2, top, bottom), stroke=edge, lw=3),
            rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, r=r - 6, fill=alpha('#000000', 0.12),
                 stroke=alpha('#ffffff', 0.25), lw=1.5, hit=False)]


def tile(w, h, c, r=10, lw=2):
    return [rect(-w / 2 + 2, -h / 2 + 4, w, h, r=r, fill=alpha('#000000', 0.25), hit=False),
            rect(-w / 2, -h / 2, w, h, r=r, fill=lin(0, -h / 2, 0, h / 2, shade(c, 0.35), shade(c, -0.1)),
                 stroke=shade(c, -0.5), lw=lw),
            rect(-w / 2 + 5, -h / 2 + 4, w - 10, h * 0.32, r=r - 4, fill=alpha('#ffffff', 0.28), hit=False)]


# ------------------------------------------------------------------ one stroke

S_PITCH, S_TILE = 66, 60


def stroke_cell(s):
    if s == 13:
        return 1, 3
    return (s - 1) % 4, (s - 1) // 4


def stroke_pos(s):
    c, r = stroke_cell(s)
    return (c - 1.5) * S_PITCH, (r - 1.5) * S_PITCH


def stroke_tile(name, mark):
    def face(frame):
        lit = frame == 2
        base = '#f3c560' if lit else '#d9cdb8'
        out = tile(S_TILE, S_TILE, base)
        if lit:
            out += [ellipse(-8, 6, 6, 10, fill=alpha('#7a4a12', 0.75), hit=False),
                    ellipse(9, -6, 6, 10, fill=alpha('#7a4a12', 0.75), hit=False)]
        if mark == 'star':
            out.append(poly(star_pts(0, 0, 20, 9), fill='#ffd84a' if not lit else '#fff3b0', stroke='#b07a10', lw=2))
        elif mark == 'exit':
            out += [rect(-24, -12, 48, 24, r=5, fill='#3da35a', stroke='#1f5e31', lw=2),
                    text('EXIT', 0, 6, size=15, bold=True, align='center', fill='#ffffff')]
        return out
    return klass(name, frames=2, stops=[1, 2], art=[layer(face(1), frames=1), layer(face(2), frames=2)])


def one_stroke():
    w = 4 * S_PITCH + 30
    h = 4 * S_PITCH + 30
    art = [panel(w, h, top='#7d8fa0', bottom='#55677a', edge='#2f3d4c')]
    kids = []
    for s in range(1, 14):
        x, y = stroke_pos(s)
        cls = 'MB_StrokeStar' if s == 6 else 'MB_StrokeExit' if s == 13 else 'MB_StrokeTile'
        kids.append(place(cls, 'b%d' % s, x=x, y=y, frames=[1, 1]))
    return [klass('Symbol60_783', frames=2, stops=[1], art=[layer(art)], children=kids),
            stroke_tile('MB_StrokeTile', None), stroke_tile('MB_StrokeStar', 'star'),
            stroke_tile('MB_StrokeExit', 'exit')]


# ----------------------------------------------------------- portrait (8 tiles)

P_PITCH, P_TILE = 76, 66
# Slot k sits on cell (row, col) of a 3 x 3 grid; the bottom-left cell is empty.
P_CELLS = {8: (0, 0), 1: (0, 1), 7: (0, 2), 2: (1, 0), 3: (1, 1), 4: (1, 2), 5: (2, 1), 6: (2, 2)}
P_LISTS = {1: [2, 3, 4], 2: [1, 3, 5, 8], 3: [1, 2, 4], 4: [1, 3, 6, 7], 5: [2, 6], 6: [4, 5], 7: [4], 8: [2]}
P_HIT = {1: 6, 2: 5, 3: 4, 4: 3, 5: 2, 6: 1}   # piece -> target slot
SKIN = '#f6c9a0'


def p_pos(slot):
    r, c = P_CELLS[slot]
    return (c - 1) * P_PITCH, (r - 1) * P_PITCH


def feature(slot, s=1.0):
    """The part of the portrait that belongs on a slot, drawn about (0, 0)."""
    k = lambda v: v * s  # noqa: E731
    if slot == 1:   # hair and a little hat
        return [ellipse(0, k(18), k(30), k(14), fill='#8a4b22'),
                rect(k(-20), k(-20), k(40), k(26), r=k(5), fill='#3f5fb8', stroke=INK, lw=1.5),
                rect(k(-28), k(2), k(56), k(8), r=k(3), fill='#2c4690', stroke=INK, lw=1.5),
                circle(0, k(-22), k(6), fill='#f2c230', stroke=INK, lw=1.2)]
    if slot in (2, 4):   # the eyes
        return [ellipse(0, 0, k(15), k(12), fill='#ffffff', stroke=INK, lw=2),
                circle(k(2) if slot == 2 else k(-2), k(1), k(7), fill='#3a6fb0'), circle(0, 0, k(3.5), fill=INK),
                path_brow(slot, k)]
    if slot == 3:   # the nose
        return [circle(0, k(4), k(14), fill=rad(k(-4), 0, 1, 0, k(4), k(14), '#ff8a80', '#d2452f'),
                       stroke=shade('#d2452f', -0.4), lw=1.5), circle(k(-4), 0, k(4), fill=alpha('#ffffff', 0.7))]
    if slot == 5:   # the smile
        return [poly(arc_pts(0, k(-8), k(24), 20, 160), fill='#b8323a', stroke=INK, lw=2),
                ellipse(0, k(10), k(9), k(4), fill='#ff8f9a', hit=False)]
    if slot == 6:   # a balloon held up beside the chin
        return [thick_line(k(-6), k(26), k(2), k(4), k(2), fill=INK),
                ellipse(k(4), k(-8), k(16), k(19), fill=rad(0, k(-14), 1, k(4), k(-8), k(20), '#ffe07a', '#e6a92a'),
                        stroke='#9a6a12', lw=1.5)]
    return []


def path_brow(slot, k):
    return thick_line(k(-12), k(-18), k(12), k(-20) if slot == 2 else k(-16), k(3), fill='#6b3a1c')


def face_tile(frame):
    """Frame f shows the part for slot 7 - f; frame 7 is plain background."""
    if frame == 7:
        return tile(P_TILE, P_TILE, '#9fc6d8') + [
            circle(-14, -12, 4, fill=alpha('#ffffff', 0.5), hit=False),
            circle(12, 10, 5, fill=alpha('#ffffff', 0.4), hit=False)]
    return tile(P_TILE, P_TILE, SKIN) + feature(7 - frame)


def portrait_picture(s=1.0, code=False):
    """The finished portrait, the same places as the slots, for the thumbnail and the solved frames."""
    out = [rect(-1.5 * P_PITCH * s, -1.5 * P_PITCH * s, 3 * P_PITCH * s, 3 * P_PITCH * s, r=12 * s, fill='#9fc6d8'),
           ellipse(0, 8 * s, 118 * s, 106 * s, fill=lin(0, -100 * s, 0, 110 * s, shade(SKIN, 0.2), SKIN),
                   stroke=shade(SKIN, -0.45), lw=2)]
    for slot in range(1, 7):
        x, y = p_pos(slot)
        from_items = feature(slot, s)
        out += shift(from_items, x * s, y * s)
    return out


def flat(items):
    out = []
    for it in items:
        if isinstance(it, list):
            out += flat(it)
        elif it is not None:
            out.append(it)
    return out


def shift(shapes, dx, dy):
    out = []
    for sh in flat(shapes):
        sh = dict(sh)
        for key in ('rect', 'circle', 'ellipse'):
            if key in sh:
                v = list(sh[key])
                v[0] = round(v[0] + dx, 1)
                v[1] = round(v[1] + dy, 1)
                sh[key] = v
        for key in ('poly', 'polyline'):
            if key in sh:
                sh[key] = [round(v + (dx if i % 2 == 0 else dy), 1) for i, v in enumerate(sh[key])]
        if 'at' in sh:
            sh['at'] = [sh['at'][0] + dx, sh['at'][1] + dy]
        for pk in ('fill', 'stroke'):
            g = sh.get(pk)
            if isinstance(g, dict):
                g = dict(g)
                if 'linear' in g:
                    a = g['linear']
                    g['linear'] = [round(a[0] + dx, 1), round(a[1] + dy, 1), round(a[2] + dx, 1), round(a[3] + dy, 1)]
                if 'radial' in g:
                    a = g['radial']
                    g['radial'] = [round(a[0] + dx, 1), round(a[1] + dy, 1), a[2], round(a[3] + dx, 1),
                                   round(a[4] + dy, 1), a[5]]
                sh[pk] = g
        out.append(sh)
    return out


def groove(a, b, w=10, colour='#4a3220'):
    (x0, y0), (x1, y1) = a, b
    return round_line(x0, y0, x1, y1, w, fill=colour, hit=False)


def portrait_board():
    size = 3 * P_PITCH + 34
    board = [panel(size, size)]
    check_links('Symbol171_567', [[]] + [P_LISTS[k] for k in range(1, 9)], p_pos, P_TILE / 2, square=True)
    for s, lst in P_LISTS.items():
        for t in lst:
            if t > s:
                board.append(groove(p_pos(s), p_pos(t)))
    # The finished portrait, small, on the empty cell: the target in sight.
    tx, ty = -P_PITCH, P_PITCH
    board += [rect(tx - 34, ty - 34, 68, 68, r=8, fill='#fff4dc', stroke='#5b3a20', lw=2)]
    board += shift(portrait_picture(0.27), tx, ty)
    solved = [panel(size, size), shift(portrait_picture(1.0), 0, 0)]
    # The sign hangs below the portrait, on two cords from the frame.
    sign = [thick_line(-50, 120, -50, 150, 3, fill='#6b3a1c'), thick_line(50, 120, 50, 150, 3, fill='#6b3a1c'),
            rect(-78, 146, 156, 50, r=8, fill='#fff4dc', stroke=INK, lw=3),
            text('5 2 9 6', 0, 183, size=32, bold=True, align='center', fill=INK)]
    kids = []
    for i in range(1, 9):
        x, y = p_pos(i)
        kids.append(place('MB_FaceTile', 'b%d' % i, x=x, y=y, frames=[1, 1]))
    art = [layer(board, frames=1), layer(solved, frames=[2, 10]),
           layer(sign, frames=[2, 10], frm={'y': 90, 'alpha': 0}, to={'y': 0, 'alpha': 1})]
    return [klass('Symbol171_567', frames=10, labels={'end': 10}, stops=[1, 10], art=art, children=kids),
            klass('MB_FaceTile', frames=7, stops=list(range(1, 8)),
                  art=[layer(face_tile(f), frames=f) for f in range(1, 8)])]


# ----------------------------------------------------------- gems (15 tiles)

H_PITCH, H_TILE = 68, 58


def h_pos(slot):
    if 4 <= slot <= 12:
        c, r = (slot - 4) % 3, (slot - 4) // 3
        return (c - 1) * H_PITCH, (r - 1) * H_PITCH
    col = {3: 0, 1: 1, 2: 2, 13: 0, 15: 1, 14: 2}[slot]
    return (col - 1) * H_PITCH, (-2 if slot <= 3 else 2) * H_PITCH


GEMS = {1: RED, 2: GREEN, 3: BLUE}
# Each gem's colour also carries a letter, on the gem and under the hook that wants it.
GEM_LETTERS = {1: 'R', 2: 'G', 3: 'B'}


def gem_tile(frame):
    if frame == 4:
        return tile(H_TILE, H_TILE, '#cdb99a') + [circle(0, 0, 6, fill=alpha('#7a5a3a', 0.35), hit=False)]
    c = GEMS[frame]
    return tile(H_TILE, H_TILE, '#f1e6d2') + [
        poly([(0, -20), (18, -6), (11, 18), (-11, 18), (-18, -6)], fill=lin(0, -20, 0, 18, shade(c, 0.45), shade(c, -0.2)),
             stroke=shade(c, -0.55), lw=2),
        poly([(0, -20), (6, -6), (-6, -6)], fill=alpha('#ffffff', 0.5), hit=False),
        text(GEM_LETTERS[frame], 0, 12, size=16, bold=True, align='center', fill='#ffffff',
             outline=shade(c, -0.6), ow=2, hit=False)]


def hooks_board():
    w, h = 3 * H_PITCH + 40, 5 * H_PITCH + 40
    art = [panel(w, h, top='#6f8c6a', bottom='#4a6548', edge='#2c3f2b')]
    lists = {4: [5, 7], 5: [4, 6, 8], 6: [5, 9], 7: [4, 8, 10], 8: [5, 7, 9, 11], 9: [6, 8, 12], 10: [7, 11, 13],
             11: [8, 10, 12, 15], 12: [9, 11, 14]}
    # The whole table the board plays by: the grid's links and the one-way
    # links from the top hooks.
    table = [[]] + [lists.get(k, []) for k in range(1, 16)]
    for top, under in ((1, 5), (2, 6), (3, 4)):
        table[top] = [under]
    check_links('Symbol39_209', table, h_pos, H_TILE / 2, square=True)
    for s, lst in lists.items():
        for t in lst:
            if t > s:
                art.append(groove(h_pos(s), h_pos(t), colour='#2c3f2b'))
    # One-way links from the top hooks: arrows pointing down into the grid.
    for top, under in ((1, 5), (2, 6), (3, 4)):
        (x, y0), (_, y1) = h_pos(top), h_pos(under)
        art.append(groove((x, y0), (x, y1 - 10), colour='#2c3f2b'))
        ym = (y0 + y1) / 2
        art.append(poly([(x - 9, ym - 5), (x + 9, ym - 5), (x, ym + 7)], fill='#f2e6c8', hit=False))
        art.append(thick_line(x, y0 - H_TILE / 2 - 10, x, y0 - H_TILE / 2 + 4, 4, fill='#c9a03e'))
    # The bottom hooks are painted in the colour of the gem they want.
    for slot, c in ((13, RED), (14, GREEN), (15, BLUE)):
        x, y = h_pos(slot)
        art.append(rect(x - H_TILE / 2 - 6, y - H_TILE / 2 - 6, H_TILE + 12, H_TILE + 12, r=14,
                        fill=lin(0, y - 36, 0, y + 36, shade(c, 0.2), shade(c, -0.25)), stroke=shade(c, -0.5), lw=2))
    # Under each bottom hook, the letter of its gem on a tag, so the colour is not the only sign.
    for slot, gem in ((13, 1), (14, 2), (15, 3)):
        x, y = h_pos(slot)
        art += [rect(x - 11, y + H_TILE / 2 + 6, 22, 17, r=4, fill='#f1e6d2', stroke='#2c3f2b', lw=1.5),
                text(GEM_LETTERS[gem], x, y + H_TILE / 2 + 20, size=13, bold=True, align='center', fill='#2b2320',
                     hit=False)]
    kids = []
    for i in range(1, 16):
        x, y = h_pos(i)
        kids.append(place('MB_GemTile', 'b%d' % i, x=x, y=y, start=i if i <= 3 else 4))
    return [klass('Symbol39_209', stops=[1], art=[layer(art)], children=kids),
            klass('MB_GemTile', frames=4, stops=[1, 2, 3, 4], art=[layer(gem_tile(f), frames=f) for f in range(1, 5)])]


# ----------------------------------------------------------- zones (12 tiles)

Z_PITCH, Z_TILE = 80, 56
Z_GRID = {1: (0, 0), 2: (1, 0), 5: (2, 0), 8: (3, 0), 4: (0.5, 1), 9: (1.85, 1), 3: (0, 2), 7: (1, 2), 12: (2.55, 2),
          6: (0, 3), 10: (1, 3), 11: (3, 3)}
Z_LISTS = {1: [2, 3, 4], 2: [1, 4, 9], 3: [1, 4, 6, 7], 4: [1, 2, 3, 7, 9, 12], 5: [8, 9, 12], 6: [3, 7, 10],
           7: [3, 4, 6, 10, 11, 12], 8: [5, 11, 12], 9: [2, 4, 5, 12], 10: [6, 7, 11], 11: [7, 8, 10, 12],
           12: [4, 5, 7, 8, 9, 11]}
ZONES = {1: ([9, 12], PINK), 2: ([3, 4, 7], YELLOW), 3: ([1, 2, 5, 8], GREEN), 4: ([6, 10, 11], BLUE)}
# Each zone's colour also carries a letter, on its pieces and on its patches.
ZONE_LETTERS = {1: 'P', 2: 'Y', 3: 'G', 4: 'B'}
PIECE_ZONE = {i: (1 if i <= 2 else 2 if i <= 5 else 3 if i <= 9 else 4) for i in range(1, 13)}
Z_PAD = 34
# Each patch's letter sits on a badge on the patch's top-left corner, out
# past the ring the game draws round a chosen piece, large enough to read at
# the board's size in the room.
Z_BADGE, Z_BADGE_R = (-31, -31), 12


def z_pos(s):
    c, r = Z_GRID[s]
    return (c - 1.5) * Z_PITCH, (r - 1.5) * Z_PITCH


def check_zones():
    """Each zone's box must meet no piece standing on another zone's slot."""
    for z, (slots, _) in ZONES.items():
        xs = [z_pos(s)[0] for s in slots]
        ys = [z_pos(s)[1] for s in slots]
        box = (min(xs) - Z_PAD, max(xs) + Z_PAD, min(ys) - Z_PAD, max(ys) + Z_PAD)
        for s in Z_GRID:
            if s in slots:
                continue
            x, y = z_pos(s)
            h = Z_TILE / 2
            assert x + h <= box[0] or x - h >= box[1] or y + h <= box[2] or y - h >= box[3], (z, s)
    # No badge lies under a piece's ring: every slot's piece, chosen, keeps
    # clear of every badge.
    for z, (slots, _) in ZONES.items():
        for t in slots:
            bx, by = z_pos(t)[0] + Z_BADGE[0], z_pos(t)[1] + Z_BADGE[1]
            for s in Z_GRID:
                x, y = z_pos(s)
                assert math.hypot(bx - x, by - y) >= Z_TILE / 2 + Z_BADGE_R + 2, ('badge', z, t, s)


def zone_piece(frame):
    c = ZONES[frame][1]
    return [circle(2, 4, Z_TILE / 2, fill=alpha('#000000', 0.25), hit=False),
            circle(0, 0, Z_TILE / 2, fill=rad(-8, -10, 2, 0, 0, Z_TILE / 2, shade(c, 0.5), shade(c, -0.15)),
                   stroke=shade(c, -0.55), lw=2.5),
            circle(0, 0, 12, fill=alpha('#ffffff', 0.8), stroke=alpha(shade(c, -0.5), 0.6), lw=1.5, hit=False),
            text(ZONE_LETTERS[frame], 0, 6, size=16, bold=True, align='center', fill='#2b2320', hit=False)]


def zone_shapes(z):
    slots, c = ZONES[z]
    out = []
    for s in slots:
        x, y = z_pos(s)
        out.append(rect(x - Z_PAD, y - Z_PAD, 2 * Z_PAD, 2 * Z_PAD, r=14, fill=alpha(c, 0.55), stroke=shade(c, -0.35),
                        lw=2))
    return out


def zone_badges(z):
    """The letter badges of a zone's patches. Apart from the zone's own clip,
    whose box is what the game tests a piece's zone against."""
    out = []
    for s in ZONES[z][0]:
        bx, by = z_pos(s)[0] + Z_BADGE[0], z_pos(s)[1] + Z_BADGE[1]
        out += [circle(bx, by, Z_BADGE_R, fill='#fff4dc', stroke='#2b2320', lw=1.5, hit=False),
                text(ZONE_LETTERS[z], bx, by + 8, size=22, bold=True, align='center', fill='#2b2320', hit=False)]
    return out


def zones_board():
    check_zones()
    w, h = 4 * Z_PITCH + 44, 4 * Z_PITCH + 44
    base = [panel(w, h, top='#8d7a9e', bottom='#625274', edge='#3a2f48')]
    lines = []
    check_links('Symbol90_341', [[]] + [Z_LISTS[k] for k in range(1, 13)], z_pos, Z_TILE / 2)
    for s, lst in Z_LISTS.items():
        for t in lst:
            if t > s:
                lines.append(groove(z_pos(s), z_pos(t), w=8, colour='#3a2f48'))
    solved = list(base)
    for z in ZONES:
        solved += zone_shapes(z) + zone_badges(z)
        for s in ZONES[z][0]:
            solved += shift(zone_piece(z), *z_pos(s))
    code = [rect(-120, -60, 240, 120, r=16, fill='#fff4dc', stroke=INK, lw=3),
            text('6 0 5 8', 0, 18, size=48, bold=True, align='center', fill=INK)]
    glowing = [rect(-w / 2, -h / 2, w, h, r=18, fill=alpha('#ffffff', 0.25), hit=False)]
    art = [layer(base + lines, frames=1),
           layer(code, frames=[11, 45]),
           layer(solved, frames=[2, 10]),
           layer(glowing, frames=[2, 9], frm={'alpha': 1}, to={'alpha': 0}),
           layer(solved, frames=[11, 45], frm={'y': 0, 'alpha': 1}, to={'y': 120, 'alpha': 0, 'scale': 0.9})]
    kids = []
    for z in ZONES:
        kids.append(place('MB_Zone%d' % z, 'h%d' % z, frames=[1, 1]))
    kids.append(place('MB_ZoneBadges', frames=[1, 1]))
    for i in range(1, 13):
        x, y = z_pos(i)
        kids.append(place('MB_ZonePiece', 'b%d' % i, x=x, y=y, frames=[1, 1], start=PIECE_ZONE[i]))
    kids.append(place('MB_PullRing', 'm1', x=0, y=h / 2 - 6, frames=[10, 10]))
    ring = [thick_line(0, -30, 0, 0, 5, fill='#7d5f1c'),
            circle(0, 16, 22, stroke='#c9a03e', lw=8), circle(0, 16, 22, stroke=alpha('#ffffff', 0.4), lw=2, hit=False),
            circle(0, 16, 18, fill=alpha('#000000', 0.01)),
            # The finger's target: the whole ring and a margin round it.
            circle(0, 16, 31, fill=alpha('#000000', 0.004))]
    return [klass('Symbol90_341', frames=45, labels={'s1': 10, 'end': 45}, stops=[1, 10, 45], art=art, children=kids),
            klass('MB_ZonePiece', frames=4, stops=[1, 2, 3, 4], art=[layer(zone_piece(f), frames=f) for f in range(1, 5)]),
            klass('MB_PullRing', art=[layer(ring)]),
            klass('MB_ZoneBadges', art=[layer([sh for z in ZONES for sh in zone_badges(z)])])] + [
        klass('MB_Zone%d' % z, art=[layer(zone_shapes(z))]) for z in ZONES]


# ------------------------------------------------------------------ memory

def card_classes(name, w, h, pictures, pic_class):
    back = [rect(-w / 2, -h / 2, w, h, r=10, fill=lin(0, -h / 2, 0, h / 2, '#5b7fd0', '#34529c'), stroke='#1f3266',
                 lw=2.5),
            rect(-w / 2 + 7, -h / 2 + 7, w - 14, h - 14, r=6, stroke=alpha('#ffffff', 0.6), lw=2, hit=False),
            poly(star_pts(0, 0, 14, 6), fill=alpha('#ffffff', 0.75), hit=False)]
    face = [rect(-w / 2 + 2, -h / 2 + 4, w, h, r=10, fill=alpha('#000000', 0.25), hit=False),
            rect(-w / 2, -h / 2, w, h, r=10, fill=lin(0, -h / 2, 0, h / 2, '#fffdf6', '#efe4cc'), stroke='#8a6a3a',
                 lw=2.5)]
    return [klass(name, frames=2, stops=[1, 2], art=[layer(face)],
                  children=[place(pic_class, 'b1'), place(name + 'Back', 'back', frames=[1, 1])]),
            klass(name + 'Back', art=[layer(back)]),
            klass(pic_class, frames=len(pictures), stops=list(range(1, len(pictures) + 1)),
                  art=[layer(p, frames=i + 1) for i, p in enumerate(pictures)])]


def icon_pictures():
    heart = [poly([(0, 18)] + arc_pts(-9, -4, 10, 140, 330) + arc_pts(9, -4, 10, 210, 400) + [(0, 18)],
                  fill=RED, stroke=shade(RED, -0.5), lw=2)]
    star = [poly(star_pts(0, 0, 20, 9), fill=YELLOW, stroke='#9a6a12', lw=2)]
    sun = [poly(star_pts(0, 0, 22, 14, points=10), fill='#ffb02e', stroke='#b86a0c', lw=1.5),
           circle(0, 0, 12, fill='#ffd84a', stroke='#b86a0c', lw=1.5)]
    flower = [circle(12 * math.cos(math.radians(a)), 12 * math.sin(math.radians(a)), 8, fill=PINK,
                     stroke=shade(PINK, -0.5), lw=1.2) for a in range(-90, 270, 60)] + [circle(0, 0, 7, fill=YELLOW)]
    apple = [circle(0, 4, 16, fill=lin(0, -12, 0, 20, '#ff6b5a', '#c0392b'), stroke='#7a1f16', lw=2),
             thick_line(0, -10, 2, -20, 3, fill='#6b3a1c'), ellipse(8, -16, 7, 3.5, fill=GREEN)]
    diamond = [poly([(0, -20), (16, -4), (0, 20), (-16, -4)], fill=lin(0, -20, 0, 20, '#aee8ff', '#3f9fd8'),
                    stroke='#1f5a80', lw=2), poly([(0, -20), (6, -4), (-6, -4)], fill=alpha('#ffffff', 0.6))]
    crown = [poly([(-18, 12), (-18, -10), (-9, 0), (0, -16), (9, 0), (18, -10), (18, 12)], fill='#f2c230',
                  stroke='#9a6a12', lw=2), circle(0, 4, 3.5, fill=RED)]
    bell = [poly([(-16, 12)] + arc_pts(0, -4, 12, 180, 360) + [(16, 12)], fill='#e6a92a', stroke='#7d5f1c', lw=2),
            circle(0, 15, 4, fill='#7d5f1c')]
    tree = [poly([(0, -20), (16, 8), (-16, 8)], fill=GREEN, stroke='#1f5e31', lw=2),
            rect(-4, 8, 8, 10, fill='#8a5a34')]
    mushroom = [poly([(-18, 0)] + arc_pts(0, 0, 18, 180, 360) + [(18, 0)], fill=RED, stroke='#7a1f16', lw=2),
                rect(-6, 0, 12, 16, r=3, fill='#fff4dc', stroke='#8a6a3a', lw=1.5),
                circle(-8, -7, 3, fill='#ffffff'), circle(7, -9, 3, fill='#ffffff')]
    return [heart, star, sun, flower, apple, diamond, crown, bell, tree, mushroom]


def animal(head, ear, ears='round', snout=None, eye_big=False):
    out = []
    if ears == 'round':
        out += [circle(-16, -16, 8, fill=ear, stroke=INK, lw=1.5), circle(16, -16, 8, fill=ear, stroke=INK, lw=1.5)]
    elif ears == 'pointed':
        out += [poly([(-20, -6), (-16, -26), (-4, -16)], fill=ear, stroke=INK, lw=1.5),
                poly([(20, -6), (16, -26), (4, -16)], fill=ear, stroke=INK, lw=1.5)]
    elif ears == 'big':
        out += [circle(-17, -15, 11, fill=ear, stroke=INK, lw=1.5), circle(17, -15, 11, fill=ear, stroke=INK, lw=1.5)]
    elif ears == 'eyes':
        out += [circle(-10, -16, 8, fill=head, stroke=INK, lw=1.5), circle(10, -16, 8, fill=head, stroke=INK, lw=1.5)]
    out.append(circle(0, 2, 19, fill=head, stroke=INK, lw=1.8))
    ey = -16 if ears == 'eyes' else -2
    r = 6 if eye_big else 3
    for x in (-8, 8) if ears != 'eyes' else (-10, 10):
        if eye_big:
            out.append(circle(x, ey, r + 2, fill='#ffffff', stroke=INK, lw=1.2))
        out.append(circle(x, ey, 3, fill=INK))
    if snout == 'pig':
        out += [ellipse(0, 8, 8, 6, fill=shade(head, -0.15), stroke=INK, lw=1.2),
                circle(-3, 8, 1.5, fill=INK), circle(3, 8, 1.5, fill=INK)]
    elif snout == 'beak':
        out.append(poly([(-4, 4), (4, 4), (0, 11)], fill='#f2a230', stroke=INK, lw=1.2))
    elif snout == 'smile':
        out.append(poly(arc_pts(0, 4, 10, 20, 160), fill='#b8323a', stroke=INK, lw=1.2))
    else:
        out += [poly([(-3, 6), (3, 6), (0, 9)], fill=INK), thick_line(-14, 8, -24, 6, 1.2, fill=INK),
                thick_line(14, 8, 24, 6, 1.2, fill=INK)]
    return out


def animal_pictures():
    return [animal('#f2a04a', '#d9822e', 'pointed'),              # cat
            animal('#a0724a', '#7a5030', 'round', snout='smile'),  # bear
            animal('#f7b3c2', '#ef8fa6', 'pointed', snout='pig'),  # pig
            animal('#7cc76a', '#7cc76a', 'eyes', snout='smile'),   # frog
            animal('#b08a60', '#8a6a40', 'pointed', snout='beak', eye_big=True),  # owl
            animal('#b9bfc7', '#f0b8c8', 'big')]                   # mouse


def memory_big():
    w, h, px, py = 62, 78, 70, 86
    kids = []
    for i in range(1, 21):
        c, r = (i - 1) % 4, (i - 1) // 4
        kids.append(place('MB_Card20', 'a%d' % i, x=(c - 1.5) * px, y=(r - 2) * py))
    tw, th = 4 * px + 30, 5 * py + 30
    felt = [panel(tw, th, top='#3f8f5a', bottom='#2c6b42', edge='#1d4a2d')]
    return [klass('Symbol1copy62_1014', stops=[1], art=[layer(felt)], children=[place('MB_CardTray', 'drw')]),
            klass('MB_CardTray', children=kids)] + card_classes('MB_Card20', w, h, icon_pictures(), 'MB_Icon10')


def memory_small():
    w, h, px, py = 66, 84, 76, 94
    kids = [place('MB_Marker', 'mc')]
    for i in range(1, 13):
        c, r = (i - 1) % 4, (i - 1) // 4
        kids.append(place('MB_Card12', 'a%d' % i, x=(c - 1.5) * px, y=(r - 1) * py))
    tw, th = 4 * px + 30, 3 * py + 30
    felt = [panel(tw, th, top='#a0603a', bottom='#744226', edge='#4a2a16')]
    marker = [circle(0, 0, 7, fill='#f2c230', stroke='#7d5f1c', lw=1.5, hit=False)]
    return [klass('Tween17_448', stops=[1], art=[layer(felt)], children=kids),
            klass('MB_Marker', art=[layer(marker)])] + card_classes('MB_Card12', w, h, animal_pictures(), 'MB_Animal6')


# ------------------------------------------------------------------ track

T_PITCH, T_PIECE, T_PAD = 52, 46, 50
SLOT_ZONE = {1: 1, 2: 1, 3: 1, 4: 4, 5: 0, 6: 0, 7: 4, 8: 2, 9: 2, 10: 2, 11: 4, 12: 3, 13: 3, 14: 3}
ZONE_COLOUR = {0: GREY, 1: RED, 2: BLUE, 3: GREEN, 4: YELLOW}
# Each zone's colour also carries a letter, on its pieces and on the studs beside its slots.
TRACK_LETTERS = {1: 'R', 2: 'B', 3: 'G', 4: 'Y'}
HUB_Y = -70


def t_pos(k):
    if k == 6:
        return 0, HUB_Y
    if k <= 5:
        return 0, HUB_Y + (6 - k) * T_PITCH
    step = k - 6 if k <= 10 else k - 10
    ang = math.radians(-150 if k <= 10 else -30)
    return step * T_PITCH * math.cos(ang), HUB_Y + step * T_PITCH * math.sin(ang)


def track_slot(frame):
    c = ZONE_COLOUR[frame - 1]
    return [circle(0, 0, T_PAD / 2, fill=lin(0, -25, 0, 25, shade(c, 0.25), shade(c, -0.2)), stroke=shade(c, -0.5),
                   lw=2),
            circle(0, 0, T_PAD / 2 - 7, fill=alpha('#000000', 0.2), hit=False)]


def track_piece(frame):
    c = ZONE_COLOUR[frame]
    # 46 units across with its rim; its shadow stays clear of the next slot,
    # so the placement check finds only the slot under the piece.
    return [soft_disc_shadow(0, 0, T_PIECE / 2 - 2, a=0.35, spread=4, dy=2),
            circle(0, 0, T_PIECE / 2 - 1.5, fill=rad(-7, -8, 2, 0, 0, T_PIECE / 2, shade(c, 0.55), shade(c, -0.1)),
                   stroke='#ffffff', lw=3),
            circle(0, 0, T_PIECE / 2 - 1.5, stroke=shade(c, -0.55), lw=1.2, hit=False),
            circle(-6, -7, 5, fill=alpha('#ffffff', 0.6), hit=False),
            text(TRACK_LETTERS[frame], 0, 7, size=19, bold=True, align='center', fill='#ffffff',
                 outline=shade(c, -0.6), ow=2.5, hit=False)]


def track():
    w, h = 8 * T_PITCH * 0.866 + 80, 5 * T_PITCH + 4 * T_PITCH * 0.5 + 90
    art = [panel(w, h, top='#b6a58a', bottom='#8c7a5e', edge='#5b4a32')]
    art = [shift(art, 0, (5 * T_PITCH - 4 * T_PITCH * 0.5) / 2 + HUB_Y + 0)]
    for a, b in ((1, 6), (6, 10), (6, 14)):
        art.append(round_line(*t_pos(a), *t_pos(b), 60, fill='#5b4a32', hit=False))
        art.append(round_line(*t_pos(a), *t_pos(b), 52, fill='#7a6a52', hit=False))
    # Each slot's zone is also painted beside the track, so it stays in sight
    # under a piece.
    for k in range(1, 15):
        if SLOT_ZONE[k] == 0:
            continue
        x, y = t_pos(k)
        if k <= 5:
            nx, ny = 1, 0
        else:
            ang = math.radians(-150 if k <= 10 else -30)
            nx, ny = -math.sin(ang), math.cos(ang)
            if k <= 10:
                nx, ny = -nx, -ny
        c = ZONE_COLOUR[SLOT_ZONE[k]]
        for side in (1, -1):
            mx, my = x + side * nx * 38, y + side * ny * 38
            art.append(circle(mx, my, 11, fill=lin(0, my - 11, 0, my + 11, shade(c, 0.3), shade(c, -0.2)),
                              stroke=shade(c, -0.5), lw=1.5, hit=False))
            art.append(text(TRACK_LETTERS[SLOT_ZONE[k]], mx, my + 5, size=13, bold=True, align='center',
                            fill='#2b2320', hit=False))
    kids = []
    for k in range(1, 15):
        x, y = t_pos(k)
        kids.append(place('MB_TrackSlot', 'a%d' % k, x=x, y=y, start=SLOT_ZONE[k] + 1))
    starts = [1, 2, 3, 4, 13, 14, 7, 8, 9, 10, 11, 12]
    for j in range(1, 13):
        x, y = t_pos(starts[j - 1])
        kids.append(place('MB_TrackPiece', 'b%d' % j, x=x, y=y, start=(j - 1) // 3 + 1))
    return [klass('Puzzle02_1313', stops=[1], art=[layer(art)], children=kids),
            klass('MB_TrackSlot', frames=5, stops=[1, 2, 3, 4, 5], art=[layer(track_slot(f), frames=f) for f in range(1, 6)]),
            klass('MB_TrackPiece', frames=4, stops=[1, 2, 3, 4], art=[layer(track_piece(f), frames=f) for f in range(1, 5)])]


def classes():
    return add_rules(one_stroke() + portrait_board() + hooks_board() + zones_board() + memory_big() + memory_small() + track())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    write_json(os.path.join(out, 'library', 'minigames_b.json'), {'classes': classes()})
    print('wrote', os.path.join(out, 'library', 'minigames_b.json'))


if __name__ == '__main__':
    main()
