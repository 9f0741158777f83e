"""The 100 level rooms: one static backdrop class per room
(content/library/rooms.json) and the level files (content/levels/).

Every room shares one layout: the top bar (menu button, room plaque, the
root's sound toggle at the right), the room itself from y 70 to 640 with
the door standing on the floor line, the inventory bar from 640 to 740 and
the advert strip below it. Palettes, wall patterns, floors and wall
features vary from room to room so that no two rooms look alike.
"""

import random

from lkart import *
import room_contents  # noqa: E402
import room_kit  # noqa: E402
import ui

# wall, floor, trim, door, accent
PALETTES = [
    ('#f3e3c3', '#b9834f', '#fdf6e8', '#8c4f2b', '#e0703a'),
    ('#b9cfa9', '#a0704a', '#f4f1e6', '#3f6f5f', '#e8b04a'),
    ('#a9c4d9', '#c49a6c', '#ffffff', '#2f5a8a', '#f2c14e'),
    ('#e7a884', '#8b5a3c', '#fbead9', '#6b3a2a', '#3f8f8a'),
    ('#c9b8dd', '#b08968', '#f7f2fb', '#5a3f7a', '#f29e4c'),
    ('#bfe3d0', '#d0a77a', '#ffffff', '#d9694a', '#2f7f6f'),
    ('#e9c46a', '#7d5a44', '#fff3d6', '#2a6f97', '#d1495b'),
    ('#f1c0c0', '#a67c52', '#fff6f3', '#8a3a4a', '#4a7c59'),
    ('#7fb7b0', '#c8a27a', '#eef7f6', '#f4a259', '#e76f51'),
    ('#e8d5b5', '#6f4e37', '#fffaf0', '#3d5a80', '#ee6c4d'),
    ('#f7cdb0', '#9c6b4a', '#fff8f1', '#5b8e7d', '#bc4b51'),
    ('#aab4c3', '#8a6a50', '#f2f4f7', '#b5523b', '#ffd166'),
    ('#c8c59a', '#a97c50', '#fbfaf0', '#7a4e2d', '#5e8c61'),
    ('#bcdff2', '#caa472', '#ffffff', '#e09f3e', '#335c81'),
    ('#f4a69a', '#7e5c48', '#fff4f1', '#2d6a6a', '#f6bd60'),
    ('#9fbf8f', '#b7906a', '#f4f8ef', '#8c3f3f', '#f2cc8f'),
    ('#cfc6d8', '#9a7456', '#ffffff', '#44546a', '#e07a5f'),
    ('#f5e6a8', '#a0522d', '#fffdf2', '#4f772d', '#c44536'),
    ('#a8d5c5', '#8d6346', '#f0faf6', '#c06c84', '#355070'),
    ('#f6c28b', '#6e4b36', '#fff5e8', '#3a7ca5', '#d64550'),
    ('#d6d0c4', '#8f6b4e', '#fbfaf7', '#9e2a2b', '#3c6e71'),
    ('#eac4d5', '#b58b63', '#fff7fb', '#6a4c93', '#ffb703'),
    ('#98b4d4', '#d4a373', '#f4f8fc', '#bc6c25', '#e9c46a'),
    ('#d4e09b', '#9b6b43', '#fbfdf1', '#a44a3f', '#5f6caf'),
    ('#8fa3c4', '#a07a58', '#e8edf5', '#e9a03b', '#f4a261'),
]

WALL_PATTERNS = ['stripes', 'wainscot', 'dots', 'boards', 'lattice', 'tiles', 'flowers', 'brick']
FLOORS = ['boards', 'checker', 'carpet', 'tiles']
FEATURES = ['window_day', 'painting', 'window_dusk', 'round_window', 'window_night', 'frames']

# Room geometry.
CEIL_Y = 70          # the room starts under the top bar
CORNICE_H = 16
FLOOR_Y = 500        # where the wall meets the floor
ROOM_Y1 = ui.BAR_Y0  # the bar covers the rest
VPX, VPY = 240, 250  # vanishing point of the floor
DOOR_W, DOOR_H = 150, 260
DOOR_Y = FLOOR_Y - DOOR_H


# Rooms whose furniture needs the left of the room.
DOOR_ON_THE_RIGHT = {41}


def door_x(level):
    """The door stands to one side, leaving the middle of the room free."""
    left = (level % 2 == 1) if level % 10 not in (4, 7) else (level % 2 == 0)
    if level in DOOR_ON_THE_RIGHT:
        left = False
    jitter = (0, 10, 22, 6, 16)[level % 5]
    return 24 + jitter if left else 480 - 24 - jitter - DOOR_W


