"""Shared pieces of the props' art (props_animated.py, props_click.py): materials,
hardware, symbols the clues use, and the small helpers that turn "this part
moves from here to there over these frames" into animated layers.

Every prop is drawn around its own origin; the docstring of each class
function gives its footprint, so the rooms can place it."""

import math

from lkart import *

# ------------------------------------------------------------- colours

INK = '#2a2018'
WHITE = '#ffffff'
GOLD = '#e8c25a'
GOLD_D = '#9a7420'
STEEL = '#c9ced6'
STEEL_D = '#6c737e'
WOOD = '#a8703f'
WOOD_D = '#6e4423'
WOOD_L = '#c99360'

# The clue colours (dial set COL), shapes (SHP) and fruit (FRU).
COL = {'red': '#e23b3b', 'orange': '#f28a1e', 'yellow': '#f5d029', 'green': '#3db04a', 'blue': '#2f6fe0',
       'purple': '#8e44c8', 'indigo': '#3b3b9e', 'violet': '#b05cd6', 'white': '#f6f6f2', 'black': '#222222'}


# ------------------------------------------------------- animation aids

def span(a, b=None):
    """A layer's frames: one frame, or a span."""
    if b is None or a == b:
        return a
    return [a, b]


def still(shapes, a, b=None, x=0, y=0, rotation=0, scale=None, scaleX=None, scaleY=None, a_=None):
    """Shapes shown unmoving on frames a..b (at a pose)."""
    pose = {}
    if x:
        pose['x'] = x
    if y:
        pose['y'] = y
    if rotation:
        pose['rotation'] = rotation
    if scale is not None:
        pose['scale'] = scale
    if scaleX is not None:
        pose['scaleX'] = scaleX
    if scaleY is not None:
        pose['scaleY'] = scaleY
    if a_ is not None:
        pose['alpha'] = a_
    return layer(shapes, frames=span(a, b), frm=pose or None)


def move(shapes, a, b, frm, to):
    """Shapes moving from pose frm on frame a to pose to on frame b."""
    return layer(shapes, frames=[a, b], frm=frm, to=to)


def moves(shapes, keys):
    """A part that passes through several poses: keys = [(frame, pose), ...].
    Each pair of neighbouring keys becomes one animated layer; the first key's
    frame starts the first layer and every later layer starts one frame after
    the previous one ends, so no frame draws the part twice."""
    out = []
    for i in range(len(keys) - 1):
        (f0, p0), (f1, p1) = keys[i], keys[i + 1]
        start = f0 if i == 0 else f0 + 1
        if start > f1:
            continue
        if start == f1:
            out.append(layer(shapes, frames=f1, frm=p1))
            continue
        # Re-time the pose so that it still reads p0 at f0 (the previous
        # layer drew that frame) and p1 at f1.
        t = (start - f0) / (f1 - f0)
        p_start = {k: p0.get(k, _default(k)) + (p1.get(k, _default(k)) - p0.get(k, _default(k))) * t
                   for k in list(p0) + [k for k in p1 if k not in p0]}
        out.append(layer(shapes, frames=[start, f1], frm=p_start, to=dict(p1, **{k: p1.get(k, _default(k))
                                                                                   for k in p_start})))
    return out


def _default(k):
    return 1 if k in ('scale', 'scaleX', 'scaleY', 'alpha') else 0


def wobble(shapes, a, b, amp, period, key='rotation', base=None):
    """A part that swings back and forth (rotation, x or y) over frames a..b."""
    keys = []
    f = a
    sign = 1
    base = base or {}
    keys.append((a, dict(base, **{key: base.get(key, 0)})))
    while f < b:
        f2 = min(b, f + period)
        keys.append((f2, dict(base, **{key: base.get(key, 0) + (amp * sign if f2 < b else 0)})))
        sign = -sign
        f = f2
    return moves(shapes, keys)


def spin(shapes, a, b, turns=1.0, x=0, y=0, start=0):
    """A part spinning about its own origin, placed at (x, y)."""
    return moves(shapes, [(a, {'x': x, 'y': y, 'rotation': start}),
                          (b, {'x': x, 'y': y, 'rotation': start + 360 * turns})])


def fade_in(shapes, a, b, last=None):
    """Shapes fading in over a..b, then shown to `last`."""
    out = [move(shapes, a, b, {'alpha': 0}, {'alpha': 1})]
    if last and last > b:
        out.append(still(shapes, b + 1, last))
    return out


# --------------------------------------------------------------- materials

def hit_rect(x, y, w, h, r=0):
    """An invisible pad that takes a finger (at least 44 units)."""
    return rect(x, y, w, h, r=r, fill=alpha('#000000', 0.004))


def hit_circle(x, y, r):
    return circle(x, y, r, fill=alpha('#000000', 0.004))


def shadow(cx, y, w, h=10, a=0.28):
    return ellipse(cx, y, w / 2, h / 2, fill=rad(cx, y, 0, cx, y, w / 2, alpha('#000000', a), alpha('#000000', 0)),
                   hit=False)


def wood_panel(x, y, w, h, col=WOOD, r=4, grain=True, lw=2):
    dark = shade(col, -0.45)
    out = [rect(x, y, w, h, r=r, fill=lin(x, y, x + w, y + h, shade(col, 0.12), col, shade(col, -0.12)),
                stroke=dark, lw=lw)]
    if grain:
        for i in range(1, 4):
            gy = y + h * i / 4
            out.append(path('M %s %s Q %s %s %s %s' % (n(x + 6), n(gy), n(x + w / 2), n(gy + (3 if i % 2 else -3)),
                                                        n(x + w - 6), n(gy)),
                            stroke=alpha(dark, 0.25), lw=1, hit=False))
    out.append(rect(x + 2, y + 2, w - 4, 4, r=2, fill=alpha(WHITE, 0.15), hit=False))
    return out


def metal_panel(x, y, w, h, col=STEEL, r=6, lw=1.5):
    return [rect(x, y, w, h, r=r, fill=lin(x, y, x, y + h, shade(col, 0.35), col, shade(col, -0.25)),
                 stroke=shade(col, -0.55), lw=lw),
            rect(x + 2, y + 2, w - 4, h * 0.3, r=r, fill=alpha(WHITE, 0.18), hit=False)]


def screw(x, y, r=2.5):
    return [circle(x, y, r, fill=lin(x - r, y - r, x + r, y + r, '#eef0f3', '#7d848f'), stroke='#4b5059', lw=0.6,
                   hit=False),
            polyline([(x - r * 0.7, y), (x + r * 0.7, y)], stroke='#4b5059', lw=0.8, hit=False)]


def knob(x, y, r=7, col=GOLD):
    return [circle(x, y + 1.5, r, fill=alpha('#000000', 0.3), hit=False),
            circle(x, y, r, fill=rad(x - r * 0.3, y - r * 0.4, 0, x, y, r, shade(col, 0.6), col, shade(col, -0.4)),
                   stroke=shade(col, -0.6), lw=1),
            ellipse(x - r * 0.3, y - r * 0.4, r * 0.35, r * 0.25, fill=alpha(WHITE, 0.7), hit=False)]


def bar_handle(x, y, w, col=STEEL):
    return [rect(x - w / 2, y - 3.5, w, 7, r=3.5, fill=lin(0, y - 4, 0, y + 4, shade(col, 0.5), shade(col, -0.3)),
                 stroke=shade(col, -0.6), lw=1),
            circle(x - w / 2 + 3, y, 2, fill=shade(col, -0.5), hit=False),
            circle(x + w / 2 - 3, y, 2, fill=shade(col, -0.5), hit=False)]


def keyhole(x, y, s=1.0, plate=True):
    out = []
    if plate:
        out.append(ellipse(x, y + 2 * s, 9 * s, 13 * s, fill=lin(0, y - 11 * s, 0, y + 15 * s, '#f1d48a', '#a7791f'),
                           stroke='#6b4c12', lw=1))
    out += [circle(x, y - 1 * s, 3.4 * s, fill='#1a120a', hit=False),
            poly([(x - 1.6 * s, y), (x + 1.6 * s, y), (x + 2.6 * s, y + 8 * s), (x - 2.6 * s, y + 8 * s)],
                 fill='#1a120a', hit=False)]
    return out