def palette(level):
    base = PALETTES[(level * 7 + (level - 1) // 25) % len(PALETTES)]
    # Each pass through the list shifts the wall a little, so repeats differ.
    turn = (level - 1) // len(PALETTES)
    wall = shade(base[0], (-0.06, 0.05, -0.12, 0.1)[turn % 4])
    return {'wall': wall, 'floor': base[1], 'trim': base[2], 'door': base[3], 'accent': base[4]}


# ------------------------------------------------------------------ floor

def fx(xb, y):
    """Screen x on the floor at row y of a line that meets the back wall at xb."""
    return VPX + (xb - VPX) * (y - VPY) / (FLOOR_Y - VPY)


def depth_rows(count):
    """Screen rows of equally deep strips of floor, from the wall forwards."""
    near = (FLOOR_Y - VPY) / (ROOM_Y1 - VPY)
    rows = []
    for k in range(count + 1):
        d = 1 - k * (1 - near) / count
        rows.append(VPY + (FLOOR_Y - VPY) / d)
    return rows


FLOOR_SHADE = alpha('#000000', 0.2)


def floor_pattern(kind):
    """The lines and tones of a floor, in neutral see-through colours so one
    drawing serves every palette (content art_defs "floor_<kind>")."""
    rng = random.Random(kind)
    out = []
    if kind == 'boards':
        xs = list(range(-260, 760, 36))
        for i in range(len(xs) - 1):
            a, b = xs[i], xs[i + 1]
            tone = (None, alpha('#000000', 0.06), alpha('#ffffff', 0.06))[i % 3]
            if tone:
                out.append(poly([(a, FLOOR_Y), (b, FLOOR_Y), (fx(b, ROOM_Y1), ROOM_Y1), (fx(a, ROOM_Y1), ROOM_Y1)],
                                fill=tone, hit=False))
        for x in xs:
            if -60 < fx(x, ROOM_Y1) < 540:
                out.append(polyline([(x, FLOOR_Y), (fx(x, ROOM_Y1), ROOM_Y1)], stroke=FLOOR_SHADE, lw=1.5, hit=False))
        rows = depth_rows(5)
        for i in range(len(xs) - 1):
            if fx(xs[i + 1], ROOM_Y1) < 0 or fx(xs[i], ROOM_Y1) > 480:
                continue
            y = rows[rng.randrange(1, 5)] + rng.uniform(-6, 6)
            out.append(polyline([(fx(xs[i], y), y), (fx(xs[i + 1], y), y)], stroke=FLOOR_SHADE, lw=1.2, hit=False))
    elif kind in ('checker', 'tiles'):
        cols, nrows = (50, 4) if kind == 'checker' else (90, 3)
        rows = depth_rows(nrows)
        xs = list(range(240 - cols * 9, 240 + cols * 9 + 1, cols))
        if kind == 'checker':
            for r in range(nrows):
                y0, y1 = rows[r], rows[r + 1]
                for c in range(len(xs) - 1):
                    a, b = xs[c], xs[c + 1]
                    if (r + c) % 2 or fx(b, y1) < -20 or fx(a, y1) > 500:
                        continue
                    out.append(poly([(fx(a, y0), y0), (fx(b, y0), y0), (fx(b, y1), y1), (fx(a, y1), y1)],
                                    fill=alpha('#ffffff', 0.24), hit=False))
        grout = alpha('#000000', 0.12) if kind == 'checker' else alpha('#ffffff', 0.45)
        for x in xs:
            if -60 < fx(x, ROOM_Y1) < 540:
                out.append(polyline([(x, FLOOR_Y), (fx(x, ROOM_Y1), ROOM_Y1)], stroke=grout, lw=1.5, hit=False))
        for y in rows[1:-1]:
            out.append(polyline([(0, y), (480, y)], stroke=grout, lw=1.5, hit=False))
        if kind == 'tiles':
            for r in range(nrows):
                y0 = rows[r] + 3
                for c in range(len(xs) - 1):
                    a, b = xs[c], xs[c + 1]
                    if fx(b, y0) < 0 or fx(a, y0) > 480:
                        continue
                    out.append(polyline([(fx(a, y0) + 4, y0), (fx(b, y0) - 4, y0)], stroke=alpha('#ffffff', 0.22),
                                        lw=2, hit=False))
    return out


def floor_art(kind, pal, rng):
    fl = pal['floor']
    if kind == 'carpet':
        fl = mix(pal['accent'], fl, 0.35)
    out = [rect(0, FLOOR_Y, 480, ROOM_Y1 - FLOOR_Y, fill=lin(0, FLOOR_Y, 0, ROOM_Y1, shade(fl, -0.22), shade(fl, 0.06)))]
    if kind == 'tiles':
        out[0] = rect(0, FLOOR_Y, 480, ROOM_Y1 - FLOOR_Y,
                      fill=lin(0, FLOOR_Y, 0, ROOM_Y1, shade(mix(fl, '#d8d2c8', 0.6), -0.2), mix(fl, '#e8e2d8', 0.6)))
    if kind == 'carpet':
        band = shade(fl, -0.35)
        y0, y1 = FLOOR_Y + 10, FLOOR_Y + 24
        outer = [(fx(30, y0), y0), (fx(450, y0), y0), (fx(450, ROOM_Y1 + 40), ROOM_Y1 + 40),
                 (fx(30, ROOM_Y1 + 40), ROOM_Y1 + 40)]
        inner = [(fx(58, y1), y1), (fx(422, y1), y1), (fx(422, ROOM_Y1 + 40), ROOM_Y1 + 40),
                 (fx(58, ROOM_Y1 + 40), ROOM_Y1 + 40)]
        out.append(poly(outer, fill=band, hit=False))
        out.append(poly(inner, fill=lin(0, y1, 0, ROOM_Y1, shade(fl, -0.16), shade(fl, 0.08)), hit=False))
        out.append(poly(inner, stroke=alpha('#ffffff', 0.35), lw=1.5, hit=False))
        for xb in (44, 436):
            y = (y0 + y1) / 2
            out.append(circle(fx(xb, y), y, 3, fill=alpha('#ffffff', 0.5), hit=False))
    else:
        out.append(use('floor_' + kind))
    out.append(rect(0, FLOOR_Y, 480, 26, fill=lin(0, FLOOR_Y, 0, FLOOR_Y + 26, alpha('#000000', 0.22),
                                                   alpha('#000000', 0)), hit=False))
    return out


# ------------------------------------------------------------------- wall

WALL_Y0 = CEIL_Y + CORNICE_H
WALL_DARK, WALL_LIGHT = alpha('#000000', 0.06), alpha('#ffffff', 0.16)


def wall_pattern(kind):
    """The repeating part of a wallpaper, in neutral see-through colours
    (content art_defs "wall_<kind>")."""
    rng = random.Random(kind)
    y0, y1 = WALL_Y0, FLOOR_Y
    dark, light = WALL_DARK, WALL_LIGHT
    out = []
    if kind == 'stripes':
        for x in range(0, 480, 40):
            out.append(rect(x + 8, y0, 18, y1 - y0, fill=light, hit=False))
            out.append(rect(x + 30, y0, 2, y1 - y0, fill=dark, hit=False))
    elif kind == 'dots':
        for j, y in enumerate(range(y0 + 18, y1, 30)):
            for x in range(14 + (j % 2) * 16, 480, 32):
                out.append(circle(x, y, 3.2, fill=alpha('#000000', 0.08), hit=False))
    elif kind == 'lattice':
        step = 44
        for x in range(-440, 480 + 440, step):
            if x + (y1 - y0) > 0 and x < 480:
                out.append(polyline([(x, y0), (x + (y1 - y0), y1)], stroke=dark, lw=1.5, hit=False))
            if x - (y1 - y0) < 480 and x > 0:
                out.append(polyline([(x, y0), (x - (y1 - y0), y1)], stroke=dark, lw=1.5, hit=False))
        for j, y in enumerate(range(y0, y1, step // 2)):
            for x in range((j % 2) * step // 2, 480, step):
                out.append(circle(x, y, 2.2, fill=light, hit=False))
    elif kind == 'boards':
        for y in range(y0, y1, 34):
            out.append(polyline([(0, y), (480, y)], stroke=alpha('#000000', 0.1), lw=2, hit=False))
            out.append(polyline([(0, y + 2), (480, y + 2)], stroke=light, lw=1, hit=False))
            for x in range(rng.randrange(0, 160), 480, 160):
                out.append(polyline([(x, y), (x, y + 34)], stroke=alpha('#000000', 0.1), lw=1.5, hit=False))
    elif kind == 'brick':
        for j, y in enumerate(range(y0, y1, 24)):
            off = 0 if j % 2 == 0 else 26
            out.append(polyline([(0, y), (480, y)], stroke=alpha('#ffffff', 0.24), lw=2, hit=False))
            for x in range(-off, 480, 52):
                out.append(polyline([(x, y), (x, y + 24)], stroke=alpha('#ffffff', 0.24), lw=2, hit=False))
                if rng.random() < 0.3:
                    out.append(rect(max(x + 1, 0), y + 1, 50, 22, fill=alpha('#000000', 0.04), hit=False))
    elif kind == 'flowers':
        for j, y in enumerate(range(y0 + 24, y1, 48)):
            for x in range(24 + (j % 2) * 24, 480, 48):
                out.append(poly(star_pts(x, y, 8, 3.2, 4, -90), fill=alpha('#ffffff', 0.3), hit=False))
                out.append(circle(x, y, 2, fill=alpha('#000000', 0.1), hit=False))
    elif kind == 'wainscot':
        ty = 340
        for x in range(12, 470, 78):
            out.append(rect(x, ty + 22, 66, y1 - ty - 44, r=3, stroke=alpha('#000000', 0.16), lw=2, hit=False))
            out.append(rect(x + 2, ty + 24, 66, y1 - ty - 44, r=3, stroke=alpha('#ffffff', 0.3), lw=1, hit=False))
    elif kind == 'tiles':
        ty = 300
        for y in range(ty + 32, y1, 32):
            out.append(polyline([(0, y), (480, y)], stroke=alpha('#000000', 0.12), lw=1.5, hit=False))
        for x in range(32, 480, 32):
            out.append(polyline([(x, ty), (x, y1)], stroke=alpha('#000000', 0.12), lw=1.5, hit=False))
    return out


def wall_art(kind, pal, rng):
    w, tr = pal['wall'], pal['trim']
    y0, y1 = WALL_Y0, FLOOR_Y
    out = [rect(0, CEIL_Y, 480, FLOOR_Y - CEIL_Y, fill=lin(0, CEIL_Y, 0, FLOOR_Y, shade(w, 0.1), shade(w, -0.08)))]
    if kind == 'tiles':
        ty = 300
        out.append(rect(0, ty, 480, y1 - ty, fill=lin(0, ty, 0, y1, shade(tr, -0.04), shade(tr, -0.14)), hit=False))
    elif kind == 'wainscot':
        ty = 340
        base = mix(w, tr, 0.6)
        out.append(rect(0, ty, 480, y1 - ty, fill=lin(0, ty, 0, y1, base, shade(base, -0.1)), hit=False))
    out.append(use('wall_' + kind))
    if kind == 'tiles':
        out.append(rect(0, 292, 480, 8, fill=pal['accent']))
        out.append(rect(0, 292, 480, 2, fill=alpha('#ffffff', 0.35), hit=False))
    elif kind == 'wainscot':
        out.append(rect(0, 330, 480, 10, fill=lin(0, 330, 0, 340, shade(tr, 0.1), shade(tr, -0.2))))
        out.append(rect(0, 340, 480, 3, fill=alpha('#000000', 0.12), hit=False))
    # Cornice under the ceiling, with its shadow on the wall.
    out += [
        rect(0, CEIL_Y, 480, CORNICE_H, fill=lin(0, CEIL_Y, 0, CEIL_Y + CORNICE_H, shade(tr, 0.05), shade(tr, -0.16))),
        rect(0, CEIL_Y + CORNICE_H - 4, 480, 2, fill=alpha('#000000', 0.12), hit=False),
        rect(0, y0, 480, 14, fill=lin(0, y0, 0, y0 + 14, alpha('#000000', 0.14), alpha('#000000', 0)), hit=False),
    ]
    return out


def skirting(pal):
    tr = pal['trim']
    y = FLOOR_Y - 14
    return [
        rect(0, y - 5, 480, 6, fill=lin(0, y - 5, 0, y, alpha('#000000', 0), alpha('#000000', 0.12)), hit=False),
        rect(0, y, 480, 16, fill=lin(0, y, 0, y + 16, shade(tr, 0.05), shade(tr, -0.18))),
        rect(0, y, 480, 2, fill=alpha('#ffffff', 0.5), hit=False),
        rect(0, y + 14, 480, 2, fill=alpha('#000000', 0.2), hit=False),
    ]


# --------------------------------------------------------------- features

def sky(kind, x, y, w, h):
    if kind == 'day':
        return lin(0, y, 0, y + h, '#7cc4f0', '#cdeefc')
    if kind == 'dusk':
        return lin(0, y, 0, y + h, '#5b4b8a', '#e07b6a', '#ffc178')
    return lin(0, y, 0, y + h, '#14213d', '#2d3f6b')


def hill(clip, h0, amp, phase, col):
    """A rolling hill filling the bottom of a rectangular or round pane."""
    import math
    if clip[0] == 'rect':
        _, x, y, w, h = clip
        top = [(x + w * i / 16, y + h * h0 + amp * math.sin(phase + i / 16 * math.pi * 2)) for i in range(17)]
        return poly(top + [(x + w, y + h), (x, y + h)], fill=col)
    _, cx, cy, r = clip
    tops, bottoms = [], []
    for i in range(41):
        px = cx - r + 2 * r * i / 40
        ty = cy + r * h0 + amp * math.sin(phase + i / 40 * math.pi * 2)
        by = cy + math.sqrt(max(0.0, r * r - (px - cx) ** 2))
        if ty < by:
            tops.append((px, ty))
            bottoms.append((px, by))
    if len(tops) < 2:
        return None
    return poly(tops + list(reversed(bottoms)), fill=col)


def scenery(kind, clip, rng):
    """What a window shows: sky, sun or moon, hills; drawn inside `clip`."""
    if clip[0] == 'rect':
        _, x, y, w, h = clip
        out = [rect(x, y, w, h, fill=sky(kind, x, y, w, h))]
    else:
        _, cx, cy, r = clip
        x, y, w, h = cx - r, cy - r, 2 * r, 2 * r
        out = [circle(cx, cy, r, fill=sky(kind, x, y, w, h))]
    if kind == 'day':
        out += [circle(x + w * 0.72, y + h * 0.28, 12, fill='#fff4b8'),
                ellipse(x + w * 0.34, y + h * 0.24, 15, 6, fill=alpha('#ffffff', 0.85), hit=False),
                ellipse(x + w * 0.44, y + h * 0.21, 10, 7, fill=alpha('#ffffff', 0.85), hit=False)]
        hill1, hill2 = '#7dbb6a', '#5a9a52'
    elif kind == 'dusk':
        out += [circle(x + w * 0.3, y + h * 0.6, 14, fill='#ffe0a0')]
        hill1, hill2 = '#7a4f78', '#5a3a5f'
    else:
        out += [circle(x + w * 0.7, y + h * 0.26, 10, fill='#f4f1de'),
                circle(x + w * 0.7 + 5, y + h * 0.26 - 3, 8.5, fill='#1d2b4f')]
        out += [circle(x + rng.uniform(w * 0.15, w * 0.85), y + rng.uniform(h * 0.15, h * 0.5), rng.uniform(0.8, 1.6),
                       fill=alpha('#ffffff', 0.85), hit=False) for _ in range(9)]
        hill1, hill2 = '#26375e', '#1b2847'
    if clip[0] == 'rect':
        out += [hill(clip, 0.7, 6, rng.uniform(0, 6), hill1), hill(clip, 0.8, 5, rng.uniform(0, 6), hill2)]
    else:
        out += [hill(clip, 0.35, 6, rng.uniform(0, 6), hill1), hill(clip, 0.55, 5, rng.uniform(0, 6), hill2)]
    return out


def window(pal, cx, top, kind, rng):
    w, h = 124, 150
    x, y = cx - w / 2, top
    tr = pal['trim']
    out = [rect(x - 12 + 4, y - 12 + 5, w + 24, h + 24, r=5, fill=alpha('#000000', 0.12), hit=False),
           rect(x - 12, y - 12, w + 24, h + 24, r=5, fill=lin(0, y - 12, 0, y + h + 12, shade(tr, 0.08), shade(tr, -0.14)),
                stroke=shade(tr, -0.35), lw=1.5)]
    # The scenery is clipped to the glass by drawing it at the glass size.
    out += scenery(kind, ('rect', x, y, w, h), rng)
    out += [
        poly([(x + 10, y + h), (x + w * 0.55, y), (x + w * 0.72, y), (x + 27, y + h)], fill=alpha('#ffffff', 0.16),
             hit=False),
        rect(x, y, w, h, stroke=alpha('#000000', 0.3), lw=2, hit=False),
        rect(cx - 3.5, y, 7, h, fill=shade(tr, -0.04)),
        rect(x, y + h * 0.45 - 3.5, w, 7, fill=shade(tr, -0.04)),
        rect(x - 20, y + h + 10, w + 40, 11, r=2, fill=lin(0, y + h + 10, 0, y + h + 21, shade(tr, 0.1), shade(tr, -0.25))),
        rect(x - 20, y + h + 21, w + 40, 5, fill=alpha('#000000', 0.12), hit=False),
    ]
    return out


def curtains(pal, x, y, w, h):
    """The curtains either side of a window whose glass is (x, y, w, h), on their rail."""
    out = []
    ac = pal['accent']
    out.append(rect(x - 34, y - 26, w + 68, 6, r=3, fill='#6b4a30'))
    for side in (-1, 1):
        ex = x - 30 if side < 0 else x + w + 30
        ix = x + 16 if side < 0 else x + w - 16
        pts = [(ex, y - 22), (ix, y - 22), (ix - side * 6, y + 40), (ix + side * 4, y + 90),
               (ix - side * 10, y + h + 20), (ex, y + h + 26)]
        out.append(poly(pts, fill=lin(ex, 0, ix, 0, shade(ac, -0.15), shade(ac, 0.15)), stroke=shade(ac, -0.35),
                        lw=1.2))
        for k in (0.3, 0.6):
            fxk = ex + (ix - ex) * k
            out.append(polyline([(fxk, y - 20), (fxk - side * 3, y + 60), (fxk + side * 2, y + h + 20)],
                                stroke=alpha('#000000', 0.15), lw=2, hit=False))
        out.append(rect(min(ex, ix - side * 4) - 2, y + 86, abs(ix - ex) + 4, 8, r=4, fill=shade(ac, -0.4)))
    return out


def round_window(pal, cx, cy, rng):
    tr = pal['trim']
    r = 58
    out = [circle(cx + 4, cy + 5, r + 12, fill=alpha('#000000', 0.12), hit=False),
           circle(cx, cy, r + 12, fill=lin(0, cy - r, 0, cy + r, shade(tr, 0.08), shade(tr, -0.18)),
                  stroke=shade(tr, -0.35), lw=1.5)]
    out += scenery(rng.choice(['day', 'dusk', 'night']), ('circle', cx, cy, r), rng)
    out += [circle(cx, cy, r + 12, stroke=shade(tr, -0.35), lw=1.5, hit=False),
            circle(cx, cy, r, stroke=alpha('#000000', 0.3), lw=2, hit=False),
            rect(cx - 3, cy - r, 6, 2 * r, fill=shade(tr, -0.04)),
            rect(cx - r, cy - 3, 2 * r, 6, fill=shade(tr, -0.04)),
            ellipse(cx - 20, cy - 24, 16, 8, fill=alpha('#ffffff', 0.22), hit=False)]
    return out


def painting(pal, cx, cy, rng, w=130, h=100):
    x, y = cx - w / 2, cy - h / 2
    gold = '#c9a04a'
    kinds = ['day', 'dusk']
    out = [rect(x - 14 + 4, y - 14 + 6, w + 28, h + 28, fill=alpha('#000000', 0.16), hit=False),
           rect(x - 14, y - 14, w + 28, h + 28, r=3, fill=lin(x, y, x + w, y + h, '#f2d58a', gold, '#8f6a25'),
                stroke='#6b4c16', lw=1.5),
           rect(x - 6, y - 6, w + 12, h + 12, fill=shade(gold, -0.25))]
    out += scenery(rng.choice(kinds), ('rect', x, y, w, h), rng)
    out += [hill(('rect', x, y, w, h), 0.86, 4, rng.uniform(0, 6), alpha('#3b6b4a', 0.8)),
            rect(x, y, w, h, stroke=alpha('#000000', 0.35), lw=2, hit=False)]
    return out


def small_frames(pal, cx, cy, rng, note=True):
    """The wall of small frames, one list of shapes per frame: a picture,
    a star and (with `note`) a framed note."""
    out = []
    frames = ((-48, -10, 70, 90), (40, -24, 60, 60), (40, 46, 60, 44))
    for i, (dx, dy, w, h) in enumerate(frames if note else frames[:2]):
        x, y = cx + dx - w / 2, cy + dy - h / 2
        frame = ('#5a3f2c', '#2f2f38', '#c9a04a')[i]
        inner = (mix(pal['accent'], '#ffffff', 0.5), '#f4efe4', mix(pal['wall'], '#ffffff', 0.6))[i]
        one = [rect(x + 3, y + 4, w, h, fill=alpha('#000000', 0.15), hit=False),
               rect(x, y, w, h, r=2, fill=frame),
               rect(x + 6, y + 6, w - 12, h - 12, fill=inner)]
        if i == 0:
            one += [circle(x + w / 2, y + h * 0.4, 12, fill=alpha(pal['accent'], 0.8)),
                    poly([(x + 10, y + h - 10), (x + w / 2, y + h * 0.55), (x + w - 10, y + h - 10)],
                         fill=alpha(shade(pal['accent'], -0.4), 0.7))]
        elif i == 1:
            one += [poly(star_pts(x + w / 2, y + h / 2, 16, 7), fill=alpha(pal['accent'], 0.85))]
        else:
            one += [rect(x + 12, y + 14, w - 24, 4, fill=alpha('#000000', 0.25)),
                    rect(x + 12, y + 23, w - 30, 4, fill=alpha('#000000', 0.2))]
        out.append(one)
    return out


def pendant_lamp(pal, cx):
    ac = pal['accent']
    y = CEIL_Y + CORNICE_H
    return [
        circle(cx, y + 56, 150, fill=rad(cx, y + 56, 0, cx, y + 56, 150, alpha('#fff3d0', 0.35), alpha('#fff3d0', 0)),
               hit=False),
        polyline([(cx, y), (cx, y + 30)], stroke='#3a3a3a', lw=2, hit=False),
        rect(cx - 5, y + 26, 10, 7, r=2, fill='#4a4a4a'),
        poly([(cx - 14, y + 32), (cx + 14, y + 32), (cx + 30, y + 56), (cx - 30, y + 56)],
             fill=lin(cx - 30, 0, cx + 30, 0, shade(ac, -0.15), shade(ac, 0.2), shade(ac, -0.2)), stroke=shade(ac, -0.4),
             lw=1.2),
        ellipse(cx, y + 57, 14, 5, fill='#fff8dc'),
    ]


def sconce(pal, cx, cy):
    return [
        circle(cx, cy, 70, fill=rad(cx, cy, 0, cx, cy, 70, alpha('#fff3d0', 0.4), alpha('#fff3d0', 0)), hit=False),
        rect(cx - 6, cy + 6, 12, 22, r=3, fill='#8a6a3a'),
        poly([(cx - 16, cy - 16), (cx + 16, cy - 16), (cx + 10, cy + 8), (cx - 10, cy + 8)],
             fill=lin(0, cy - 16, 0, cy + 8, '#fff6dc', '#f2d9a0'), stroke='#b08a50', lw=1.2),
    ]


# ------------------------------------------------------------------- door

def door_surround(pal, dx, level):
    tr, dc = pal['trim'], pal['door']
    ax, ay, aw = dx - 16, DOOR_Y - 16, DOOR_W + 32
    ah = FLOOR_Y - ay
    px, py = dx + DOOR_W / 2, DOOR_Y - 40
    num = str(level)
    return [
        rect(ax + 5, ay + 5, aw, ah - 5, fill=alpha('#000000', 0.14), hit=False),
        rect(ax, ay, aw, ah, r=2, fill=lin(ax, ay, ax + aw, ay, shade(tr, 0.06), shade(tr, -0.12)),
             stroke=shade(tr, -0.38), lw=1.5),
        rect(ax + 6, ay + 6, aw - 12, ah - 6, stroke=alpha('#000000', 0.12), lw=1.5, hit=False),
        rect(dx, DOOR_Y, DOOR_W, DOOR_H, fill=lin(dx, DOOR_Y, dx + DOOR_W, FLOOR_Y, shade(dc, 0.12), dc, shade(dc, -0.12))),
        rect(dx - 22, FLOOR_Y - 2, DOOR_W + 44, 8, r=2, fill=lin(0, FLOOR_Y - 2, 0, FLOOR_Y + 6, shade(tr, -0.1),
                                                                  shade(tr, -0.35))),
        # The room number on a brass plate above the door.
        rect(px - 33, py - 13, 66, 32, r=7, fill=alpha('#000000', 0.18), hit=False),
        rect(px - 34, py - 16, 68, 32, r=7, fill=lin(0, py - 16, 0, py + 16, '#f6dc8c', '#c9952c'), stroke='#7a5614',
             lw=1.5),
        rect(px - 30, py - 12, 60, 24, r=5, stroke=alpha('#ffffff', 0.45), lw=1, hit=False),
        circle(px - 26, py, 1.8, fill='#7a5614', hit=False), circle(px + 26, py, 1.8, fill='#7a5614', hit=False),
        text(num, px, py + 7.5, size=21 if len(num) < 3 else 19, bold=True, align='center', fill='#4a2f08'),
    ]


# ------------------------------------------------------------ bars and plaque

def top_bar_def():
    return [
        rect(0, 0, 480, ui.TOP_BAR_H, fill=lin(0, 0, 0, ui.TOP_BAR_H, '#4a3428', '#2c1f17')),
        rect(0, ui.TOP_BAR_H - 3, 480, 3, fill=lin(0, ui.TOP_BAR_H - 3, 0, ui.TOP_BAR_H, '#6b4c38', '#1c130d')),
        rect(0, 1, 480, 1.5, fill=alpha('#ffffff', 0.12), hit=False),
        rect(0, ui.TOP_BAR_H, 480, 14, fill=lin(0, ui.TOP_BAR_H, 0, ui.TOP_BAR_H + 14, alpha('#000000', 0.3),
                                                 alpha('#000000', 0)), hit=False),
    ]


def bottom_bar_def():
    y0, y1 = ui.BAR_Y0, ui.BAR_Y1
    out = [
        rect(0, y0 - 16, 480, 16, fill=lin(0, y0 - 16, 0, y0, alpha('#000000', 0), alpha('#000000', 0.3)), hit=False),
        rect(0, y0, 480, y1 - y0, fill=lin(0, y0, 0, y1, '#4e3828', '#2d1f15')),
        rect(0, y0, 480, 4, fill=lin(0, y0, 0, y0 + 4, '#7a5840', '#4e3828')),
        rect(0, y0 + 1, 480, 1, fill=alpha('#ffffff', 0.18), hit=False),
    ]
    # Wood grain.
    for k, y in enumerate(range(y0 + 14, y1, 17)):
        out.append(polyline([(0, y), (120 + k * 30, y + 2), (300, y - 1), (480, y + 1)], stroke=alpha('#000000', 0.12),
                            lw=1, hit=False))
    # Sockets for the reset and hint buttons.
    for x in (ui.RESET_X, ui.HINT_X):
        out += [circle(x, ui.SLOT_Y, 38, fill=alpha('#000000', 0.25), hit=False),
                circle(x, ui.SLOT_Y + 1, 38, stroke=alpha('#ffd9a0', 0.14), lw=1.5, hit=False)]
    out.append(rect(0, y1, 480, 800 - y1, fill='#16100b'))
    out.append(rect(0, y1, 480, 2, fill=alpha('#000000', 0.5), hit=False))
    return out


def plaque(pal, level):
    ac = pal['accent']
    x, y, w, h = 150, 9, 180, 52
    title = room_contents.room_function(level).title
    size = 12 if len(title) <= 24 else 10.5
    return [
        rect(x + 2, y + 3, w, h, r=14, fill=alpha('#000000', 0.3), hit=False),
        rect(x, y, w, h, r=14, fill=lin(0, y, 0, y + h, shade(ac, -0.25), shade(ac, -0.5)), stroke=shade(ac, 0.25), lw=2),
        rect(x + 4, y + 4, w - 8, h * 0.42, r=10, fill=alpha('#ffffff', 0.1), hit=False),
        text('Room %d' % level, 240, y + 27, size=24, bold=True, align='center', fill='#fff6e2',
             outline=alpha('#000000', 0.35), ow=1),
        text(title, 240, y + 44, size=size, align='center', fill=alpha('#fff6e2', 0.85)),
    ]


# -------------------------------------------------------------------- rooms

def wall_scenery(level, pal, rng):
    """What hangs on the room's back wall by the shared rules, as a list of
    (what it is, its shapes): the lamp (a pendant in the middle, or a wall
    light beside the door in every third room), then the window, painting,
    round window or wall of small frames the room's number gives it, on the
    side away from the door (none where the room says its own things hang
    there). The room's own clips must leave these in sight
    (check_scenery.py)."""
    room = room_contents.room_function(level)
    dx = door_x(level)
    door_left = dx < 240
    feature = FEATURES[(level + level // 6) % len(FEATURES)]
    side_x = 370 if door_left else 110  # the wall feature's centre, away from the door
    out = []
    if not room.lamp:
        pass  # the room's own things hang where the lamp would
    elif level % 3 != 0:
        out.append(('lamp', pendant_lamp(pal, 240)))
    else:
        # A wall light beside the door, between it and the wall feature.
        out.append(('wall lamp', sconce(pal, dx + DOOR_W + 40 if door_left else dx - 40, 276)))
    if not room.wall_feature:
        pass  # the room's own things hang where the window or picture would be
    elif feature.startswith('window'):
        top, w, h = 118, 124, 150
        out.append(('window', window(pal, side_x, top, feature.split('_')[1], rng)))
        if level % 2 == 0:
            out.append(('curtains', curtains(pal, side_x - w / 2, top, w, h)))
    elif feature == 'painting':
        out.append(('painting', painting(pal, side_x, 190, rng)))
    elif feature == 'round_window':
        out.append(('round window', round_window(pal, side_x, 200, rng)))
    else:
        for i, parts in enumerate(small_frames(pal, side_x, 190, rng, note=room.wall_note)):
            out.append((('picture frame', 'star frame', 'framed note')[i], parts))
    return out


def room_class(level):
    rng = random.Random(level * 7919)
    pal = palette(level)
    zoom = room_contents.room_function(level).zoom
    dx = door_x(level)
    # Neighbouring rooms never share a wall pattern or a floor.
    wall = WALL_PATTERNS[(level * 5) % len(WALL_PATTERNS)]
    floor = FLOORS[(level * 3) % len(FLOORS)]

    shapes = []
    shapes += wall_art(wall, pal, rng)
    for _, parts in wall_scenery(level, pal, rng):
        shapes += parts
    shapes += skirting(pal)
    shapes += floor_art(floor, pal, rng)
    # No painted light switch by the door: a room shows no switch that does
    # nothing (room 33's switch is the one that works).
    shapes += door_surround(pal, dx, level)
    # A soft vignette pulls the eye to the middle of the room.
    shapes.append(rect(0, CEIL_Y, 480, ROOM_Y1 - CEIL_Y, fill=rad(240, 330, 120, 240, 330, 420, alpha('#000000', 0),
                                                                   alpha('#000000', 0.22)), hit=False))
    shapes.append(use('room_top_bar'))
    shapes += plaque(pal, level)
    shapes.append(use('room_bottom_bar'))
    if not zoom:
        shapes.append(use('bar_tray'))
    return klass('G_Room_%03d' % level, stops=[1], static=True, art=[layer(shapes)]), pal, dx


def level_file(level, pal, dx):
    room = room_contents.room_function(level)
    zoom, door = room.zoom, room.door
    furnished = room_contents.contents(level, pal, dx)
    children = [place('G_Room_%03d' % level), place(door, 'door', x=dx, y=DOOR_Y)]
    children += room_kit.furniture_backs(furnished['children']) + furnished['children']
    if zoom:
        children += [place('G_Black', 'black_mc'), place('G_Bar', 'clip1')]
    for i, x in enumerate(ui.SLOT_X):
        children.append(place('G_Slot', 'inv%d' % (i + 1), x=x, y=ui.SLOT_Y, start='end'))
    children += [
        place('Symbol169_107', 'reset', x=ui.RESET_X, y=ui.SLOT_Y),
        place('Symbol31copy4_112', 'hintbtn', x=ui.HINT_X, y=ui.SLOT_Y),
        place('Symbol93copy26_1275', 'menu', x=ui.MENU_POS[0], y=ui.MENU_POS[1]),
    ]
    if zoom:
        children.append(place('G_Back', 'back_mc'))
    children += furnished.get('top', [])
    out = {'level': level, 'door': door, 'zoom': zoom, 'palette': pal, 'children': children,
           'data': furnished['data']}
    if furnished.get('covers'):
        out['covers'] = {lid: sorted(hidden) for lid, hidden in furnished['covers'].items()}
    return out


def build():
    classes, levels = [], []
    for level in range(1, 101):
        c, pal, dx = room_class(level)
        classes.append(c)
        levels.append(level_file(level, pal, dx))
    classes += room_kit.back_classes()
    return classes, levels


def art_defs():
    defs = {'room_top_bar': top_bar_def(), 'room_bottom_bar': bottom_bar_def()}
    for kind in WALL_PATTERNS:
        defs['wall_' + kind] = wall_pattern(kind)
    for kind in FLOORS:
        if kind != 'carpet':
            defs['floor_' + kind] = floor_pattern(kind)
    return defs