def glow(x, y, r, col, a=0.8):
    return circle(x, y, r, fill=rad(x, y, 0, x, y, r, alpha(col, a), alpha(col, 0)), hit=False)


def bulb(x, y, r, col, lit):
    if lit:
        return [glow(x, y, r * 2.6, col, 0.55),
                circle(x, y, r, fill=rad(x - r * 0.3, y - r * 0.3, 0, x, y, r, '#ffffff', shade(col, 0.4), col),
                       stroke=shade(col, -0.4), lw=1)]
    return [circle(x, y, r, fill=rad(x - r * 0.3, y - r * 0.3, 0, x, y, r, shade(col, -0.2), shade(col, -0.55),
                                     shade(col, -0.75)), stroke=shade(col, -0.8), lw=1),
            ellipse(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.2, fill=alpha(WHITE, 0.35), hit=False)]


def code_text(s, x, y, size=20, col='#fff6d0', outline='#3a2a10', bold=True):
    return text(s, x, y, size=size, bold=bold, align='center', fill=col, outline=outline, ow=2, hit=False)


def lcd(x, y, w, h, s=None, col='#7dff9a', size=None):
    """A dark display window; with s, the digits are lit."""
    out = [rect(x, y, w, h, r=4, fill=lin(0, y, 0, y + h, '#10201a', '#1c3028'), stroke='#0a0f0c', lw=1.5)]
    if s:
        size = size or h * 0.7
        out += [rect(x + 2, y + 2, w - 4, h - 4, r=3, fill=alpha(col, 0.12), hit=False),
                text(s, x + w / 2, y + h / 2 + size * 0.36, size=size, bold=True, align='center', fill=col,
                     hit=False)]
    return out


def plaque(x, y, w, h, s, size=None, fill='#fff3d0', ink=INK):
    size = size or h * 0.62
    return [rect(x, y, w, h, r=4, fill=fill, stroke=shade(fill, -0.5), lw=1.2),
            text(s, x + w / 2, y + h / 2 + size * 0.36, size=size, bold=True, align='center', fill=ink, hit=False)]


# --------------------------------------------------------------- symbols

def shape_icon(kind, cx, cy, s, col, stroke=None, lw=1.5):
    st = stroke or shade(col, -0.5)
    if kind == 'circle':
        return circle(cx, cy, s, fill=col, stroke=st, lw=lw)
    if kind == 'triangle':
        return poly([(cx, cy - s * 1.1), (cx + s * 1.05, cy + s * 0.8), (cx - s * 1.05, cy + s * 0.8)], fill=col,
                    stroke=st, lw=lw)
    if kind == 'square':
        return rect(cx - s * 0.9, cy - s * 0.9, s * 1.8, s * 1.8, fill=col, stroke=st, lw=lw)
    if kind == 'star':
        return poly(star_pts(cx, cy, s * 1.15, s * 0.48), fill=col, stroke=st, lw=lw)
    if kind == 'heart':
        k = s / 10
        return path('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % tuple(n(v) for v in (
            cx, cy + 9 * k, cx - 14 * k, cy - 1 * k, cx - 8 * k, cy - 13 * k, cx, cy - 6 * k,
            cx + 8 * k, cy - 13 * k, cx + 14 * k, cy - 1 * k, cx, cy + 9 * k)), fill=col, stroke=st, lw=lw)
    raise ValueError(kind)


SHAPE_COL = {'circle': '#2f6fe0', 'triangle': '#3db04a', 'square': '#f28a1e', 'star': '#f5d029', 'heart': '#e23b3b'}


def arrow_icon(angle, cx, cy, s, col, stroke=None):
    """An arrow pointing at `angle` degrees (0 = up, clockwise)."""
    pts = [(0, -s), (s * 0.75, -s * 0.1), (s * 0.3, -s * 0.1), (s * 0.3, s), (-s * 0.3, s), (-s * 0.3, -s * 0.1),
           (-s * 0.75, -s * 0.1)]
    t = math.radians(angle)
    c, si = math.cos(t), math.sin(t)
    rp = [(cx + x * c - y * si, cy + x * si + y * c) for x, y in pts]
    return poly(rp, fill=col, stroke=stroke or shade(col, -0.5), lw=1.2)


DIRS = {'up': 0, 'right': 90, 'down': 180, 'left': 270}


def fruit_icon(kind, cx, cy, s):
    k = s / 10
    if kind == 'apple':
        return [circle(cx - 3 * k, cy + 1 * k, 7 * k, fill='#e23b3b', stroke='#7a1616', lw=1),
                circle(cx + 3 * k, cy + 1 * k, 7 * k, fill='#e23b3b', stroke='#7a1616', lw=1),
                rect(cx - 0.8 * k, cy - 9 * k, 1.6 * k, 5 * k, fill='#5a3a1a'),
                ellipse(cx + 3.5 * k, cy - 7 * k, 3 * k, 1.6 * k, fill='#3db04a')]
    if kind == 'banana':
        return [path('M %s %s Q %s %s %s %s Q %s %s %s %s Z' % tuple(n(v) for v in (
            cx - 9 * k, cy - 5 * k, cx - 4 * k, cy + 10 * k, cx + 10 * k, cy - 3 * k,
            cx - 1 * k, cy + 4 * k, cx - 9 * k, cy - 5 * k)), fill='#f5d029', stroke='#8a6a10', lw=1)]
    if kind == 'cherry':
        return [polyline([(cx - 4 * k, cy + 3 * k), (cx + 1 * k, cy - 9 * k), (cx + 5 * k, cy + 3 * k)],
                         stroke='#3d7a2a', lw=1.5),
                circle(cx - 4 * k, cy + 5 * k, 4.5 * k, fill='#c8102e', stroke='#5a0a14', lw=1),
                circle(cx + 5 * k, cy + 5 * k, 4.5 * k, fill='#c8102e', stroke='#5a0a14', lw=1)]
    if kind == 'grapes':
        out = []
        for (dx, dy) in ((-5, -4), (0, -4), (5, -4), (-2.5, 1), (2.5, 1), (0, 6)):
            out.append(circle(cx + dx * k, cy + dy * k, 3.2 * k, fill='#7b3fb0', stroke='#3a1a5a', lw=0.8))
        out.append(ellipse(cx + 3 * k, cy - 9 * k, 3 * k, 1.5 * k, fill='#3db04a'))
        return out
    if kind == 'lemon':
        return [ellipse(cx, cy, 9 * k, 6.5 * k, fill='#f5e02e', stroke='#8a7a10', lw=1),
                ellipse(cx - 3 * k, cy - 2 * k, 3 * k, 1.5 * k, fill=alpha(WHITE, 0.5), hit=False)]
    if kind == 'pear':
        return [circle(cx, cy + 3 * k, 6.5 * k, fill='#a8d44a', stroke='#4a6a14', lw=1),
                circle(cx, cy - 3 * k, 4.2 * k, fill='#a8d44a', stroke='#4a6a14', lw=1),
                rect(cx - 0.7 * k, cy - 10 * k, 1.4 * k, 4 * k, fill='#5a3a1a')]
    raise ValueError(kind)


def key_shape(x, y, s=1.0, col=GOLD, rot=0):
    """A small key lying with its bow at (x, y) and its bit pointing right."""
    dark = shade(col, -0.5)
    return [circle(x, y, 6 * s, fill=col, stroke=dark, lw=1), circle(x, y, 2.4 * s, fill='#3a2a10'),
            rect(x + 5 * s, y - 1.6 * s, 16 * s, 3.2 * s, fill=col, stroke=dark, lw=0.8),
            rect(x + 16 * s, y + 1.4 * s, 2.5 * s, 4 * s, fill=col, stroke=dark, lw=0.6),
            rect(x + 19.5 * s, y + 1.4 * s, 2 * s, 3 * s, fill=col, stroke=dark, lw=0.6)]


def crank_shape(s=1.0, col=STEEL):
    """A crank handle centred on its axle at the origin, arm pointing up."""
    return [rect(-3 * s, -24 * s, 6 * s, 26 * s, r=3 * s, fill=lin(-3 * s, 0, 3 * s, 0, shade(col, 0.4),
                                                                    shade(col, -0.3)), stroke=shade(col, -0.6), lw=1),
            rect(-4 * s, -32 * s, 8 * s, 12 * s, r=3 * s, fill='#8a4a2a', stroke='#4a2010', lw=1),
            circle(0, 0, 5 * s, fill=shade(col, -0.2), stroke=shade(col, -0.6), lw=1)]


def gear(cx, cy, r, teeth, col, hole=True):
    pts = []
    for i in range(teeth * 2):
        t0 = math.radians(i * 180 / teeth - 90)
        t1 = math.radians((i + 1) * 180 / teeth - 90)
        rr = r if i % 2 == 0 else r * 0.82
        pts += [(cx + rr * math.cos(t0), cy + rr * math.sin(t0)), (cx + rr * math.cos(t1), cy + rr * math.sin(t1))]
    out = [poly(pts, fill=lin(cx - r, cy - r, cx + r, cy + r, shade(col, 0.35), shade(col, -0.25)),
                stroke=shade(col, -0.6), lw=1)]
    if hole:
        out.append(circle(cx, cy, r * 0.3, fill=shade(col, -0.6), hit=False))
        out.append(circle(cx, cy, r * 0.55, stroke=alpha(shade(col, -0.6), 0.5), lw=1, hit=False))
    return out


def cuckoo_winding_key(dy=0):
    """The winding key in the cuckoo clock's face (room 11), seen head on:
    its two wings either side of the winding hole, in the clock's
    coordinates moved down by `dy` (the bird draws it too, from its doorway,
    from the moment the key goes in)."""
    x, y = -18, 22 + dy
    return [ellipse(x - 8, y, 8, 5, fill=lin(x - 16, 0, x, 0, '#f4d88c', GOLD), stroke=GOLD_D, lw=1, hit=False),
            ellipse(x + 8, y, 8, 5, fill=lin(x, 0, x + 16, 0, GOLD, '#f4d88c'), stroke=GOLD_D, lw=1, hit=False),
            circle(x, y, 3.5, fill=GOLD, stroke=GOLD_D, lw=1, hit=False)]


def note_card(cx, cy, w, h, s, size=None, rot=0):
    size = size or h * 0.45
    return [rect(cx - w / 2, cy - h / 2 + 2, w, h, r=3, fill=alpha('#000000', 0.25), hit=False),
            rect(cx - w / 2, cy - h / 2, w, h, r=3, fill='#fffbe8', stroke='#a08a5a', lw=1),
            text(s, cx, cy + size * 0.36, size=size, bold=True, align='center', fill='#b3261e', hit=False)]


def holed_panel(x, y, w, h, holes, col=WOOD, lw=2, metal=False):
    """A panel with rectangular holes cut in it (the openings of drawers and
    cupboards), drawn as strips around them so that what lies behind shows
    through and takes presses. Holes must not overlap in height."""
    dark = shade(col, -0.45)
    fill = lin(x, y, x, y + h, shade(col, 0.35), col, shade(col, -0.25)) if metal else \
        lin(x, y, x + w, y + h, shade(col, 0.12), col, shade(col, -0.12))
    out = []
    cur = y
    for hx, hy, hw, hh in sorted(holes, key=lambda r: r[1]):
        if hy > cur:
            out.append(rect(x, cur, w, hy - cur, fill=fill))
        if hx > x:
            out.append(rect(x, hy, hx - x, hh, fill=fill))
        if hx + hw < x + w:
            out.append(rect(hx + hw, hy, x + w - hx - hw, hh, fill=fill))
        cur = hy + hh
    if cur < y + h:
        out.append(rect(x, cur, w, y + h - cur, fill=fill))
    out.append(rect(x, y, w, h, r=4, stroke=dark, lw=lw, hit=False))
    return out
