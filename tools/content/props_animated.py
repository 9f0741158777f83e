"""The animated props (content/library/props_animated.json): props that rest
at frame 1 until the drop table, a lock or their holder starts them, then
play a short scene. Each class function returns its class; the frame
numbers of its stops and steps are the game's (docs/props.md), the pictures
are ours. The docstring gives the footprint around the origin and, for
props that uncover something, the "window": the part of the final frame
that no longer covers (nor catches presses for) what is stacked behind."""

import math
import random

from lkart import *
from props_rigs import *


def prop(name, frames, stops, kind, steps='', art=(), children=None, labels=None, **params):
    p = {'kind': kind}
    if steps:
        p['steps'] = steps
    p.update(params)
    return klass(name, frames=frames, labels=labels, stops=stops, art=list(art), children=children, params=p)


DIR_OF_ANGLE = {a: d for d, a in DIRS.items()}


def clue_words(words):
    """The "clue" param of a prop whose picture shows a code: the words for
    what it draws, in order (read by check_clues.py)."""
    return ' '.join(str(w) for w in words)


def locked_steps(n, extra=''):
    """Lock on at 2, off at n-1; `extra` adds the effect steps."""
    s = '2: lock_on; %d: lock_off' % (n - 1)
    return s + ('; ' + extra if extra else '')


# ------------------------------------------------------------------ helpers

def cabinet_body(w, h, col, top_h=10):
    """A small cabinet seen from the front, origin at its centre."""
    x, y = -w / 2, -h / 2
    return [shadow(0, h / 2 + 4, w * 1.1, 12),
            rect(x - 4, y - top_h, w + 8, top_h, r=3, fill=lin(0, y - top_h, 0, y, shade(col, 0.2), shade(col, -0.2)),
                 stroke=shade(col, -0.5), lw=1.5),
            wood_panel(x, y, w, h, col)]


def hinged_leaf(w, h, col, hinge='left', extra=()):
    """A door leaf with its hinge at x = 0 (drawn to +w, or -w for a right hinge)."""
    x0 = 0 if hinge == 'left' else -w
    kx = w - 14 if hinge == 'left' else -w + 14
    return wood_panel(x0, 0, w, h, col) + [
        rect(x0 + 7, 7, w - 14, h - 14, r=3, stroke=alpha(shade(col, -0.5), 0.5), lw=1.5, hit=False),
    ] + knob(kx, h / 2, 5) + list(extra)


def swing(shapes_fn, a, b, hx, hy, closed=1.0, opened=0.12):
    """A leaf swinging open about a vertical hinge at (hx, hy): it narrows."""
    return [move(shapes_fn, a, b, {'x': hx, 'y': hy, 'scaleX': closed}, {'x': hx, 'y': hy, 'scaleX': opened})]


def dark_hollow(x, y, w, h, r=4):
    """The inside of something opened: a tint that takes no presses, so the
    item stacked behind shows and can be picked."""
    return [rect(x, y, w, h, r=r, fill=alpha('#1a1008', 0.35), hit=False),
            rect(x, y, w, 8, r=r, fill=alpha('#000000', 0.3), hit=False),
            rect(x, y, w, h, r=r, stroke=alpha('#000000', 0.5), lw=2, hit=False)]


def sparkles(cx, cy, r, col='#fff6b0', count=6, seed=1):
    rng = random.Random(seed)
    out = []
    for i in range(count):
        t = math.radians(i * 360 / count + rng.uniform(-15, 15))
        d = r * rng.uniform(0.7, 1.1)
        out.append(poly(star_pts(cx + d * math.cos(t), cy + d * math.sin(t), 5, 1.8, 4), fill=col, hit=False))
    return out


def notes(cx, cy, col='#3a2a6a'):
    return [text('\u266a', cx, cy, size=20, bold=True, fill=col, hit=False),
            text('\u266b', cx + 16, cy - 12, size=16, bold=True, fill=col, hit=False)]


def flicker_frames(a, b, shapes_on, shapes_off=None, every=3):
    """Alternates two pictures over a..b (a flickering lamp, a blinking screen)."""
    out = []
    f = a
    on = True
    while f <= b:
        g = min(b, f + every - 1)
        if on:
            out.append(still(shapes_on, f, g))
        elif shapes_off:
            out.append(still(shapes_off, f, g))
        on = not on
        f = g + 1
    return out


# ====================================================================== L1

def glass_case():
    """Symbol223_980 (room 1): a wall box with a glass front over the door's
    release button. Dropping the hammer swings it at the glass (2-8), the
    glass cracks and falls (9-16), the button is pressed (17-20) and frame 20
    unlocks the door. 110 x 140 around the origin."""
    w, h = 100, 120
    x, y = -w / 2, -h / 2
    box = [shadow(0, h / 2 + 6, 120, 12),
           rect(x, y, w, h, r=8, fill=lin(0, y, 0, y + h, '#e8453c', '#a8231c'), stroke='#5a0f0a', lw=2),
           rect(x + 6, y + 6, w - 12, h - 12, r=5, fill='#3a0c08'),
           text('BREAK GLASS', 0, y + h - 4 - 1, size=9, bold=True, align='center', fill='#ffe6c8', hit=False)]
    button_up = [circle(0, 0, 24, fill='#2b2b2b'), circle(0, -2, 19, fill=rad(-5, -8, 0, 0, -2, 20, '#9ff7a8', '#2ec14a',
                                                                              '#137a2a'), stroke='#0a4a1a', lw=1.5)]
    button_down = [circle(0, 0, 24, fill='#2b2b2b'), circle(0, 1, 18, fill=rad(-4, -4, 0, 0, 1, 19, '#c8ffd0', '#4ee06a',
                                                                               '#1a8a36'), stroke='#0a4a1a', lw=1.5),
                   glow(0, 0, 40, '#7dff9a', 0.6)]
    glass = [rect(x + 8, y + 8, w - 16, h - 30, r=4, fill=lin(x, y, x + w, y + h, alpha('#e8f6ff', 0.55),
                                                                 alpha('#a8d0f0', 0.35)), stroke=alpha(WHITE, 0.8), lw=1.5),
             poly([(x + 16, y + 20), (x + 34, y + 12), (x + 40, y + 12), (x + 20, y + 28)], fill=alpha(WHITE, 0.6),
                  hit=False)]
    cracks = [polyline([(0, -8), (-18, -30), (-30, -34)], stroke=WHITE, lw=1.5, hit=False),
              polyline([(0, -8), (22, -24), (34, -40)], stroke=WHITE, lw=1.5, hit=False),
              polyline([(0, -8), (-8, 18), (-26, 30)], stroke=WHITE, lw=1.5, hit=False),
              polyline([(0, -8), (16, 14), (30, 22)], stroke=WHITE, lw=1.5, hit=False),
              circle(0, -8, 6, stroke=WHITE, lw=1.5, hit=False)]
    hammer = [rect(-4, -4, 8, 60, r=3, fill=lin(-4, 0, 4, 0, '#c48a52', '#7a4a22'), stroke='#4a2a10', lw=1),
              rect(-18, -16, 36, 16, r=3, fill=lin(0, -16, 0, 0, '#d9dde3', '#7d848f'), stroke='#3b3f46', lw=1)]
    shards = []
    rng = random.Random(223)
    for i in range(7):
        sx, sy = rng.uniform(-36, 36), rng.uniform(-40, 20)
        shards.append((sx, sy, poly([(sx - 6, sy - 5), (sx + 7, sy - 3), (sx + 2, sy + 8)], fill=alpha('#dff0ff', 0.8),
                                    stroke=WHITE, lw=0.8, hit=False)))
    art = [still(box, 1, 20),
           still(button_up, 1, 16, y=-8),
           still(button_down, 17, 20, y=-8),
           still(glass, 1, 8),
           still(glass + cracks, 9, 11)]
    art += moves(hammer, [(2, {'x': 70, 'y': 10, 'rotation': 70}), (8, {'x': 18, 'y': 14, 'rotation': -10}),
                          (14, {'x': 60, 'y': 30, 'rotation': 40, 'alpha': 0})])
    for i, (sx, sy, s) in enumerate(shards):
        art.append(move([s], 12, 16 + i % 3, {}, {'y': 70 - sy + i * 3, 'rotation': (i - 3) * 12, 'alpha': 0}))
    art.append(move([circle(0, -8, 12, fill='#ffffff', hit=False)], 17, 20, {'alpha': 0.6, 'y': 0},
                    {'alpha': 0, 'y': 0}))
    return prop('Symbol223_980', 20, [1, 20], 'plain', '20: unlock_door', art)


def desk_drawer():
    """Symbol23_85 (rooms 1, 75): a writing desk with one locked drawer. The
    key goes in (2-14) and turns (15-28), the drawer slides out (29-60) and
    rests open at 65. 180 x 150 around the origin; window: the open drawer,
    x -62..62, y -44..6."""
    w, h = 170, 120
    col = '#8a5a34'
    legs = [rect(-w / 2 + 6, 40, 14, 50, fill=shade(col, -0.25), stroke=shade(col, -0.55), lw=1.5),
            rect(w / 2 - 20, 40, 14, 50, fill=shade(col, -0.25), stroke=shade(col, -0.55), lw=1.5)]
    top = [shadow(0, 92, 190, 12),
           rect(-w / 2 - 8, -60, w + 16, 12, r=3, fill=lin(0, -60, 0, -48, '#b07a4a', '#7a4a26'), stroke='#4a2a10',
                lw=1.5)] + legs
    body = wood_panel(-w / 2, -48, w, 90, col)
    body_open = holed_panel(-w / 2, -48, w, 90, [(-62, -44, 124, 50)], col)
    slot = [rect(-64, -42, 128, 48, r=3, fill='#2a1608')]
    front = wood_panel(-64, -42, 128, 48, '#a06a3c', r=3) + [
        rect(-56, -36, 112, 36, r=2, stroke=alpha('#3a1a08', 0.5), lw=1.2, hit=False)] + keyhole(0, -20, 1.0)
    open_front = wood_panel(-64, -42, 128, 48, '#a06a3c', r=3) + bar_handle(0, -18, 40)
    box_sides = [poly([(-64, 6), (-70, 30), (70, 30), (64, 6)], fill='#6e4423', stroke='#3a1a08', lw=1.2)]
    key = key_shape(0, 0, 0.8)
    art = [still(top, 1, 65), still(body + slot, 1, 60), still(body_open, 61, 65)]
    art.append(still(front, 1, 28))
    art += moves(key, [(2, {'x': 40, 'y': -50, 'rotation': 180, 'alpha': 0}),
                       (8, {'x': 24, 'y': -20, 'rotation': 180}), (14, {'x': 17, 'y': -20, 'rotation': 180}),
                       (28, {'x': 17, 'y': -20, 'rotation': 270})])
    # The drawer comes towards us: it drops a little and grows.
    art.append(move(box_sides, 29, 60, {'alpha': 0}, {'alpha': 1}))
    art += moves(front, [(29, {'y': 0}), (60, {'x': 0, 'y': 40, 'scale': 1.12})])
    art += [still(dark_hollow(-62, -44, 124, 50), 61, 65),
            still(box_sides, 61, 65),
            still(open_front, 61, 65, y=46, scale=1.12)]
    return prop('Symbol23_85', 65, [1, 65], 'locked', locked_steps(65), art)


# ====================================================================== L3

def keyhole_cylinder(name, frames, kind, steps, style='round'):
    """A lock cylinder on a brass plate: a key slides in, turns twice, the
    bolts draw back and the lamp turns green on the last frame. 110 x 110."""
    n_ = frames
    if style == 'round':
        plate = [circle(0, 3, 50, fill=alpha('#000000', 0.3), hit=False),
                 circle(0, 0, 50, fill=lin(-50, -50, 50, 50, '#f4d88c', '#b88a2c', '#7a5a18'), stroke='#4a3a10', lw=2),
                 circle(0, 0, 40, stroke=alpha('#4a3a10', 0.5), lw=1.5, hit=False)] + screw(-34, -34) + screw(34, -34) \
            + screw(-34, 34) + screw(34, 34)
    else:
        plate = [rect(-42, -55, 84, 110, r=10, fill=lin(-42, -55, 42, 55, '#dfe3e8', '#8c939e'), stroke='#3b3f46',
                      lw=2)] + screw(0, -45) + screw(0, 45)
    core = [circle(0, 0, 18, fill=rad(-5, -5, 0, 0, 0, 18, '#fff0c0', '#c9952c', '#8a6418'), stroke='#4a3a10', lw=1.5),
            rect(-3, -12, 6, 24, r=2, fill='#1a120a')]
    key = [rect(-2.5, -34, 5, 30, fill=GOLD, stroke=GOLD_D, lw=0.8),
           circle(0, -44, 11, fill=lin(-11, -55, 11, -33, '#f4d88c', '#b88a2c'), stroke=GOLD_D, lw=1),
           circle(0, -44, 4, fill=alpha('#3a2a10', 0.8), hit=False)]
    lamp_off = bulb(0, 70 if style == 'round' else 74, 7, '#e23b3b', False)
    lamp_on = bulb(0, 70 if style == 'round' else 74, 7, '#3ddc5a', True)
    bolts = [rect(44, -6, 26, 12, r=3, fill=lin(0, -6, 0, 6, '#eef0f3', '#8c939e'), stroke='#3b3f46', lw=1),
             rect(-70, -6, 26, 12, r=3, fill=lin(0, -6, 0, 6, '#eef0f3', '#8c939e'), stroke='#3b3f46', lw=1)]
    turn_end = int(n_ * 0.7)
    art = [still(plate, 1, n_)]
    art += moves(bolts, [(1, {}), (turn_end, {}), (n_ - 2, {'scaleX': 0.55})])
    art.append(still(bolts, n_ - 1, n_, scaleX=0.55))
    # The key: in from above and a little far, then turning with the core.
    k_in = max(3, int(n_ * 0.2))
    art.append(still(core, 1, k_in))
    art += spin(core, k_in + 1, turn_end, turns=1.0)
    art.append(still(core, turn_end + 1, n_))
    art += moves(key, [(2, {'y': -40, 'alpha': 0, 'scale': 1.3}), (k_in, {'y': 0, 'alpha': 1, 'scale': 1})])
    art += spin(key, k_in + 1, turn_end, turns=1.0)
    art.append(still(key, turn_end + 1, n_))
    art += [still(lamp_off, 1, n_ - 1), still(lamp_on, n_, n_)]
    art += fade_in([glow(0, 0, 60, '#fff2a0', 0.5)], turn_end, n_ - 1)
    return prop(name, frames, [1, frames] if frames > 2 else [1], kind, steps, art)


# ====================================================================== L5

def wall_hatch():
    """Symbol80_270 (room 5): a steel hatch in the wall. Its door flips up
    (2-9) and frame 10 shows the four gems inside, left to right blue, red,
    green, yellow. 160 x 130 around the origin."""
    w, h = 150, 110
    frame = [shadow(0, h / 2 + 6, 170, 12)] + metal_panel(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, '#9aa1ad', r=8)
    recess = [rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, '#1e1a16', '#3a322a')),
              rect(-w / 2 + 8, 10, w - 16, 8, r=3, fill='#5a4a3a')]
    gems = []
    for i, c in enumerate(['blue', 'red', 'green', 'yellow']):
        cx = -54 + i * 36
        gems += [glow(cx, -4, 20, COL[c], 0.6),
                 poly([(cx, -22), (cx + 12, -10), (cx + 8, 10), (cx - 8, 10), (cx - 12, -10)],
                      fill=lin(cx - 12, -22, cx + 12, 10, shade(COL[c], 0.5), COL[c], shade(COL[c], -0.4)),
                      stroke=shade(COL[c], -0.6), lw=1.2),
                 poly([(cx - 5, -16), (cx + 2, -16), (cx - 4, -6)], fill=alpha(WHITE, 0.7), hit=False)]
        gems += colour_letter(c, cx, 32)
    leaf = metal_panel(-w / 2, 0, w, h, '#b7bec8', r=4) + [
        polyline([(-w / 2 + 10, 20), (w / 2 - 10, 20)], stroke=alpha('#3b3f46', 0.35), lw=2, hit=False),
        polyline([(-w / 2 + 10, h - 20), (w / 2 - 10, h - 20)], stroke=alpha('#3b3f46', 0.35), lw=2, hit=False),
        rect(-20, h - 14, 40, 8, r=4, fill='#6c737e', stroke='#3b3f46', lw=1)] + screw(-w / 2 + 8, 8) + screw(
        w / 2 - 8, 8) + screw(-w / 2 + 8, h - 8) + screw(w / 2 - 8, h - 8)
    art = [still(frame, 1, 10), still(recess, 1, 10), still(gems, 1, 10)]
    art.append(still(leaf, 1, 1, y=-h / 2))
    # The leaf flips up about its top edge: it flattens, then shows its back.
    art += moves(leaf, [(2, {'y': -h / 2}), (9, {'y': -h / 2, 'scaleY': -0.28})])
    art.append(still(leaf, 10, 10, y=-h / 2, scaleY=-0.28))
    return prop('Symbol80_270', 10, [1, 10], 'locked', locked_steps(10, '10: set Data.seen_c5'), art)


# ====================================================================== L6

def dustbin():
    """Symbol188_231 (room 6): the bin of the litter. Each play-on drops a
    scrap in: the lid flips, the pile grows (stops 11, 22, 34, 47); the
    fourth pulls the chain on its lid (frame 47 sends the room's board1 to
    frame 2). 80 x 100 around the origin."""
    body = [shadow(0, 46, 80, 10),
            poly([(-30, -30), (30, -30), (24, 44), (-24, 44)], fill=lin(-30, 0, 30, 0, '#5c8a6a', '#3d6a4c', '#2a4a36'),
                 stroke='#1a2e22', lw=1.8)]
    for i in range(5):
        x = -18 + i * 9
        body.append(polyline([(x, -24), (x * 0.85, 38)], stroke=alpha('#0e1a12', 0.35), lw=2, hit=False))
    pedal = [rect(-10, 40, 20, 6, r=2, fill='#2a2a2a')]
    lid = [ellipse(30, 0, 33, 6, fill=lin(0, -6, 0, 6, '#7aa88a', '#3d6a4c'), stroke='#1a2e22', lw=1.5),
           rect(26, -9, 8, 5, r=2, fill='#c9ced6', stroke='#3b3f46', lw=0.8)]
    chain = [polyline([(30, -8), (30, -40)], stroke='#8c939e', lw=2.5, hit=False)]
    paper = '#f1efe6'

    def pile(level):
        out = []
        for i in range(level * 2):
            cx = -16 + (i * 11) % 32
            cy = -24 - level * 1.5 + (i % 2) * 3
            out.append(ellipse(cx, cy + 6, 8, 5, fill=paper, stroke='#9a968a', lw=0.8, hit=False))
        return out

    art = [still(body + pedal, 1, 47)]
    bounds = [1, 11, 22, 34, 47]
    for k in range(4):
        a, b = bounds[k], bounds[k + 1]
        art.append(still(pile(k), a, a + 5 if k else 1))
        if k:
            pass
        mid = (a + b) // 2
        # The lid flips up and back while a scrap falls in.
        art += moves(lid, [(a + 1, {'x': -30, 'y': -30}), (mid, {'x': -30, 'y': -30, 'rotation': -70}),
                           (b - 1, {'x': -30, 'y': -30})])
        art += moves([ellipse(0, 0, 8, 5, fill=paper, stroke='#9a968a', lw=0.8, hit=False)],
                     [(a + 1, {'x': 10, 'y': -80, 'alpha': 0}), (mid, {'x': 0, 'y': -50}),
                      (b - 1, {'x': 0, 'y': -28, 'alpha': 0.3})])
        art.append(still(pile(k + 1), a + 6 if k else 2, b))
    art = [l for l in art if not (isinstance(l.get('frames'), list) and l['frames'][0] > l['frames'][1])]
    art.append(still(lid, 1, 1, x=-30, y=-30))
    for s in bounds[1:]:
        art.append(still(lid, s, s, x=-30, y=-30))
    art.append(still(chain, 1, 46))
    art += moves(chain, [(46, {}), (47, {'y': -10, 'alpha': 0.5})])
    return prop('Symbol188_231', 47, [1, 11, 22, 34, 47], 'stepped', '47: grandparent_child board1 2', art)


# ====================================================================== L7

TORCH_WINDOW = (-85, -65, 150, 130)  # the picture's window in Symbol5copy8_575: x, y, w, h


def torch_picture():
    """Symbol5copy8_575 (rooms 7, 83): a dark framed picture with an unlit
    torch in a bracket beside it. The torch lights (2-10) and its light
    spreads over the picture (11-26); frame 27 shows the picture. The
    picture itself is the room's: the frame's window (TORCH_WINDOW) is
    open, so a card stacked behind the prop is what the light shows (the
    arrows in room 7, the code in room 83). 190 x 150 around the origin."""
    x, y, fw, fh = TORCH_WINDOW
    gold = lin(0, -80, 0, 80, '#d9a84a', '#8a5a18')
    frame = [shadow(-10, fh / 2 + 8, 160, 10),
             rect(x - 10, y - 10, fw + 20, 10, fill=gold), rect(x - 10, y + fh, fw + 20, 10, fill=gold),
             rect(x - 10, y, 10, fh, fill=gold), rect(x + fw, y, 10, fh, fill=gold),
             rect(x - 10, y - 10, fw + 20, fh + 20, r=4, stroke='#4a2a08', lw=2),
             rect(x, y, fw, fh, stroke='#4a2a08', lw=1, hit=False)]
    pic = []
    dark = [rect(x, y, fw, fh, fill='#0e0c12')]
    bracket = [rect(72, -10, 8, 40, r=2, fill='#4a4a52', stroke='#22222a', lw=1),
               poly([(66, -22), (86, -22), (80, -6), (72, -6)], fill='#6a4a2a', stroke='#2a1a0a', lw=1)]
    flame = [poly([(76, -50), (84, -30), (80, -22), (72, -22), (68, -30)], fill=lin(0, -50, 0, -22, '#fff6a0', '#ff8a1e'),
                  hit=False), glow(76, -30, 34, '#ffb040', 0.6)]
    art = [still(frame, 1, 27), still(pic, 1, 27), still(bracket, 1, 27)]
    art.append(still(dark, 1, 10))
    art += moves(dark, [(11, {}), (26, {'alpha': 0})])
    art.append(move(flame, 2, 10, {'alpha': 0}, {'alpha': 1}))
    art.append(still(flame, 11, 27))
    art += fade_in([glow(-10, 0, 110, '#ffcc66', 0.25)], 14, 26, last=27)
    return prop('Symbol5copy8_575', 27, [1, 27], 'locked', locked_steps(27), art)


def roller_shutter():
    """Symbol6copy11_683 (room 7): a roller shutter over the arrow tiles,
    with a crank socket. Its slats b1-b5 stand on frame 1; the crank turns
    and the shutter rolls up into its box (2-9); frame 10 is open.
    170 x 150 around the origin; window: x -75..75, y -52..70."""
    w = 150
    box = [rect(-w / 2 - 8, -70, w + 16, 20, r=5, fill=lin(0, -70, 0, -50, '#c9ced6', '#6c737e'), stroke='#3b3f46',
                lw=1.5)] + screw(-w / 2, -60) + screw(w / 2, -60)
    rails = [rect(-w / 2 - 8, -50, 8, 122, fill='#8c939e', stroke='#3b3f46', lw=1),
             rect(w / 2, -50, 8, 122, fill='#8c939e', stroke='#3b3f46', lw=1)]
    socket = [circle(w / 2 + 18, -20, 9, fill='#3b3f46', stroke='#1a1c20', lw=1.5), circle(w / 2 + 18, -20, 3,
                                                                                           fill='#0a0a0a')]
    curtain = []
    for i in range(5):
        curtain += slat_shapes(i)
    crank = crank_shape(0.7)
    art = [still(rails, 1, 10)]
    art += moves(curtain, [(2, {'y': -50}), (9, {'y': -50, 'scaleY': 0.06})])
    art += [still(box, 1, 10), still(socket, 1, 10)]
    art += spin(crank, 2, 9, turns=2, x=w / 2 + 18, y=-20)
    art.append(still(crank, 10, 10, x=w / 2 + 18, y=-20))
    slats = [place('P_Slat%d' % (i + 1), 'b%d' % (i + 1), y=-50, frames=1) for i in range(5)]
    return prop('Symbol6copy11_683', 10, [1, 10], 'locked', locked_steps(10), art, children=slats)


def slat_shapes(i, w=150):
    y = i * 24
    return [rect(-w / 2, y, w, 24, fill=lin(0, y, 0, y + 24, '#e3e6ea', '#a9b0ba', '#8c939e'), stroke='#4b5059', lw=1),
            polyline([(-w / 2 + 4, y + 12), (w / 2 - 4, y + 12)], stroke=alpha('#4b5059', 0.4), lw=1, hit=False)]


def slat_classes():
    # One slat each (they differ only by height), for the shutter's b1-b5.
    return [klass('P_Slat%d' % (i + 1), stops=[1], art=[layer(slat_shapes(i))]) for i in range(5)]


# ====================================================================== L9

def fuse_generator():
    """Symbol56_253 (room 9): a generator with two fuse sockets. Stopped at
    frame 2 it shows one fuse in; played from 3, the second goes in, the
    flywheel turns (3-40) and the lamp lights; frame 46 unlocks the door.
    190 x 150 around the origin."""
    body = [shadow(0, 66, 200, 14)] + metal_panel(-90, -50, 180, 110, '#5f8f6a', r=10) + [
        rect(-78, -38, 70, 58, r=6, fill='#2c3a30', stroke='#111a14', lw=1.5),
        text('POWER', 48, 48, size=11, bold=True, align='center', fill='#e8ffe8', hit=False)]
    sockets = []
    for sx in (-58, -28):
        sockets += [rect(sx - 9, -30, 18, 42, r=4, fill='#111', stroke='#555', lw=1)]

    def fuse(sx):
        return [rect(sx - 7, -28, 14, 38, r=6, fill=lin(sx - 7, 0, sx + 7, 0, '#f8f8f0', '#c8c4b0'), stroke='#6a665a',
                     lw=1),
                rect(sx - 7, -28, 14, 7, r=3, fill='#c9ced6', stroke='#555', lw=0.8),
                rect(sx - 7, 3, 14, 7, r=3, fill='#c9ced6', stroke='#555', lw=0.8)]
    wheel = [circle(0, 0, 26, fill=lin(-26, -26, 26, 26, '#d9dde3', '#6c737e'), stroke='#3b3f46', lw=2)] + [
        thick_line(0, 0, 22 * math.cos(math.radians(a)), 22 * math.sin(math.radians(a)), 5, fill='#4b5059')
        for a in (0, 120, 240)] + [circle(0, 0, 6, fill='#3b3f46')]
    art = [still(body + sockets, 1, 46)]
    art.append(still(fuse(-58), 2, 46))
    art += moves(fuse(-28), [(3, {'y': -40, 'alpha': 0}), (10, {'y': 0, 'alpha': 1})])
    art.append(still(fuse(-28), 11, 46))
    art.append(still(wheel, 1, 10, x=44, y=-8))
    art += spin(wheel, 11, 44, turns=4, x=44, y=-8)
    art.append(still(wheel, 45, 46, x=44, y=-8))
    art += [still(bulb(44, 30, 6, '#e23b3b', False), 1, 40), still(bulb(44, 30, 6, '#3ddc5a', True), 41, 46)]
    art += flicker_frames(20, 40, [glow(-43, -8, 40, '#9dff9a', 0.3)], every=4)
    return prop('Symbol56_253', 46, [1, 2, 46], 'stepped', '46: unlock_door', art)


# ===================================================================== L10

def radio_slot():
    """Symbol36_201 (room 10, in the radio panel): the radio's battery
    compartment and its display. The battery slides in (2-12), the lid
    shuts (13-20), the dial lights and the needle sweeps (21-40) and frame
    47 shows "3 8 1 6 4" on the display. 190 x 120 around the origin."""
    body = metal_panel(-95, -60, 190, 120, '#b06a3a', r=10) + [
        rect(-85, -50, 110, 40, r=6, fill='#f1e2c0', stroke='#6a4a2a', lw=1.5)]
    for i in range(9):
        x = -78 + i * 12
        body.append(polyline([(x, -44), (x, -36 if i % 2 else -40)], stroke='#6a4a2a', lw=1.2, hit=False))
    comp = [rect(40, -48, 46, 90, r=5, fill='#2a1a10', stroke='#1a0a04', lw=1.5),
            rect(44, -44, 38, 82, r=3, fill='#3a2a1a')]
    battery = [rect(-15, -34, 30, 68, r=5, fill=lin(-15, 0, 15, 0, '#3a7bd5', '#1a4a9a'), stroke='#0a1a40', lw=1),
               rect(-15, -34, 30, 16, r=4, fill='#d9dde3', stroke='#555', lw=0.8),
               rect(-5, -40, 10, 6, r=2, fill='#c9ced6', stroke='#555', lw=0.8),
               text('+', 0, 10, size=16, bold=True, align='center', fill=WHITE, hit=False)]
    lid = [rect(0, -48, 46, 90, r=5, fill=lin(0, -48, 46, 42, '#c98a5a', '#8a4a22'), stroke='#4a2010', lw=1.5),
           rect(18, -6, 10, 12, r=3, fill='#6a3a1a', hit=False)]
    needle = [rect(-1, -17, 2, 17, fill='#c8102e')]
    display_off = lcd(-85, 0, 110, 34)
    display_on = lcd(-85, 0, 110, 34, '3 8 1 6 4', col='#ffd24a', size=20)
    art = [still(body, 1, 47), still(comp, 1, 47)]
    art += moves(battery, [(2, {'x': 63, 'y': -100, 'alpha': 0}), (12, {'x': 63, 'y': 0})])
    art.append(still(battery, 13, 20, x=63))
    art += moves(lid, [(13, {'x': 40, 'scaleX': 0.1}), (20, {'x': 40, 'scaleX': 1})])
    art.append(still(lid, 1, 1, x=40))
    art.append(still(lid, 21, 47, x=40))
    art += fade_in([rect(-85, -50, 110, 40, r=6, fill=alpha('#ffe48a', 0.45), hit=False)], 21, 28, last=47)
    art += moves(needle, [(21, {'x': -75, 'y': -14}), (34, {'x': 15, 'y': -14}), (40, {'x': -30, 'y': -14})])
    art.append(still(needle, 1, 20, x=-75, y=-14))
    art.append(still(needle, 41, 47, x=-30, y=-14))
    art.append(still(display_off, 1, 40))
    art += flicker_frames(41, 46, display_on, display_off, every=2)
    art.append(still(display_on, 47, 47))
    return prop('Symbol36_201', 47, [1, 47], 'plain', '47: set Data.seen_c1', art)


def padlocked_door():
    """Symbol89_624 (rooms 10, 36): a small cabinet door closed with a
    padlock. The key opens the padlock (2-5) and the door swings open
    (6-9); frame 10 shows the empty cabinet. 130 x 120 around the origin;
    window: x -52..52, y -46..46."""
    w, h = 110, 100
    body = [shadow(0, h / 2 + 6, 130, 12)] + holed_panel(-w / 2 - 8, -h / 2 - 8, w + 16, h + 16,
                                                          [(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4)], '#7a4a2a')
    inside = dark_hollow(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4)
    leaf = lambda: hinged_leaf(w - 4, h - 4, '#b07a48')
    lock_body = [rect(-10, -2, 20, 18, r=4, fill=lin(-10, 0, 10, 0, '#f0c850', '#a07a18'), stroke='#5a4208', lw=1),
                 circle(0, 6, 2.2, fill='#2a1a08', hit=False)]
    shackle = [path('M -6 0 L -6 -8 Q -6 -14 0 -14 Q 6 -14 6 -8 L 6 0', stroke='#8c939e', lw=3)]
    art = [still(body, 1, 10), still(inside, 1, 10)]
    art.append(still(leaf(), 1, 5, x=-w / 2 + 2, y=-h / 2 + 2))
    art += moves(leaf(), [(6, {'x': -w / 2 + 2, 'y': -h / 2 + 2}),
                          (9, {'x': -w / 2 + 2, 'y': -h / 2 + 2, 'scaleX': 0.12})])
    art.append(still(leaf(), 10, 10, x=-w / 2 + 2, y=-h / 2 + 2, scaleX=0.12))
    art.append(still(lock_body + shackle, 1, 1, x=w / 2 - 14))
    art += moves(shackle, [(2, {'x': w / 2 - 14}), (4, {'x': w / 2 - 14, 'y': -7})])
    art.append(still(lock_body, 2, 4, x=w / 2 - 14))
    art += moves(lock_body + shackle, [(5, {'x': w / 2 - 14, 'y': -7}), (9, {'x': w / 2 + 4, 'y': 70, 'rotation': 60})])
    art.append(still(lock_body + shackle, 10, 10, x=w / 2 + 4, y=70, rotation=60))
    return prop('Symbol89_624', 10, [1, 10], 'locked', locked_steps(10), art)


# ===================================================================== L11

def cuckoo_bird():
    """Symbol81_281 (room 11, the bird of the cuckoo clock): sits in its
    little doorway; played, it pops out and calls (2-86), at 87 opens the
    clock's case (its holder to frame 2), settles back (88-95) and loops to
    frame 1. 60 x 60 around the origin (the doorway's centre)."""
    door = [rect(-24, -22, 48, 44, r=6, fill='#2a1608', stroke='#1a0a02', lw=1.5)]
    bird = [ellipse(0, 4, 14, 11, fill=lin(-14, -8, 14, 16, '#ffd24a', '#e08a1e'), stroke='#7a4a08', lw=1.2),
            circle(8, -6, 8, fill='#ffd24a', stroke='#7a4a08', lw=1.2),
            poly([(15, -7), (24, -4), (15, -2)], fill='#f26a1e', stroke='#7a3a08', lw=0.8),
            circle(10, -8, 1.8, fill='#1a1a1a', hit=False),
            hit_rect(-24, -22, 48, 44)]
    wing = [ellipse(-4, 0, 10, 6, fill='#e0a030', stroke='#7a4a08', lw=1)]
    call = [rect(26, -50, 70, 24, r=10, fill='#fffdf4', stroke='#3a2a6a', lw=1.5, hit=False),
            poly([(34, -27), (42, -27), (22, -14)], fill='#fffdf4', stroke='#3a2a6a', lw=1.5, hit=False),
            rect(33, -28.5, 10, 3, fill='#fffdf4', hit=False),
            text('Cuckoo!', 61, -33, size=14, bold=True, align='center', fill='#3a2a6a', hit=False)]
    # From the moment the key goes in (frame 2) the clock shows it, until the
    # clock's own picture of it takes over (its frame 2, set at 87).
    art = [still(door, 1, 95), still(bird, 1, 1), still(wing, 1, 1, x=-2, y=4), still(cuckoo_winding_key(62), 2, 95)]
    keys, wkeys = [(2, {})], [(2, {'x': -2, 'y': 4})]
    f = 2
    for i in range(4):
        keys += [(f + 10, {'x': 12, 'y': -4, 'scale': 1.15}), (f + 20, {})]
        wkeys += [(f + 5, {'x': 10, 'y': 0, 'rotation': -40}), (f + 10, {'x': 10, 'y': 0, 'rotation': 30}),
                  (f + 20, {'x': -2, 'y': 4})]
        f += 20
    keys += [(95, {})]
    wkeys += [(95, {'x': -2, 'y': 4})]
    art += moves(bird, keys)
    art += moves(wing, wkeys)
    for i in range(4):
        art.append(still(call, 6 + i * 20, 16 + i * 20))
    return prop('Symbol81_281', 95, [1], 'plain', '87: parent_to 2', art)


# ===================================================================== L12

def slide_projector():
    """Symbol61_291 (room 12): a slide projector on a stand, aimed at the
    wall above it. The slide drops in (2-14), the lamp warms (15-34), the
    beam opens (35-60) and the picture comes into focus (61-79); frame 80
    shows star, circle, square, triangle. 240 x 260 around the origin (the
    projector at y 40..110, the picture at y -150..-40)."""
    proj = [shadow(0, 112, 150, 14),
            rect(-12, 70, 24, 40, fill='#3b3f46'),
            rect(-56, 20, 112, 56, r=10, fill=lin(0, 20, 0, 76, '#5a6270', '#2f343c'), stroke='#16191d', lw=2),
            rect(-40, 10, 50, 12, r=3, fill='#22262c', stroke='#0a0c0e', lw=1),
            circle(40, 48, 18, fill=lin(22, 30, 58, 66, '#8c939e', '#3b3f46'), stroke='#16191d', lw=2),
            circle(40, 48, 11, fill='#1a2a3a')]
    slide = [rect(-26, -14, 36, 30, r=2, fill='#f4f1e6', stroke='#6a665a', lw=1),
             rect(-20, -8, 24, 18, fill=alpha('#2f6fe0', 0.5), hit=False)]
    lens_lit = [circle(40, 48, 11, fill=rad(40, 48, 0, 40, 48, 12, '#ffffff', '#fff6a0', '#ffb040'), hit=False),
                glow(40, 48, 26, '#fff2a0', 0.7)]
    beam = [poly([(34, 40), (46, 40), (110, -150), (-110, -150)], fill=lin(0, 40, 0, -150, alpha('#fff6c8', 0.55),
                                                                            alpha('#fff6c8', 0.15)), hit=False)]
    screen = [rect(-115, -155, 230, 110, r=6, fill=alpha('#fffbe6', 0.85), hit=False)]
    shown = ['star', 'circle', 'square', 'triangle']
    shapes = [shape_icon(k, -84 + i * 56, -100, 18, SHAPE_COL[k]) for i, k in enumerate(shown)]
    for s in shapes:
        s['hit'] = False
    art = [still(proj, 1, 80)]
    art += moves(slide, [(2, {'x': 0, 'y': -60, 'alpha': 0}), (14, {'x': 0, 'y': 20})])
    art.append(still(slide, 15, 80, y=20, scaleY=0.3))
    art += fade_in(lens_lit, 15, 34, last=80)
    art += moves(beam, [(35, {'alpha': 0}), (60, {'alpha': 1})])
    art.append(still(beam, 61, 80))
    art += fade_in(screen, 45, 60, last=80)
    art += moves(shapes, [(61, {'alpha': 0, 'scale': 1.3, 'x': 0, 'y': 30}), (79, {'alpha': 1, 'scale': 1})])
    art.append(still(shapes, 80, 80))
    return prop('Symbol61_291', 80, [1, 80], 'locked', locked_steps(80, '80: set Data.door12'), art,
                clue=clue_words(shown))


# ===================================================================== L15

def fish_tank():
    """Symbol65_338 (room 15): a fish tank. Food sprinkles down (2-16), three
    fish swim up to it (17-60) and settle (61-73); frame 74 shows them, left
    to right, holding a cherry, a lemon and a pear. 220 x 160 around the
    origin."""
    w, h = 200, 130
    stand = [shadow(0, h / 2 + 14, 230, 14), rect(-w / 2 - 6, h / 2, w + 12, 14, r=3, fill='#5a3a22', stroke='#2a1a0a',
                                                  lw=1.5)]
    water = [rect(-w / 2, -h / 2, w, h, r=6, fill=lin(0, -h / 2, 0, h / 2, '#9fe0f0', '#3a9ac0', '#1f6a8a'),
                  stroke='#cfeaf5', lw=3),
             rect(-w / 2 + 4, -h / 2 + 14, w - 8, 3, fill=alpha(WHITE, 0.5), hit=False),
             poly([(-w / 2 + 6, h / 2 - 4), (w / 2 - 6, h / 2 - 4), (w / 2 - 6, h / 2 - 18), (40, h / 2 - 24),
                   (-30, h / 2 - 14), (-w / 2 + 6, h / 2 - 20)], fill='#e2c98a', hit=False)]
    for i, x in enumerate((-70, -52, 60, 76)):
        water.append(path('M %d %d Q %d %d %d %d' % (x, h / 2 - 16, x + (8 if i % 2 else -8), h / 2 - 40, x, h / 2 - 62),
                          stroke='#2f8a3a', lw=4, hit=False))
    glass = [rect(-w / 2, -h / 2, w, h, r=6, fill=lin(-w / 2, -h / 2, w / 2, h / 2, alpha(WHITE, 0.18), alpha(WHITE, 0),
                                                       alpha(WHITE, 0.12)), stroke='#eaf6fb', lw=2, hit=False)]

    def fish(col):
        return [ellipse(0, 0, 18, 10, fill=lin(-18, -10, 18, 10, shade(col, 0.3), col), stroke=shade(col, -0.5), lw=1),
                poly([(-16, 0), (-28, -9), (-28, 9)], fill=col, stroke=shade(col, -0.5), lw=1),
                circle(9, -3, 2.2, fill='#111', hit=False)]
    fishes = [('#f28a1e', -64, (-100, 10), 'cherry'), ('#e23b3b', 0, (100, -20), 'lemon'),
              ('#f5d029', 64, (-100, -30), 'pear')]
    art = [still(stand + water, 1, 74)]
    rng = random.Random(65)
    for i in range(10):
        fx_, fy_ = rng.uniform(-80, 80), -h / 2 + 4
        art += moves([circle(0, 0, 2.2, fill='#a0522d', hit=False)],
                     [(2 + i, {'x': fx_, 'y': fy_}), (16 + i, {'x': fx_ + 6, 'y': fy_ + 50, 'alpha': 0.2})])
    for col, tx, (sx, sy), fruit in fishes:
        f = fish(col)
        flip = 1 if sx < 0 else -1
        art.append(still(f, 1, 16, x=sx * 0.6, y=sy + 20, scaleX=flip, a_=0.9))
        fy = -14 if tx else 14
        art += moves(f, [(17, {'x': sx * 0.6, 'y': sy + 20, 'scaleX': flip}),
                         (40, {'x': tx - 4 + 30 * flip, 'y': sy / 2, 'scaleX': flip}),
                         (60, {'x': tx - 4, 'y': fy, 'scaleX': 1}), (73, {'x': tx - 4, 'y': fy - 4, 'scaleX': 1})])
        art.append(still(f, 74, 74, x=tx - 4, y=fy - 4))
        art += fade_in(fruit_icon(fruit, tx + 22, fy - 6, 8), 61, 73, last=74)
    art.append(still(glass, 1, 74))
    return prop('Symbol65_338', 74, [1, 74], 'locked', locked_steps(74, '74: set Data.door15'), art,
                clue=clue_words(fruit for _, _, _, fruit in fishes))


# ===================================================================== L17

def key_cylinder():
    return keyhole_cylinder('Symbol155_711', 60, 'locked', locked_steps(60, '60: unlock_door'), style='plate')


# ===================================================================== L19

def bolted_chest():
    """Symbol20copy_697 (room 19, in the chest panel): a chest held shut by
    eight bolts (children b1-b8 over their holes h1-h8). The spanner takes
    the bolts out one by one (2-9) and the lid lifts (10-11); frame 12 is
    open. 190 x 130 around the origin; window: x -82..82, y -26..38."""
    w, h = 180, 90
    bands = [rect(-w / 2, -30, w, 10, fill='#5a5a62', hit=False), rect(-w / 2, 30, w, 10, fill='#5a5a62', hit=False)]
    body = [shadow(0, 56, 200, 12)] + wood_panel(-w / 2, -30, w, 80, '#8a5a34') + bands
    body_open = [shadow(0, 56, 200, 12)] + holed_panel(-w / 2, -30, w, 80, [(-w / 2 + 8, -26, w - 16, 64)],
                                                       '#8a5a34') + bands
    inside = dark_hollow(-w / 2 + 8, -26, w - 16, 64)
    lid = wood_panel(-w / 2 - 4, 0, w + 8, 34, '#9a6a3c', r=8) + [rect(-w / 2 - 4, 24, w + 8, 10, fill='#5a5a62',
                                                                        hit=False)]
    bolt_xy = [(-70 + i * 20, -40) for i in range(8)]
    spanner = [rect(-3, 0, 6, 36, r=3, fill='#8c939e', stroke='#3b3f46', lw=1),
               path('M -8 0 L -8 -8 L -3 -3 L 3 -3 L 8 -8 L 8 0 Q 0 8 -8 0 Z', fill='#8c939e', stroke='#3b3f46', lw=1)]
    art = [still(body, 1, 11), still(body_open + inside, 12, 12)]
    art.append(still(lid, 1, 9, y=-64))
    art += moves(lid, [(10, {'y': -64}), (11, {'y': -64, 'scaleY': -0.4}), ])
    art.append(still(lid, 12, 12, y=-64, scaleY=-0.55))
    art.append(still([rect(-w / 2, -30, w, 70, fill='#6a4424', hit=False)], 1, 11))
    # The spanner visits each bolt in turn, the frame that bolt comes out.
    for i, (bx, by) in enumerate(bolt_xy):
        art.append(still(spanner, 2 + i, 2 + i, x=bx, y=by + 2, rotation=-20 + i * 5))
    holes = [place('P_BoltHole', 'h%d' % (i + 1), x=bx, y=by) for i, (bx, by) in enumerate(bolt_xy)]
    bolts = [place('P_Bolt', 'b%d' % (i + 1), x=bx, y=by, frames=[1, 1 + i]) for i, (bx, by) in enumerate(bolt_xy)]
    for c in holes:
        c['frames'] = [1, 9]
    return prop('Symbol20copy_697', 12, [1, 12], 'locked', locked_steps(12), art, children=holes + bolts)


def bolt_classes():
    hole = klass('P_BoltHole', stops=[1], art=[layer([circle(0, 0, 4, fill='#1a1a1a', hit=False),
                                                      circle(0, 0, 4, stroke='#8c939e', lw=1, hit=False)])])
    bolt = klass('P_Bolt', stops=[1], art=[layer([
        poly([(7 * math.cos(math.radians(a)), 7 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
             fill=lin(-7, -7, 7, 7, '#eef0f3', '#6c737e'), stroke='#3b3f46', lw=1),
        circle(0, 0, 2.5, fill='#8c939e', hit=False)])])
    return [hole, bolt]


# ===================================================================== L20

def film_projector():
    """Symbol106_387 (rooms 20, 79): a film projector with two reels. Its
    reels turn and the beam opens (2-27) and frame 28 projects two cards on
    the wall above: a red card with triangle, star, circle and a blue card
    with heart, square, triangle, circle, star. 260 x 280 around the origin
    (projector at y 10..120, picture at y -160..-40)."""
    proj = [shadow(0, 122, 180, 14),
            rect(-70, 60, 140, 56, r=8, fill=lin(0, 60, 0, 116, '#4a5260', '#23272e'), stroke='#0e1014', lw=2),
            rect(60, 72, 34, 26, r=4, fill='#2f343c', stroke='#0e1014', lw=1.5),
            circle(94, 85, 9, fill='#1a2a3a', stroke='#0e1014', lw=1.5),
            rect(-4, 40, 8, 22, fill='#3b3f46')]

    def reel():
        return [circle(0, 0, 28, fill=lin(-28, -28, 28, 28, '#c9ced6', '#6c737e'), stroke='#2f343c', lw=2)] + [
            circle(16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), 6, fill='#3b3f46', hit=False)
            for a in (30, 150, 270)] + [circle(0, 0, 5, fill='#2f343c')]
    beam = [poly([(94, 80), (94, 90), (125, -160), (-125, -160)], fill=lin(0, 90, 0, -160, alpha('#fff6c8', 0.5),
                                                                            alpha('#fff6c8', 0.12)), hit=False)]
    screen = [rect(-128, -165, 256, 120, r=6, fill=alpha('#fffbe6', 0.9), hit=False)]
    red_card, blue_card = ['triangle', 'star', 'circle'], ['heart', 'square', 'triangle', 'circle', 'star']
    red = [rect(-120, -155, 86, 100, r=6, fill='#e8483c', stroke='#7a1a12', lw=2, hit=False)] + [
        shape_icon(k, -77, -135 + i * 30, 9, WHITE, stroke='#7a1a12') for i, k in enumerate(red_card)]
    blue = [rect(-24, -155, 144, 100, r=6, fill='#2f6fe0', stroke='#0a2a6a', lw=2, hit=False)] + [
        shape_icon(k, 0 + i * 24, -105, 9, WHITE, stroke='#0a2a6a') for i, k in enumerate(blue_card)]
    for s in red + blue:
        s['hit'] = False
    art = [still(proj, 1, 28)]
    for rx in (-36, 36):
        art.append(still(reel(), 1, 1, x=rx, y=36))
        art += spin(reel(), 2, 27, turns=3, x=rx, y=36)
        art.append(still(reel(), 28, 28, x=rx, y=36))
    art += flicker_frames(6, 27, beam, every=2)
    art.append(still(beam, 28, 28))
    art += fade_in(screen, 6, 16, last=28)
    art += moves(red + blue, [(14, {'alpha': 0}), (27, {'alpha': 0.8})])
    art.append(still(red + blue, 28, 28))
    return prop('Symbol106_387', 28, [1, 28], 'locked',
                '2: lock_on, set Data.seen_c19; 27: lock_off; 28: set Data.seen_c20', art,
                clue=clue_words(red_card + blue_card))


# ===================================================================== L21

def balance_scale():
    """dfgdgdfsgfg_420 (room 21, in the balance panel): a balance. The first
    start puts a weight on the left pan, which sinks (2-20, rest at 21); the
    second puts one on the right: the beam swings and the pointer settles on
    "3 7 2" (22-55, rest at 56). 200 x 170 around the origin."""
    base = [shadow(0, 80, 160, 12), rect(-50, 66, 100, 14, r=4, fill='#7a4a22', stroke='#3a1a08', lw=1.5),
            rect(-6, -40, 12, 108, fill=lin(-6, 0, 6, 0, GOLD, GOLD_D), stroke='#5a4208', lw=1),
            rect(-46, -78, 92, 34, r=5, fill='#fff8e0', stroke='#8a6a2a', lw=1.5)]
    scale_marks = [polyline([(-40 + i * 10, -50), (-40 + i * 10, -56 if i % 2 else -60)], stroke='#8a6a2a', lw=1,
                            hit=False) for i in range(9)]
    reading = [text('3 7 2', 0, -62, size=14, bold=True, align='center', fill='#b3261e', hit=False)]
    beam = [rect(-80, -4, 160, 8, r=4, fill=lin(0, -4, 0, 4, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1),
            circle(0, 0, 7, fill='#8a6418', stroke='#3a2a08', lw=1),
            poly([(-3, 0), (3, 0), (0, -34)], fill='#b3261e')]

    def pan(weight):
        out = [polyline([(0, 0), (-22, 40)], stroke='#5a4208', lw=1.2, hit=False),
               polyline([(0, 0), (22, 40)], stroke='#5a4208', lw=1.2, hit=False),
               path('M -28 40 Q 0 56 28 40 Z', fill=lin(0, 40, 0, 52, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
        if weight:
            out += [rect(-9, 24, 18, 16, r=3, fill=lin(-9, 0, 9, 0, '#8c939e', '#3b3f46'), stroke='#1a1c20', lw=1),
                    rect(-4, 19, 8, 6, r=2, fill='#6c737e')]
        return out
    art = [still(base + scale_marks, 1, 56)]
    tilt = [(1, 0), (20, -14), (21, -14), (40, 10), (55, 4), (56, 4)]

    def tip(deg, side):
        r = math.radians(deg)
        return {'x': side * 78 * math.cos(r), 'y': -40 + side * 78 * math.sin(r)}
    art.append(still(beam, 1, 1, y=-40))
    art += moves(beam, [(2, {'y': -40}), (20, {'y': -40, 'rotation': -14})])
    art.append(still(beam, 21, 21, y=-40, rotation=-14))
    art += moves(beam, [(22, {'y': -40, 'rotation': -14}), (40, {'y': -40, 'rotation': 10}),
                        (55, {'y': -40, 'rotation': 4})])
    art.append(still(beam, 56, 56, y=-40, rotation=4))
    for side, loaded_at in ((-1, 2), (1, 22)):
        # Each pan hangs from its end of the beam; its weight appears as it is loaded.
        keys = [(f, tip(d, side)) for f, d in tilt]
        before = [(f, p) for f, p in keys if f < loaded_at]
        after = [(f, p) for f, p in keys if f >= loaded_at]
        if len(before) == 1:
            art.append(still(pan(False), before[0][0], before[0][0], **before[0][1]))
        else:
            art += moves(pan(False), before + [(loaded_at - 1, tip(-14, side))])
        art += moves(pan(True), after)
    art += fade_in(reading, 48, 55, last=56)
    return prop('dfgdgdfsgfg_420', 56, [1, 21, 56], 'multi',
                '2: lock_on; 20: lock_off; 22: lock_on; 55: lock_off; 56: set Data.h21', art)


# ===================================================================== L23

def telescope():
    """Symbol120_441 (room 23): a brass telescope on a tripod with the view
    through it beside. The lens goes in (2-14), the tube tilts to the window
    (15-30), the view opens on a turning weathercock (31-58) and frame 59
    shows it in four numbered positions: down, right, left, right.
    240 x 220 around the origin."""
    tripod = [shadow(-60, 100, 120, 12),
              polyline([(-60, 20), (-96, 98)], stroke='#5a3a22', lw=5),
              polyline([(-60, 20), (-24, 98)], stroke='#5a3a22', lw=5),
              polyline([(-60, 20), (-60, 100)], stroke='#4a2a12', lw=5)]
    tube = [rect(-50, -10, 100, 20, r=6, fill=lin(0, -10, 0, 10, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1.5),
            rect(34, -14, 22, 28, r=5, fill=lin(0, -14, 0, 14, '#f4d88c', '#8a6418'), stroke='#5a4208', lw=1.5),
            rect(-58, -6, 12, 12, r=3, fill='#3a2a10')]
    lens = [circle(0, 0, 10, fill=rad(-3, -3, 0, 0, 0, 10, '#e8f6ff', '#6ab0e0'), stroke='#2a5a8a', lw=1.5)]
    view = [circle(70, -40, 58, fill=lin(0, -98, 0, 18, '#9fd0f5', '#e0f2ff'), stroke='#3a2a10', lw=5)]

    def vane(ang):
        return [polyline([(0, 8), (0, 30)], stroke='#3a3a3a', lw=2, hit=False), arrow_icon(ang, 0, 0, 12, '#2a2a2a')]
    # Until the lens is in, the view beside the telescope is a faint, empty
    # eyepiece: it says where the picture will come, and it keeps the prop's
    # size the same on every frame, so its close-up is centred before the lens
    # goes in as well as after.
    eyepiece = [circle(70, -40, 58, fill=alpha('#141a24', 0.3), stroke=alpha('#3a2a10', 0.6), lw=3, hit=False)]
    art = [still(tripod, 1, 59), still(eyepiece, 1, 40)]
    art.append(still(tube, 1, 14, x=-60, y=12))
    art += moves(lens, [(2, {'x': 40, 'y': -80, 'alpha': 0}), (14, {'x': -6, 'y': 12})])
    art += moves(tube, [(15, {'x': -60, 'y': 12}), (30, {'x': -60, 'y': 12, 'rotation': -20})])
    art.append(still(tube, 31, 59, x=-60, y=12, rotation=-20))
    art += moves(view, [(31, {'x': 70, 'y': -40, 'scale': 0.2, 'alpha': 0}), (40, {'x': 0, 'y': 0})])
    art.append(still(view, 41, 59))
    big = vane(0)
    art += spin(big, 41, 56, turns=2, x=70, y=-46)
    turns = [(1, 180), (2, 90), (3, 270), (4, 90)]
    for i, (d, ang) in enumerate(turns):
        cx = 38 + (i % 2) * 64
        cy = -62 + (i // 2) * 46
        art += fade_in([circle(cx, cy, 18, fill=alpha(WHITE, 0.6), hit=False), arrow_icon(ang, cx, cy, 12, '#2a2a2a'),
                        text(str(d), cx - 22, cy - 8, size=11, bold=True, fill='#b3261e', hit=False)], 57, 58,
                       last=59)
    return prop('Symbol120_441', 59, [1, 59], 'locked', locked_steps(59, '59: set Data.h23'), art,
                clue=clue_words(DIR_OF_ANGLE[ang] for _, ang in turns))


# ===================================================================== L26

def music_box_key():
    """Symbol122_457 (room 26, in the music-box panel): the winding hole of a
    music box. The key goes in (2-12) and winds (13-64) while the tune plays
    (notes rise, the dancer turns) until frame 80 unlocks the door.
    180 x 150 around the origin."""
    box = [shadow(0, 52, 190, 12)] + wood_panel(-85, -10, 170, 60, '#8a3a4a', r=6) + [
        rect(-85, -10, 170, 8, fill=GOLD, hit=False), rect(-85, 42, 170, 8, fill=GOLD, hit=False),
        circle(0, 20, 10, fill='#2a1010', stroke=GOLD_D, lw=2)]
    stage = [ellipse(-40, -12, 26, 7, fill=lin(0, -19, 0, -5, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
    dancer = [circle(0, -48, 6, fill='#f6d5b8', stroke='#8a5a3a', lw=1), poly([(-12, -20), (12, -20), (0, -42)],
                                                                               fill='#f2a0c0', stroke='#a0406a', lw=1),
              polyline([(-10, -36), (10, -36)], stroke='#f6d5b8', lw=2)]
    key = [rect(-3, -26, 6, 26, fill=GOLD, stroke=GOLD_D, lw=0.8),
           path('M 0 -26 Q -22 -40 -18 -50 Q -8 -54 0 -38 Q 8 -54 18 -50 Q 22 -40 0 -26 Z', fill=GOLD, stroke=GOLD_D,
                lw=1)]
    art = [still(box + stage, 1, 80)]
    art += moves(key, [(2, {'x': 60, 'y': -40, 'alpha': 0}), (12, {'x': 0, 'y': 20})])
    art += moves(key, [(13, {'x': 0, 'y': 20, 'scaleX': 1}), (20, {'x': 0, 'y': 20, 'scaleX': -1}),
                       (28, {'x': 0, 'y': 20, 'scaleX': 1}), (36, {'x': 0, 'y': 20, 'scaleX': -1}),
                       (44, {'x': 0, 'y': 20, 'scaleX': 1}), (52, {'x': 0, 'y': 20, 'scaleX': -1}),
                       (64, {'x': 0, 'y': 20, 'scaleX': 1})])
    art.append(still(key, 65, 80, x=0, y=20))
    art.append(still(dancer, 1, 12, x=-40, y=0))
    art += moves(dancer, [(13, {'x': -40}), (30, {'x': -40, 'scaleX': -1}), (46, {'x': -40, 'scaleX': 1}),
                          (62, {'x': -40, 'scaleX': -1}), (79, {'x': -40, 'scaleX': 1})])
    art.append(still(dancer, 80, 80, x=-40))
    for i in range(4):
        a = 16 + i * 14
        art += moves(notes(0, 0), [(a, {'x': 30, 'y': -10, 'alpha': 0}), (a + 6, {'x': 40, 'y': -30}),
                                   (a + 16, {'x': 60 - i * 10, 'y': -70, 'alpha': 0})])
    art += fade_in([glow(0, 20, 40, '#fff2a0', 0.5)], 70, 79, last=80)
    return prop('Symbol122_457', 80, [1, 80], 'locked', locked_steps(80, '80: unlock_door'), art)


# ===================================================================== L31

def fuse_socket_led():
    """Symbol130_471 (room 31, in the fuse-box panel): a fuse socket with an
    LED window. The fuse clicks in (2-6), the LEDs wake (7-8) and frame 9
    reads "6 4 9". 150 x 120 around the origin."""
    body = metal_panel(-70, -55, 140, 110, '#8c939e', r=8) + [rect(-56, -42, 40, 84, r=5, fill='#1a1c20')] + lcd(
        -6, -26, 66, 40)
    fuse = [rect(-14, -34, 28, 68, r=10, fill=lin(-14, 0, 14, 0, '#fff8e8', '#d0c8b0'), stroke='#6a665a', lw=1),
            rect(-14, -34, 28, 12, r=5, fill='#c9ced6', stroke='#555', lw=0.8),
            rect(-14, 22, 28, 12, r=5, fill='#c9ced6', stroke='#555', lw=0.8),
            rect(-2, -20, 4, 40, fill='#b08a3a', hit=False)]
    art = [still(body, 1, 9)]
    art += moves(fuse, [(2, {'x': -36, 'y': -70, 'alpha': 0}), (6, {'x': -36, 'y': 0})])
    art.append(still(fuse, 7, 9, x=-36))
    art += [still(lcd(-6, -26, 66, 40, '8 8 8', col='#3a7a4a'), 7, 7), still(lcd(-6, -26, 66, 40, '- - -'), 8, 8),
            still(lcd(-6, -26, 66, 40, '6 4 9', col='#7dff9a', size=24), 9, 9)]
    art.append(still(bulb(26, 34, 5, '#3ddc5a', True), 9, 9))
    return prop('Symbol130_471', 9, [1, 9], 'locked', locked_steps(9, '9: set root.solve1'), art)


# ===================================================================== L48

def puppet_theatre():
    """Symbol140_691 (room 48): a puppet theatre with a crank at its side.
    The crank turns (2-20), the curtains open (21-45), a puppet dances
    (46-100) and bows (101-110); on frame 111 a strongbox (its child safe,
    Symbol6copy16_756) stands on the stage. 220 x 240 around the origin."""
    w = 200
    booth = [shadow(0, 112, 230, 14)] + wood_panel(-w / 2, -120, w, 230, '#9a2a2a', r=8) + [
        rect(-w / 2 + 14, -96, w - 28, 110, r=4, fill=lin(0, -96, 0, 14, '#2a1a3a', '#4a2a5a')),
        rect(-w / 2 + 14, 14, w - 28, 12, fill='#c9952c', stroke='#6a4a10', lw=1),
        path('M %d -120 Q 0 -150 %d -120 Z' % (-w / 2, w / 2), fill='#c9952c', stroke='#6a4a10', lw=1.5),
        text('THEATRE', 0, -124, size=14, bold=True, align='center', fill='#6a1010', hit=False)]
    curtain = [rect(0, -96, 88, 110, fill=lin(0, 0, 88, 0, '#d8343c', '#8a1018'), stroke='#5a0810', lw=1)] + [
        polyline([(12 + i * 16, -92), (12 + i * 16, 10)], stroke=alpha('#5a0810', 0.5), lw=2, hit=False)
        for i in range(5)]
    puppet = [polyline([(0, -96), (0, -60)], stroke='#cccccc', lw=1, hit=False),
              circle(0, -50, 11, fill='#f6d5b8', stroke='#8a5a3a', lw=1),
              poly([(-14, -38), (14, -38), (18, 0), (-18, 0)], fill='#2f6fe0', stroke='#0a2a6a', lw=1),
              circle(-4, -52, 1.5, fill='#111', hit=False), circle(4, -52, 1.5, fill='#111', hit=False),
              poly([(-10, -62), (10, -62), (0, -80)], fill='#f5d029', stroke='#8a6a10', lw=1)]
    crank = crank_shape(0.8)
    art = [still(booth, 1, 111)]
    art += spin(crank, 2, 20, turns=2, x=w / 2 + 10, y=40)
    art.append(still(crank, 1, 1, x=w / 2 + 10, y=40))
    art.append(still(crank, 21, 111, x=w / 2 + 10, y=40))
    art += moves(puppet, [(46, {'x': -60, 'y': 14}), (60, {'x': 40, 'y': 4}), (75, {'x': -40, 'y': 14}),
                          (90, {'x': 30, 'y': 4}), (100, {'x': 0, 'y': 14}), (105, {'x': 0, 'y': 14, 'rotation': 25}),
                          (110, {'x': 0, 'y': 14})])
    for side in (-1, 1):
        hx = -w / 2 + 14 if side < 0 else w / 2 - 14
        sx = 1 if side < 0 else -1
        art.append(still(curtain, 1, 20, x=hx, scaleX=sx))
        art += moves(curtain, [(21, {'x': hx, 'scaleX': sx}), (45, {'x': hx, 'scaleX': sx * 0.22})])
        art.append(still(curtain, 46, 111, x=hx, scaleX=sx * 0.22))
    art += fade_in([glow(0, -20, 90, '#fff2c0', 0.3)], 30, 45, last=111)
    safe = [place('Symbol6copy16_756', 'safe', y=-10, frames=111, scale=0.7)]
    return prop('Symbol140_691', 111, [1, 111], 'locked', locked_steps(111, '111: set root.solve2'), art,
                children=safe)


# ===================================================================== L32

def lens_mount():
    """Symbol142_533 (room 32, in the eyepiece panel): the lens mount of a
    telescope eyepiece. The lens slides in (2-8), the blurred sky sharpens
    (9-19) and frame 20 shows three constellations: a heart, a square and a
    triangle. 190 x 190 around the origin."""
    ring = [circle(0, 4, 92, fill=alpha('#000000', 0.3), hit=False),
            circle(0, 0, 92, fill=lin(-92, -92, 92, 92, '#8c939e', '#2f343c'), stroke='#16191d', lw=2),
            circle(0, 0, 78, fill=rad(0, 0, 0, 0, 0, 78, '#1a2a5a', '#0a1230'))]
    rng = random.Random(142)
    stars_bg = [circle(rng.uniform(-60, 60), rng.uniform(-60, 60), rng.uniform(0.6, 1.4), fill='#c8d8ff', hit=False)
                for _ in range(30)]
    figs = []

    def constellation(pts, cx, cy, s):
        p = [(cx + x * s, cy + y * s) for x, y in pts]
        out = [polyline(p + [p[0]], stroke=alpha('#9fc8ff', 0.8), lw=1.2, hit=False)]
        out += [circle(x, y, 2.6, fill='#fff6c0', hit=False) for x, y in p]
        return out
    heart = [(0, 8), (-9, 0), (-9, -7), (-4, -10), (0, -5), (4, -10), (9, -7), (9, 0)]
    square = [(-8, -8), (8, -8), (8, 8), (-8, 8)]
    tri = [(0, -10), (9, 7), (-9, 7)]
    figs = constellation(heart, -44, 4, 2) + constellation(square, 0, -6, 1.8) + constellation(tri, 44, 4, 1.9)
    shown = ['heart', 'square', 'triangle']  # the figures above, left to right
    lens = [circle(0, 0, 30, fill=rad(-8, -8, 0, 0, 0, 30, alpha('#e8f6ff', 0.9), alpha('#6ab0e0', 0.6)),
                   stroke='#3a6a9a', lw=3)]
    art = [still(ring + stars_bg, 1, 20)]
    art += moves(lens, [(2, {'x': 120, 'y': 0, 'alpha': 0}), (8, {'x': 0, 'y': 0, 'scale': 2.4, 'alpha': 0.5})])
    art += moves(figs, [(9, {'alpha': 0, 'scale': 1.25}), (19, {'alpha': 0.9, 'scale': 1})])
    art.append(still(figs, 20, 20))
    return prop('Symbol142_533', 20, [1, 20], 'locked', locked_steps(20, '20: set root.solve1'), art,
                clue=clue_words(shown))


# ===================================================================== L29

def crank_generator():
    """Symbol144_551 (room 29): a hand generator with three lamps. The crank
    goes in and turns (2-60) spinning the dynamo, the lamps flicker
    (61-76) and frame 77 shows them lit with "5", "1", "8". 200 x 150
    around the origin."""
    body = [shadow(0, 64, 210, 14)] + metal_panel(-95, -10, 190, 72, '#7a6a4a', r=10) + [
        circle(-40, 26, 30, fill='#3b3f46', stroke='#16191d', lw=2)]
    lamp_stand = [rect(-80, -60, 160, 52, r=8, fill='#4a3a2a', stroke='#1a1008', lw=1.5)]
    digits = ['5', '1', '8']

    def lamps(lit):
        out = []
        for i, d in enumerate(digits):
            cx = -50 + i * 50
            out += bulb(cx, -34, 15, '#ffcf40', lit)
            if lit:
                out.append(text(d, cx, -28, size=18, bold=True, align='center', fill='#6a2a00', hit=False))
        return out

    def rotor():
        return [circle(0, 0, 24, fill=lin(-24, -24, 24, 24, '#c9ced6', '#6c737e'), stroke='#16191d', lw=1.5)] + [
            thick_line(0, 0, 20 * math.cos(math.radians(a)), 20 * math.sin(math.radians(a)), 6, fill='#b87333')
            for a in (0, 90, 180, 270)]
    crank = crank_shape(1.0)
    art = [still(body + lamp_stand, 1, 77)]
    art += moves(crank, [(2, {'x': 100, 'y': -40, 'alpha': 0}), (10, {'x': 50, 'y': 26})])
    art += spin(crank, 11, 60, turns=5, x=50, y=26)
    art.append(still(crank, 61, 77, x=50, y=26))
    art.append(still(rotor(), 1, 10, x=-40, y=26))
    art += spin(rotor(), 11, 60, turns=-8, x=-40, y=26)
    art.append(still(rotor(), 61, 77, x=-40, y=26))
    art.append(still(lamps(False), 1, 60))
    art += flicker_frames(61, 76, lamps(True), lamps(False), every=3)
    art.append(still(lamps(True), 77, 77))
    return prop('Symbol144_551', 77, [1, 77], 'locked', locked_steps(77, '77: set root.solve1'), art)


# ===================================================================== L39

def cylinder_cradle():
    """Symbol145_619 (room 39, in the music-box panel): three cradles for pin
    cylinders under a comb. Each start lays one cylinder in (2-6, 8-18,
    20-44); with the third the cylinders turn and the comb lights "9 2 6".
    200 x 130 around the origin."""
    base = [shadow(0, 56, 210, 12)] + wood_panel(-95, -20, 190, 72, '#6a3a22', r=6) + [
        rect(-80, -60, 160, 30, r=4, fill=lin(0, -60, 0, -30, '#eef0f3', '#8c939e'), stroke='#3b3f46', lw=1.5)]
    for i in range(12):
        base.append(rect(-74 + i * 13, -32, 5, 14, fill='#c9ced6', stroke='#4b5059', lw=0.6))
    cradles = [ellipse(-55 + i * 55, 20, 24, 8, fill='#2a1608', hit=False) for i in range(3)]

    def cyl():
        out = [rect(-22, -9, 44, 18, r=9, fill=lin(0, -9, 0, 9, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
        out += [circle(-14 + j * 7, -3 + (j % 2) * 5, 1.3, fill='#5a4208', hit=False) for j in range(5)]
        return out
    comb_lit = [rect(-80, -60, 160, 30, r=4, fill=alpha('#fff2a0', 0.5), hit=False)] + [
        text(d, -50 + i * 50, -38, size=18, bold=True, align='center', fill='#b3261e', hit=False)
        for i, d in enumerate('926')]
    art = [still(base + cradles, 1, 45)]
    segs = [(2, 6), (8, 18), (20, 44)]
    for i, (a, b) in enumerate(segs):
        cx = -55 + i * 55
        drop_end = min(b, a + 6)
        art += moves(cyl(), [(a, {'x': cx, 'y': -110, 'alpha': 0}), (drop_end, {'x': cx, 'y': 14})])
        art.append(still(cyl(), drop_end + 1, 45, x=cx, y=14) if drop_end + 1 <= 45 else None)
    art = [l for l in art if l]
    art += flicker_frames(30, 44, comb_lit, every=3)
    art.append(still(comb_lit, 45, 45))
    for j in range(3):
        art += moves(notes(0, 0), [(24 + j * 5, {'x': 60, 'y': -50, 'alpha': 0}), (33 + j * 5, {'x': 80, 'y': -90,
                                                                                              'alpha': 0})])
    return prop('Symbol145_619', 45, [1, 7, 19, 45], 'multi',
                '2: lock_on; 6: lock_off; 8: lock_on; 18: lock_off; 20: lock_on; 44: lock_off; 45: set root.solve1',
                art)


# ===================================================================== L33

def colour_initial(colour):
    return colour[0].upper()


def colour_letter(colour, cx, cy):
    """A colour's letter on a white tag (R, O, Y, G, B, P, as on the colour
    dials), so that a clue given in colours can be read without telling
    them apart."""
    return [rect(cx - 10, cy - 10, 20, 20, r=4, fill='#fffaf0', stroke='#2b2320', lw=1.2, hit=False),
            text(colour_initial(colour), cx, cy + 5.5, size=15, bold=True, align='center', fill='#2b2320', hit=False)]


def lantern():
    """Symbol146_526 (room 33, in the lantern panel): an old lantern. Oil is
    poured (2-8), the wick lights (9-13) and its three panes glow (14-19);
    frame 20 shows them yellow, purple, green. 120 x 180 around the origin."""
    frame = [shadow(0, 84, 110, 10),
             path('M -20 -80 Q 0 -100 20 -80', stroke='#2a2a2a', lw=4),
             poly([(-40, -70), (40, -70), (30, -56), (-30, -56)], fill='#3a3a3a', stroke='#111', lw=1.5),
             rect(-44, 60, 88, 20, r=4, fill='#3a3a3a', stroke='#111', lw=1.5)]
    panes_cols = ['yellow', 'purple', 'green']

    def panes(lit):
        out = []
        for i, c in enumerate(panes_cols):
            x = -42 + i * 28
            col = COL[c] if lit else '#3a3a44'
            out.append(rect(x, -56, 28, 116, fill=alpha(col, 0.85 if lit else 0.6), stroke='#111', lw=2))
            if lit:
                out.append(glow(x + 14, 0, 40, COL[c], 0.35))
                out += colour_letter(c, x + 14, 30)
        return out
    flame = [poly([(0, -14), (6, 2), (0, 8), (-6, 2)], fill=lin(0, -14, 0, 8, '#fff6a0', '#ff8a1e'), hit=False)]
    can = [rect(-10, -8, 20, 18, r=4, fill='#b3261e', stroke='#5a0a08', lw=1), polyline([(8, -6), (24, -20)],
                                                                                        stroke='#8c939e', lw=2)]
    art = [still(frame, 1, 20), still(panes(False), 1, 13)]
    art += moves(can, [(2, {'x': -70, 'y': -90}), (5, {'x': -40, 'y': -80, 'rotation': 50}), (8, {'x': -70, 'y': -90,
                                                                                                'alpha': 0})])
    art += moves(flame, [(9, {'y': 30, 'scale': 0.2}), (13, {'y': 30, 'scale': 1})])
    art.append(still(flame, 14, 20, y=30))
    art += moves(panes(True), [(14, {'alpha': 0}), (19, {'alpha': 1})])
    art.append(still(panes(True), 20, 20))
    return prop('Symbol146_526', 20, [1, 20], 'locked', locked_steps(20, '20: set root.solve1'), art)


# ===================================================================== L50 / L25

def turntable(name, frames, kind, steps, label, style):
    """A record player: the record is laid on (first seventh), the arm swings
    over, the record turns, and on the last frame its label reads `label`
    the right way up. 200 x 140 around the origin."""
    nF = frames
    if style == 'gramophone':
        body = [shadow(0, 62, 210, 14)] + wood_panel(-95, -20, 190, 76, '#6a3a22', r=8) + [
            path('M 60 -20 Q 90 -100 40 -120 Q 120 -110 110 -30 Z', fill=lin(40, -120, 110, -20, '#f4d88c', '#a07a18'),
                 stroke='#5a4208', lw=1.5)]
    else:
        body = [shadow(0, 62, 210, 14)] + metal_panel(-95, -20, 190, 76, '#3a6a8a', r=8) + [
            rect(-95, 40, 190, 16, r=6, fill='#2a4a6a', hit=False)]
    platter = [circle(-20, -16, 60, fill=rad(-20, -16, 0, -20, -16, 60, '#8a8a8a', '#5a5a5a'), stroke='#2a2a2a', lw=2),
               circle(-20, -16, 4, fill='#c9ced6', stroke='#3b3f46', lw=1)]

    def record():
        return [circle(0, 0, 56, fill=rad(0, 0, 10, 0, 0, 56, '#3a3a3a', '#111111'), stroke='#000', lw=1)] + [
            circle(0, 0, 56 - k * 8, stroke=alpha('#555555', 0.6), lw=0.8, hit=False) for k in range(1, 4)] + [
            circle(0, 0, 26, fill='#e8c25a', stroke='#8a6a10', lw=1),
            text(label.replace(' ', ''), 0, 5, size=13, bold=True, align='center', fill='#6a1010', hit=False),
            circle(0, 0, 2, fill='#111', hit=False)]
    arm = [circle(0, 0, 8, fill='#c9ced6', stroke='#3b3f46', lw=1), rect(-3, 0, 6, 60, r=3, fill='#c9ced6',
                                                                          stroke='#3b3f46', lw=1)]
    lay = max(3, nF // 7)
    arm_at = lay + max(3, nF // 10)
    spin_end = nF - 4
    # The record is shown squashed (seen from above at a slant) while on the platter.
    rec = record()
    art = [still(body + platter, 1, nF)]
    art += moves(rec, [(2, {'x': -20, 'y': -110, 'alpha': 0}), (lay, {'x': -20, 'y': -16})])
    art += moves(rec, [(lay + 1, {'x': -20, 'y': -16}), (spin_end, {'x': -20, 'y': -16, 'rotation': 360 * 6})])
    art.append(still(rec, spin_end + 1, nF, x=-20, y=-16))
    art += fade_in([circle(-20, -16, 26, fill=alpha('#fff2a0', 0.35), hit=False),
                    text(label, -20, -82, size=20, bold=True, align='center', fill='#fff6d0', outline='#6a1010',
                         ow=2, hit=False)], spin_end + 1, nF - 1, last=nF)
    art.append(still(arm, 1, lay, x=66, y=-60, rotation=-20))
    art += moves(arm, [(lay + 1, {'x': 66, 'y': -60, 'rotation': -20}), (arm_at, {'x': 66, 'y': -60, 'rotation': 35})])
    art.append(still(arm, arm_at + 1, nF, x=66, y=-60, rotation=35))
    for j in range(4):
        a = arm_at + 4 + j * max(4, (spin_end - arm_at) // 5)
        if a + 10 < nF:
            art += moves(notes(0, 0), [(a, {'x': 40, 'y': -30, 'alpha': 0}), (a + 10, {'x': 70, 'y': -80, 'alpha': 0})])
    return prop(name, frames, [1, frames], kind, steps, art)


# ===================================================================== L35

def clock_winding():
    """Symbol156_540 (room 35, in the clock panel): a mantel clock's face and
    winding hole. The key goes in and winds (2-20), the hands race (21-70)
    and settle on a quarter to eight (71-79); frame 80 shows "0 7 4 5" in
    the four windows under the face. 180 x 210 around the origin."""
    case = [shadow(0, 100, 180, 14)] + wood_panel(-85, -100, 170, 196, '#6a3a22', r=30) + [
        circle(0, -20, 70, fill=lin(0, -90, 0, 50, '#fffaf0', '#e8dcc0'), stroke='#8a6a2a', lw=3)]
    for h in range(12):
        t = math.radians(h * 30)
        case.append(thick_line(58 * math.sin(t), -20 - 58 * math.cos(t), 64 * math.sin(t), -20 - 64 * math.cos(t),
                               3 if h % 3 else 5, fill='#3a2a10', hit=False))
    case += [circle(28, 10, 6, fill='#1a120a', stroke=GOLD_D, lw=1.5)]
    windows = [rect(-62 + i * 32, 60, 26, 26, r=3, fill='#1a1a1a', stroke=GOLD_D, lw=1.5) for i in range(4)]
    digits = [text(d, -49 + i * 32, 80, size=18, bold=True, align='center', fill='#fff6d0', hit=False)
              for i, d in enumerate('0745')]
    hour = [thick_line(0, 4, 0, -36, 6, fill='#1a1a1a')]
    minute = [thick_line(0, 6, 0, -54, 4, fill='#1a1a1a')]
    key = [rect(-2, -12, 4, 12, fill=GOLD, stroke=GOLD_D, lw=0.6), rect(-9, -20, 18, 9, r=3, fill=GOLD, stroke=GOLD_D,
                                                                          lw=0.8)]
    art = [still(case + windows, 1, 80)]
    art += moves(key, [(2, {'x': 70, 'y': 40, 'alpha': 0}), (8, {'x': 28, 'y': 10})])
    art += spin(key, 9, 20, turns=2, x=28, y=10)
    art.append(still(key, 21, 80, x=28, y=10))
    # Start at ten past two; end at 7:45 (hour hand 232.5 degrees, minute 270).
    art.append(still(hour, 1, 20, y=-20, rotation=65))
    art.append(still(minute, 1, 20, y=-20, rotation=60))
    art += moves(hour, [(21, {'y': -20, 'rotation': 65}), (79, {'y': -20, 'rotation': 232.5 + 360})])
    art += moves(minute, [(21, {'y': -20, 'rotation': 60}), (70, {'y': -20, 'rotation': 60 + 360 * 5}),
                          (79, {'y': -20, 'rotation': 270 + 360 * 5})])
    art.append(still(hour, 80, 80, y=-20, rotation=232.5))
    art.append(still(minute, 80, 80, y=-20, rotation=270))
    art.append(still([circle(0, -20, 5, fill=GOLD, stroke=GOLD_D, lw=1)], 1, 80))
    art += fade_in(digits, 74, 79, last=80)
    return prop('Symbol156_540', 80, [1, 80], 'locked', locked_steps(80, '80: set root.solve1'), art)


# ===================================================================== L42

def engine_shed():
    """Symbol214_1087 (room 42, in the railway panel): an engine shed with
    five lamps over its track. The locomotive pulls five wagons in (2-60)
    and the lamps light (61-71); frame 71 shows the wagons' numbers
    "4 0 8 1 7". 240 x 140 around the origin."""
    shed = [shadow(0, 62, 250, 12),
            rect(-120, 50, 240, 8, fill='#5a4a3a'),
            poly([(-110, -40), (0, -70), (110, -40)], fill='#8a3a2a', stroke='#3a1008', lw=1.5),
            rect(-104, -40, 208, 8, fill='#6a2a1a')]
    for x in range(-116, 120, 16):
        shed.append(rect(x, 52, 8, 5, fill='#3a2a1a', hit=False))
    shed += [polyline([(-120, 50), (120, 50)], stroke='#8c939e', lw=2, hit=False)]
    posts = [rect(-104, -32, 8, 82, fill='#6a4a2a'), rect(96, -32, 8, 82, fill='#6a4a2a')]
    lamp_x = [-80 + i * 40 for i in range(5)]

    def lamps(lit):
        out = []
        for x in lamp_x:
            out += [polyline([(x, -32), (x, -22)], stroke='#333', lw=1.5, hit=False)]
            out += bulb(x, -16, 6, '#ffcf40', lit)
            if lit:
                out.append(poly([(x - 4, -12), (x + 4, -12), (x + 18, 30), (x - 18, 30)], fill=alpha('#fff2a0', 0.25),
                                hit=False))
        return out

    def wagon(d, col):
        return [rect(-17, 12, 34, 26, r=3, fill=col, stroke=shade(col, -0.5), lw=1),
                circle(-9, 42, 5, fill='#222'), circle(9, 42, 5, fill='#222'),
                rect(-10, 16, 20, 18, r=2, fill='#fff8e0', hit=False),
                text(d, 0, 31, size=14, bold=True, align='center', fill=INK, hit=False)]
    loco = [rect(-20, 4, 40, 34, r=4, fill='#2f6f3a', stroke='#103a18', lw=1), rect(-20, -8, 16, 14, fill='#2f6f3a',
                                                                                      stroke='#103a18', lw=1),
            rect(8, -6, 8, 12, fill='#222'), circle(-10, 42, 6, fill='#222'), circle(10, 42, 6, fill='#222')]
    art = [still(shed + posts, 1, 71), still(lamps(False), 1, 60)]
    train = []
    numbers = '40817'  # the wagons, left to right under the lamps
    for i, (d, col) in enumerate(zip(numbers, ['#c8483c', '#e0a030', '#3a7ab0', '#8a4ab0', '#4a9a5a'])):
        train.append((lamp_x[i], wagon(d, col)))
    # The train rolls in from the shed's open left end (it fades in there).
    for x, wg in train:
        art += moves(wg, [(2, {'x': x - 200, 'alpha': 0}), (14, {'x': x - 160}), (60, {'x': x})])
        art.append(still(wg, 61, 71, x=x))
    art += moves(loco, [(2, {'x': -76, 'alpha': 0}), (14, {'x': -36}), (60, {'x': 124})])
    art.append(still(loco, 61, 71, x=124))
    art += flicker_frames(61, 70, lamps(True), lamps(False), every=2)
    art.append(still(lamps(True), 71, 71))
    return prop('Symbol214_1087', 71, [1, 71], 'plain', '71: set root.solve1', art, clue=clue_words(numbers))


# ===================================================================== L38

def toy_crane():
    """Symbol215_1034 (room 38): a toy tower crane whose cab sits low over a
    box at its foot. The key winds it (2-24), the jib swings round and the
    cab climbs to the top (25-100), settling (101-108); frame 109 leaves the
    box uncovered. 200 x 230 around the origin; window: x -70..-10,
    y 40..100 (under the cab's start)."""
    tower = [shadow(0, 104, 180, 12), rect(-60, 96, 120, 10, r=3, fill='#3b3f46')]
    for y in range(-100, 96, 20):
        tower += [polyline([(-8, y), (8, y + 20)], stroke='#f5b82e', lw=2, hit=False),
                  polyline([(8, y), (-8, y + 20)], stroke='#f5b82e', lw=2, hit=False)]
    tower += [rect(-10, -100, 3, 196, fill='#e0a020'), rect(7, -100, 3, 196, fill='#e0a020')]
    jib = [rect(-20, -6, 120, 10, r=2, fill='#f5b82e', stroke='#8a5a08', lw=1), rect(-44, -6, 24, 14, fill='#6c737e',
                                                                                     stroke='#2f343c', lw=1),
           polyline([(90, 4), (90, 40)], stroke='#333', lw=1.2, hit=False), rect(84, 40, 12, 8, fill='#333')]
    cab = [rect(-30, -26, 60, 52, r=6, fill=lin(0, -26, 0, 26, '#e84a3c', '#a8231c'), stroke='#5a0f0a', lw=2),
           rect(-20, -18, 40, 20, r=3, fill='#bfe3f5', stroke='#3a6a8a', lw=1)]
    key = [rect(-2, -14, 4, 14, fill=GOLD, stroke=GOLD_D, lw=0.6), circle(0, -18, 7, fill=GOLD, stroke=GOLD_D, lw=1)]
    art = [still(tower, 1, 109)]
    art.append(still(jib, 1, 24, y=-104, scaleX=0.6))
    art += moves(jib, [(25, {'y': -104, 'scaleX': 0.6}), (60, {'y': -104, 'scaleX': -1}),
                       (100, {'y': -104, 'scaleX': 1}), (108, {'y': -104, 'scaleX': 0.95})])
    art.append(still(jib, 109, 109, y=-104, scaleX=0.95))
    art.append(still(cab, 1, 24, x=-40, y=70))
    art += moves(cab, [(25, {'x': -40, 'y': 70}), (60, {'x': 0, 'y': 10}), (100, {'x': 0, 'y': -70}),
                       (108, {'x': 0, 'y': -74})])
    art.append(still(cab, 109, 109, x=0, y=-74))
    art += moves(key, [(2, {'x': 70, 'y': 30, 'alpha': 0}), (6, {'x': 36, 'y': 80})])
    art += spin(key, 7, 24, turns=3, x=36, y=80)
    art.append(still(key, 25, 109, x=36, y=80))
    return prop('Symbol215_1034', 109, [1, 109], 'locked', locked_steps(109, '109: set root.solve1'), art)


# ===================================================================== L43

def lift_shaft():
    """Symbol221_1001 (room 43): a lift shaft with a keyhole. The key turns
    (2-20), the cabin comes down the shaft (21-95) and its doors open
    (96-117); on frame 118 the red button (child button, Symbol230_956)
    shows inside. 140 x 260 around the origin."""
    shaft = [shadow(0, 128, 150, 12)] + metal_panel(-64, -126, 128, 252, '#6c737e', r=6) + [
        rect(-52, -114, 104, 228, fill='#1e2226')]
    for y in range(-110, 110, 30):
        shaft.append(polyline([(-52, y), (52, y)], stroke=alpha('#8c939e', 0.3), lw=1, hit=False))
    cabin = [rect(-48, 0, 96, 120, r=4, fill=lin(0, 0, 0, 120, '#e8dcc0', '#b8a888'), stroke='#5a4a2a', lw=2),
             rect(-40, 10, 80, 100, fill='#fff6e0', hit=False)]
    door = [rect(0, 0, 48, 120, fill=lin(0, 0, 48, 0, '#c9ced6', '#8c939e'), stroke='#3b3f46', lw=1.5)]
    cable = [polyline([(0, 0), (0, 100)], stroke='#8c939e', lw=2, hit=False)]
    keyplate = keyhole(48, 110, 0.9)
    key = [rect(-2, -14, 4, 14, fill=GOLD, stroke=GOLD_D, lw=0.6), circle(0, -18, 7, fill=GOLD, stroke=GOLD_D, lw=1)]
    art = [still(shaft, 1, 118)]
    # The cabin lowers out of the top of the shaft, then down to the floor.
    top, bottom = -114, -6
    cab_keys = [(21, {'y': top, 'scaleY': 0.05}), (45, {'y': top}), (95, {'y': bottom})]
    art += moves(cabin, cab_keys)
    art.append(still(cabin, 96, 118, y=bottom))
    art += moves(cable, [(45, {'y': top, 'scaleY': 0.01}), (95, {'y': top, 'scaleY': (bottom - top) / 100})])
    art.append(still(cable, 96, 118, y=top, scaleY=(bottom - top) / 100))
    for side in (-1, 1):
        sx = 1 if side < 0 else -1
        hx = -48 if side < 0 else 48
        art += moves(door, [(21, {'x': hx, 'y': top, 'scaleX': sx, 'scaleY': 0.05}), (45, {'x': hx, 'y': top,
                                                                                         'scaleX': sx}),
                            (95, {'x': hx, 'y': bottom, 'scaleX': sx}),
                            (117, {'x': hx, 'y': bottom, 'scaleX': sx * 0.1})])
        art.append(still(door, 118, 118, x=hx, y=bottom, scaleX=sx * 0.1))
    art.append(still([rect(-64, -126, 128, 14, fill='#6c737e', hit=False)], 1, 118))
    art.append(still(keyplate, 1, 118))
    art += moves(key, [(2, {'x': 80, 'y': 90, 'alpha': 0}), (8, {'x': 48, 'y': 110})])
    art += spin(key, 9, 20, turns=0.25, x=48, y=110)
    art.append(still(key, 21, 118, x=48, y=110, rotation=90))
    art += [still(bulb(0, -118, 5, '#ff8a1e', True), 21, 95)]
    button = [place('Symbol230_956', 'button', y=56, frames=118)]
    return prop('Symbol221_1001', 118, [1, 118], 'locked', locked_steps(118), art, children=button)


# ===================================================================== L47

def weather_vane():
    """Symbol222_973 (room 47): a weather vane on a pole with the letters N,
    E, S, W. The arrow is fitted (2-10) and spins in the wind (11-50), then
    the letters light (51-60), read from where the arrow rests pointing:
    E orange, S blue, W yellow, N purple.
    180 x 200 around the origin."""
    pole = [shadow(0, 96, 80, 10), rect(-4, -40, 8, 134, fill=lin(-4, 0, 4, 0, '#6c737e', '#2f343c')),
            rect(-24, 86, 48, 10, r=3, fill='#3b3f46'),
            polyline([(-60, -10), (60, -10)], stroke='#3b3f46', lw=3), polyline([(0, -10), (0, -10)], stroke='#3b3f46',
                                                                                lw=3)]
    # In reading order: from where the arrow comes to rest (east) round the
    # compass.
    letters = [('E', 74, -4, 'orange'), ('S', 0, 40, 'blue'), ('W', -74, -4, 'yellow'), ('N', 0, -66, 'purple')]

    def letter_shapes(lit):
        out = []
        for l, x, y, c in letters:
            out.append(circle(x, y - 6, 15, fill=COL[c] if lit else '#c9c2b0', stroke='#3b3f46', lw=1.5))
            if lit:
                out.append(glow(x, y - 6, 28, COL[c], 0.5))
                out += colour_letter(c, x + (24 if x >= 0 else -24) if x else x + 26, y - 6)
            out.append(text(l, x, y, size=16, bold=True, align='center', fill=WHITE if lit else '#5a5a5a',
                            hit=False))
        return out
    arrow = [poly([(-50, -3), (30, -3), (30, -10), (52, 0), (30, 10), (30, 3), (-50, 3)], fill='#2a2a2a'),
             poly([(-56, -12), (-40, 0), (-56, 12), (-48, 0)], fill='#2a2a2a')]
    art = [still(pole + letter_shapes(False), 1, 60)]
    art += moves(arrow, [(2, {'x': 0, 'y': -120, 'alpha': 0}), (10, {'x': 0, 'y': -40})])
    art += spin(arrow, 11, 50, turns=3, x=0, y=-40)
    art.append(still(arrow, 51, 60, x=0, y=-40))
    art += moves(letter_shapes(True), [(51, {'alpha': 0}), (60, {'alpha': 1})])
    return prop('Symbol222_973', 60, [1, 60], 'plain', '60: set Data.seen_c5', art,
                clue=clue_words(colour_initial(c) for _, _, _, c in letters))


# ===================================================================== L99

def gear_train():
    """Symbol232_1353 (room 99, in the clockwork panel): a clock movement
    with three empty axles, the next one to fill ringed. Each step fits one
    gear (frames 2, 3, 4); with
    the third the clock runs (its train turns, child spin) and the face
    shows "9910". 200 x 150 around the origin."""
    plate = metal_panel(-96, -70, 192, 140, '#b08a4a', r=10) + [
        rect(30, -56, 56, 40, r=4, fill='#fffaf0', stroke='#6a4a10', lw=1.5)]
    axles = [(-60, 20), (-14, -10), (30, 30)]
    for x, y in axles:
        plate += [circle(x, y, 6, fill='#3a2a10', stroke='#1a1008', lw=1)]
    # The face's figures fit its white box (56 wide).
    face_off = [text('----', 58, -30, size=16, bold=True, align='center', fill='#8a7a5a', hit=False)]
    face_on = [text('9910', 58, -29, size=18, bold=True, align='center', fill='#b3261e', hit=False)]
    sizes = [(30, 12, '#c9952c'), (22, 10, '#8c939e'), (26, 11, '#b87333')]
    art = [still(plate, 1, 4), still(face_off, 1, 3), still(face_on, 4, 4)]
    # The axle the next gear goes on is ringed with that gear's outline, so
    # a gear dropped on the movement is seen to go where it was shown.
    for i, ((x, y), (r, _, _)) in enumerate(zip(axles, sizes)):
        art.append(still([circle(0, 0, r, fill=alpha('#fff3a0', 0.25), stroke='#fff3a0', lw=2.5, hit=False),
                          circle(0, 0, r + 3, stroke=alpha('#3a2a10', 0.5), lw=1, hit=False)], 1 + i, 1 + i, x=x, y=y))
    # The first two gears stand still once fitted; the third is the turning child on frame 4.
    for i, ((x, y), (r, t, c)) in enumerate(zip(axles[:2], sizes[:2])):
        art.append(still(gear(0, 0, r, t, c), 2 + i, 4, x=x, y=y))
    children = [place('P_SpinGear', 'train', x=axles[2][0], y=axles[2][1], frames=4)]
    return prop('Symbol232_1353', 4, [1, 2, 3, 4], 'stepped', '4: set root.solve1', art, children=children)


def spin_gear():
    """P_SpinGear: the last gear of the running clock, turning for ever."""
    g = gear(0, 0, 26, 11, '#b87333')
    return klass('P_SpinGear', frames=24, art=spin(g, 1, 24, turns=1.0 - 1 / 24))


# ===================================================================== L34

def coin_slot_machine():
    """Symbol2copy16_631 (room 34, in the slot-machine panel): the coin slot
    and the three reels. The token drops in (2-4), the reels spin (5-12)
    and frame 13 shows grapes, apple, lemon. 200 x 150 around the origin."""
    body = [shadow(0, 72, 210, 12)] + metal_panel(-96, -70, 192, 140, '#c8102e', r=14) + [
        rect(-80, -50, 160, 56, r=6, fill='#fff8e8', stroke='#6a0a14', lw=2)]
    body += [rect(-80 + i * 53.3, -50, 2, 56, fill='#6a0a14', hit=False) for i in (1, 2)]
    body += [rect(-16, 24, 32, 8, r=3, fill='#1a1a1a'), text('INSERT', 0, 50, size=11, bold=True, align='center',
                                                               fill='#ffe6a0', hit=False)]
    fruits = ['apple', 'banana', 'cherry', 'grapes', 'lemon', 'pear']
    final = ['grapes', 'apple', 'lemon']
    token = [circle(0, 0, 9, fill=lin(-9, -9, 9, 9, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
    art = [still(body, 1, 13)]
    art += moves(token, [(2, {'x': 0, 'y': -10, 'alpha': 0}), (4, {'x': 0, 'y': 28, 'scaleY': 0.3})])
    for i in range(3):
        cx = -53 + i * 53
        art.append(still(fruit_icon(fruits[i], cx, -22, 14), 1, 4))
        for f in range(5, 13):
            k = (f * (i + 2)) % len(fruits)
            art.append(still(fruit_icon(fruits[k], cx, -22, 14) + [
                rect(cx - 24, -44, 48, 8, fill=alpha(WHITE, 0.6), hit=False),
                rect(cx - 24, -8, 48, 8, fill=alpha(WHITE, 0.6), hit=False)], f, f, y=(f % 2) * 6 - 3))
        art.append(still(fruit_icon(final[i], cx, -22, 14), 13, 13))
    art += flicker_frames(5, 12, [circle(-60 + j * 40, -62, 4, fill='#ffe64a', hit=False) for j in range(4)],
                          [circle(-40 + j * 40, -62, 4, fill='#ffe64a', hit=False) for j in range(3)], every=1)
    return prop('Symbol2copy16_631', 13, [1, 13], 'locked', locked_steps(13, '13: set root.solve1'), art,
                clue=clue_words(final))


# ===================================================================== L44

def tube_rack():
    """Symbol2gggg_726 (room 44, in the chemistry panel): a rack of four
    flasks and an empty slot for the test tube. The tube goes in and bubbles
    (2-40), the liquid runs along the pipe (41-70) and the flasks glow one
    after another (71-106); frame 107 shows green, yellow, red, purple.
    220 x 150 around the origin."""
    rack = [shadow(0, 66, 230, 12)] + wood_panel(-105, 40, 210, 24, '#7a4a22', r=4) + [
        polyline([(-80, -40), (90, -40)], stroke='#c9ced6', lw=4, hit=False)]
    cols = ['green', 'yellow', 'red', 'purple']

    def flask(cx, col, lit):
        out = [path('M %d -30 L %d 0 Q %d 40 %d 40 L %d 40 Q %d 40 %d 0 L %d -30 Z' % (
            cx - 8, cx - 8, cx - 24, cx - 10, cx + 10, cx + 24, cx + 8, cx + 8),
            fill=alpha('#e8f6ff', 0.5), stroke='#6a8aa0', lw=1.5)]
        if lit:
            out += [path('M %d 8 Q %d 40 %d 40 L %d 40 Q %d 40 %d 8 Z' % (cx - 12, cx - 24, cx - 10, cx + 10, cx + 24,
                                                                             cx + 12), fill=COL[col], hit=False),
                    glow(cx, 24, 34, COL[col], 0.5)] + colour_letter(col, cx, 26)
        return out
    tube = [rect(-6, -40, 12, 70, r=6, fill=alpha('#e8f6ff', 0.7), stroke='#6a8aa0', lw=1.2),
            rect(-5, -6, 10, 35, r=5, fill='#9fd0ff', hit=False)]
    art = [still(rack, 1, 107)]
    xs = [-40, 0, 40, 80]
    for i, (x, c) in enumerate(zip(xs, cols)):
        art.append(still(flask(x, c, False), 1, 70 + i * 9))
        art += fade_in(flask(x, c, True), 71 + i * 9, 79 + i * 9, last=107)
    art += moves(tube, [(2, {'x': -80, 'y': -80, 'alpha': 0}), (12, {'x': -80, 'y': 10})])
    art.append(still(tube, 13, 107, x=-80, y=10))
    for j in range(5):
        a = 14 + j * 5
        art += moves([circle(0, 0, 2.5, fill=WHITE, hit=False)], [(a, {'x': -80, 'y': 30}), (a + 10, {'x': -78,
                                                                                                     'y': -20,
                                                                                                     'alpha': 0})])
    art += moves([circle(0, 0, 5, fill='#9fd0ff', hit=False)], [(41, {'x': -80, 'y': -40}), (70, {'x': 90, 'y': -40})])
    return prop('Symbol2gggg_726', 107, [1, 107], 'plain', '107: set root.solve1', art,
                clue=clue_words(colour_initial(c) for c in cols))


# ===================================================================== L38

def door_fuse_socket():
    """Symbol315_598 (room 38): the fuse socket beside the door. Stopped at
    frame 2 it holds the fuse, sparks and unlocks the door. 80 x 110 around
    the origin."""
    box = metal_panel(-34, -50, 68, 100, '#8c939e', r=8) + [rect(-14, -34, 28, 58, r=4, fill='#1a1c20')] + bulb(
        0, 38, 5, '#e23b3b', False)
    fuse = [rect(-11, -32, 22, 54, r=8, fill=lin(-11, 0, 11, 0, '#fff8e8', '#d0c8b0'), stroke='#6a665a', lw=1),
            rect(-11, -32, 22, 10, r=4, fill='#c9ced6'), rect(-11, 12, 22, 10, r=4, fill='#c9ced6')]
    art = [still(box, 1, 2), still(fuse + bulb(0, 38, 5, '#3ddc5a', True) + sparkles(0, -8, 26, count=5), 2, 2)]
    return prop('Symbol315_598', 2, [1], 'plain', '2: unlock_door', art)


# ===================================================================== L19

def slide_viewer():
    """Symbol5copy2_379 (room 19, in the slide-viewer panel): a slide viewer.
    The slide goes in (2-12) and the lamp lights the screen (13-29); frame
    30 ("end") shows the twelve numbered hex tiles, each with the arrow it
    must point to. Shown again once seen_c19 is set, it rests on "end".
    200 x 170 around the origin."""
    body = [shadow(0, 80, 200, 12)] + metal_panel(-96, -76, 192, 150, '#3a4a5a', r=12) + [
        rect(-84, -64, 168, 118, r=6, fill='#1a1e22')]
    angles = [180, 300, 240, 120, 60, 300, 120, 300, 300, 120, 0, 180]
    pic = [rect(-84, -64, 168, 118, r=6, fill='#fdf8e8', hit=False)]
    for i, ang in enumerate(angles):
        col, row = i % 4, i // 4
        cx, cy = -60 + col * 40 + (row % 2) * 8, -38 + row * 38
        # The tile's number sits in the middle, the arrow points out from it
        # towards a corner of the hex: neither covers the other.
        t = math.radians(ang)
        c, si = math.cos(t), math.sin(t)
        arrow = [(0, -16.5), (5, -10.5), (1.8, -10.5), (1.8, -8), (-1.8, -8), (-1.8, -10.5), (-5, -10.5)]
        pic += [poly([(cx + 17 * math.cos(math.radians(a)), cy + 17 * math.sin(math.radians(a)))
                      for a in range(30, 390, 60)], fill='#e8d8b0', stroke='#8a6a3a', lw=1, hit=False),
                poly([(cx + x * c - y * si, cy + x * si + y * c) for x, y in arrow], fill='#2a5ab0',
                     stroke=shade('#2a5ab0', -0.5), lw=1, hit=False),
                circle(cx, cy, 7.5, fill='#fdf8e8', stroke='#8a6a3a', lw=0.8, hit=False),
                text(str(i + 1), cx, cy + 3.2, size=9, bold=True, align='center', fill='#b3261e', hit=False)]
    slide = [rect(-20, -14, 40, 28, r=2, fill='#f4f1e6', stroke='#6a665a', lw=1),
             rect(-14, -9, 28, 18, fill=alpha('#2a5ab0', 0.5), hit=False)]
    art = [still(body, 1, 30)]
    art += moves(slide, [(2, {'x': 0, 'y': -120, 'alpha': 0}), (12, {'x': 0, 'y': -84})])
    art += moves(pic, [(13, {'alpha': 0}), (29, {'alpha': 1})])
    art.append(still(pic, 30, 30))
    art.append(still([rect(-10, -82, 20, 8, r=2, fill='#111')], 1, 30))
    return prop('Symbol5copy2_379', 30, [1, 30], 'clue_once',
                '1: skip_if_seen Data.seen_c19; 2: lock_on, set Data.seen_c19; 29: lock_off', art,
                labels={'end': 30})


# ===================================================================== L75

def nailed_planks():
    """Symbol87_362 (room 75): two planks nailed across the door handle. The
    crowbar prises them (2-30); the first falls (31-58), then the second
    (59-86); frame 88 shows both on the floor 150 below. 170 x 130 around
    the origin (the handle), 200 x 300 with the fallen planks."""
    def plank(length=160):
        return wood_panel(-length / 2, -11, length, 22, '#a8804a', r=3, grain=True, lw=1.5) + [
            circle(-length / 2 + 10, 0, 3, fill='#5a5a62', hit=False), circle(length / 2 - 10, 0, 3, fill='#5a5a62',
                                                                              hit=False)]
    bar = [thick_line(0, 0, 0, 70, 6, fill='#3b3f46'), path('M -3 0 Q -3 -12 10 -12', stroke='#3b3f46', lw=6)]
    art = []
    art.append(still(plank(), 1, 30, rotation=-25))
    art += moves(plank(), [(31, {'rotation': -25}), (40, {'rotation': -40, 'x': -10, 'y': 10}),
                           (58, {'rotation': -4, 'x': -30, 'y': 150})])
    art.append(still(plank(), 59, 88, rotation=-4, x=-30, y=150))
    art.append(still(plank(), 1, 58, rotation=25))
    art += moves(plank(), [(59, {'rotation': 25}), (68, {'rotation': 45, 'x': 10, 'y': 10}),
                           (86, {'rotation': 8, 'x': 36, 'y': 140})])
    art.append(still(plank(), 87, 88, rotation=8, x=36, y=140))
    art += wobble(bar, 2, 30, 12, 5, base={'x': 40, 'y': 0})
    art += moves(bar, [(31, {'x': 40, 'y': 0}), (58, {'x': 50, 'y': 10, 'rotation': 20}),
                       (86, {'x': 70, 'y': 20, 'rotation': 40, 'alpha': 0})])
    return prop('Symbol87_362', 88, [1, 88], 'locked', locked_steps(88), art)


# ===================================================================== L40

def coin_theatre():
    """Symbol77_275 (room 40): a coin-operated dancing theatre. The token
    drops (2-10), four dancers turn round the stage (11-110) and stop
    (111-119); frame 120 shows them, left to right, in orange, blue, red,
    green. 220 x 180 around the origin."""
    box = [shadow(0, 84, 230, 12)] + wood_panel(-105, -80, 210, 160, '#2a5a6a', r=10) + [
        rect(-90, -64, 180, 100, r=6, fill=lin(0, -64, 0, 36, '#2a1a3a', '#6a3a5a')),
        ellipse(0, 36, 90, 14, fill='#c9952c', stroke='#6a4a10', lw=1.5),
        rect(60, 50, 24, 6, r=2, fill='#111')]
    cols = ['orange', 'blue', 'red', 'green']

    def dancer(col):
        return [circle(0, -40, 7, fill='#f6d5b8', stroke='#8a5a3a', lw=1),
                poly([(-14, 0), (14, 0), (0, -32)], fill=col, stroke=shade(col, -0.5), lw=1),
                polyline([(-12, -26), (12, -26)], stroke='#f6d5b8', lw=2.5, hit=False)]
    token = [circle(0, 0, 7, fill=lin(-7, -7, 7, 7, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
    art = [still(box, 1, 120)]
    art += moves(token, [(2, {'x': 72, 'y': 20, 'alpha': 0}), (10, {'x': 72, 'y': 53, 'scaleY': 0.3})])
    final_x = [-60, -20, 20, 60]
    for i, c in enumerate(cols):
        grey = '#b8b0c0'
        keys = []
        for f in range(11, 111, 10):
            t = (f - 11) / 100 * 2 * math.pi * 1.5 + i * math.pi / 2
            keys.append((f, {'x': 70 * math.cos(t), 'y': 34 + 8 * math.sin(t), 'scaleX': 1 if math.sin(t) > 0 else -1}))
        keys.append((119, {'x': final_x[i], 'y': 36}))
        art.append(still(dancer(grey), 1, 10, x=final_x[i], y=36))
        art += moves(dancer(grey), keys)
        art.append(move(dancer(COL[c]), 112, 119, {'x': final_x[i], 'y': 36, 'alpha': 0},
                        {'x': final_x[i], 'y': 36, 'alpha': 1}))
        art.append(still(dancer(COL[c]) + colour_letter(c, 0, -12), 120, 120, x=final_x[i], y=36))
    for j in range(6):
        a = 14 + j * 16
        art += moves(notes(0, 0), [(a, {'x': -80, 'y': -40, 'alpha': 0}), (a + 14, {'x': -60, 'y': -90, 'alpha': 0})])
    return prop('Symbol77_275', 120, [1, 120], 'locked', locked_steps(120), art)


# ===================================================================== L18

def television():
    """Symbol94_364 (room 18, the television, also its zoom panel solve1):
    the remote switches it on: snow (2-16), the picture rolls in (17-29)
    and frame 30 ("end") shows four colour bars: purple, orange, green,
    blue. Shown again once seen_c18 is set, it rests on "end".
    200 x 190 around the origin."""
    tv = [shadow(0, 86, 200, 14),
          polyline([(-20, -78), (-50, -120)], stroke='#3b3f46', lw=3), polyline([(20, -78), (50, -120)],
                                                                               stroke='#3b3f46', lw=3),
          rect(-96, -80, 192, 150, r=16, fill=lin(0, -80, 0, 70, '#8a5a34', '#5a3a1e'), stroke='#2a1608', lw=2),
          rect(-80, -64, 130, 112, r=12, fill='#1a1e22', stroke='#0a0c0e', lw=2),
          rect(-60, 70, 20, 12, fill='#3a2a1a'), rect(40, 70, 20, 12, fill='#3a2a1a')]
    tv += [circle(72, -40, 8, fill='#c9ced6', stroke='#3b3f46', lw=1), circle(72, -12, 8, fill='#c9ced6',
                                                                              stroke='#3b3f46', lw=1)]
    bars = []
    for i, c in enumerate(['purple', 'orange', 'green', 'blue']):
        bars.append(rect(-76 + i * 30.5, -60, 30.5, 104, fill=COL[c], hit=False))
        bars += colour_letter(c, -76 + i * 30.5 + 15.25, 20)
    bars.append(rect(-80, -64, 130, 112, r=12, fill=lin(-80, -64, 50, 48, alpha(WHITE, 0.2), alpha(WHITE, 0)),
                     hit=False))
    rng = random.Random(94)

    def snow(seed):
        r = random.Random(seed)
        out = [rect(-76, -60, 122, 104, fill='#6a6e72', hit=False)]
        for _ in range(40):
            out.append(rect(r.uniform(-76, 40), r.uniform(-60, 40), r.uniform(3, 10), 2,
                            fill='#e8e8e8' if r.random() < 0.5 else '#222', hit=False))
        return out
    art = [still(tv, 1, 30)]
    art.append(still(bulb(72, 30, 4, '#e23b3b', False), 1, 1))
    art.append(still(bulb(72, 30, 4, '#3ddc5a', True), 2, 30))
    for f in range(2, 17):
        art.append(still(snow(f * 7 + rng.randint(0, 3)), f, f))
    art += moves(bars, [(17, {'x': -12, 'y': -8, 'scale': 0.1, 'alpha': 0.3}), (29, {'x': 0, 'y': 0, 'scale': 1})])
    art.append(still(bars, 30, 30))
    return prop('Symbol94_364', 30, [1, 30], 'clue_once',
                '1: skip_if_seen Data.seen_c18; 2: lock_on, set Data.seen_c18; 29: lock_off', art,
                labels={'end': 30})


# ===================================================================== L36

def puzzle_box():
    """Symbol95_383 (room 36, in the puzzle-box panel): a puzzle box with a
    crank socket. The crank turns (2-12), the lid slides back (13-19) and
    frame 20 shows the arrows inside: left, up, right, down.
    190 x 130 around the origin."""
    box = [shadow(0, 54, 200, 12)] + wood_panel(-90, -30, 180, 80, '#8a5a34', r=6)
    for i in range(6):
        box.append(rect(-84 + i * 28, -24, 26, 68, r=2, stroke=alpha('#3a1a08', 0.3), lw=1, hit=False))
    lid_arrows = ['left', 'up', 'right', 'down']
    inner = [rect(-80, -50, 160, 40, r=4, fill='#fff4d8', stroke='#8a6a3a', lw=1.5)] + [
        arrow_icon(DIRS[d], -56 + i * 37, -30, 12, '#b3261e') for i, d in enumerate(lid_arrows)]
    lid = wood_panel(-86, -54, 172, 48, '#a06a3c', r=5)
    crank = crank_shape(0.8)
    art = [still(box, 1, 20), still(inner, 1, 20)]
    art.append(still(lid, 1, 12))
    art += moves(lid, [(13, {}), (19, {'x': 150, 'alpha': 0.2})])
    art += spin(crank, 2, 12, turns=2, x=98, y=10)
    art.append(still(crank, 1, 1, x=98, y=10))
    art.append(still(crank, 13, 20, x=98, y=10))
    return prop('Symbol95_383', 20, [1, 20], 'locked', locked_steps(20), art, clue=clue_words(lid_arrows))


# ===================================================================== L37

def kaleidoscope():
    """grdce84_584 (room 37, in the kaleidoscope panel): the eyepiece of a
    kaleidoscope. With the lens in, the coloured pieces tumble (2-30) and
    frame 31 settles into a star, a circle and a heart. 180 x 180 around
    the origin."""
    ring = [circle(0, 4, 86, fill=alpha('#000000', 0.3), hit=False),
            circle(0, 0, 86, fill=lin(-86, -86, 86, 86, '#b87333', '#5a2a10'), stroke='#2a1008', lw=2),
            circle(0, 0, 72, fill='#1a1030')]
    rng = random.Random(584)
    shards = []
    for i in range(14):
        t = math.radians(i * 360 / 14)
        c = list(COL.values())[i % 6]
        cx, cy = 44 * math.cos(t), 44 * math.sin(t)
        shards.append(poly([(cx, cy - 10), (cx + 10, cy + 6), (cx - 10, cy + 6)], fill=alpha(c, 0.85), hit=False))
        shards.append(circle(cx * 0.4, cy * 0.4, 6, fill=alpha(list(COL.values())[(i + 2) % 6], 0.7), hit=False))
    settled = [('star', -40, 0, 16, 'yellow'), ('circle', 0, 0, 14, 'blue'), ('heart', 40, 2, 16, 'red')]
    final = [shape_icon(k, x, y, r, COL[c]) for k, x, y, r, c in settled]
    for s in final:
        s['hit'] = False
    art = [still(ring, 1, 31), still(shards, 1, 1)]
    art += spin(shards, 2, 24, turns=1.5)
    art += moves(shards, [(25, {'rotation': 180}), (30, {'rotation': 200, 'alpha': 0, 'scale': 0.4})])
    art += fade_in(final, 26, 30, last=31)
    art.append(still([circle(0, 0, 72, fill=lin(-72, -72, 72, 72, alpha(WHITE, 0.15), alpha(WHITE, 0)), hit=False)],
                     1, 31))
    return prop('grdce84_584', 31, [1, 31], 'locked', locked_steps(31, '31: set root.solve1'), art,
                clue=clue_words(k for k, *_ in settled))


# ===================================================================== L46

WINDOW_CODE = '1963'  # the lit windows, top down


def lighthouse():
    """HYRTHGDF_564 (room 46, in the lighthouse panel): a lighthouse model
    with an empty lamp socket. The lamp goes in (2-15), warms (16-40), its
    beam sweeps (41-110) and the four tower windows light with "1", "9",
    "6", "3" (111-120). 200 x 260 around the origin."""
    tower = [shadow(0, 124, 140, 12),
             poly([(-40, 120), (40, 120), (24, -70), (-24, -70)], fill=lin(-40, 0, 40, 0, '#f4f1e6', '#c8c4b0'),
                  stroke='#5a5a62', lw=2)]
    for y, h in ((60, 18), (0, 18), (-50, 14)):
        w0 = 40 - (120 - y) * 16 / 190
        tower.append(poly([(-w0 - 2, y), (w0 + 2, y), (w0, y - h), (-w0, y - h)], fill='#c8102e', hit=False))
    tower += [rect(-30, -74, 60, 8, fill='#3b3f46'), rect(-20, -110, 40, 36, r=4, fill=alpha('#bfe3f5', 0.6),
                                                          stroke='#3b3f46', lw=2),
              poly([(-24, -110), (24, -110), (0, -128)], fill='#3b3f46')]
    wins = [(0, 96), (0, 40), (0, -16), (0, -56)]

    def windows(lit):
        out = []
        for i, (x, y) in enumerate(wins):
            out.append(rect(x - 10, y - 10, 20, 18, r=3, fill='#ffe48a' if lit else '#2a3a4a', stroke='#3b3f46',
                            lw=1.2))
            if lit:
                # Read from the top window down.
                out.append(text(WINDOW_CODE[3 - i], x, y + 5, size=13, bold=True, align='center', fill='#8a2a00',
                                hit=False))
        return out
    lamp = [circle(0, 0, 9, fill=rad(-3, -3, 0, 0, 0, 9, '#ffffff', '#ffe06a', '#d09a10'), stroke='#6a4a08', lw=1)]
    beam = [poly([(0, -3), (100, -26), (100, 20), (0, 3)], fill=lin(0, 0, 100, 0, alpha('#fff6a0', 0.8),
                                                                     alpha('#fff6a0', 0)), hit=False)]
    art = [still(tower, 1, 120), still(windows(False), 1, 110)]
    art += moves(lamp, [(2, {'x': 60, 'y': -160, 'alpha': 0}), (15, {'x': 0, 'y': -92})])
    art.append(still(lamp, 16, 120, y=-92))
    art += fade_in([glow(0, -92, 40, '#fff2a0', 0.8)], 16, 40, last=120)
    keys = []
    for k, f in enumerate(range(41, 111, 10)):
        keys.append((f, {'x': 0, 'y': -92, 'scaleX': 1 if k % 2 == 0 else -1}))
    art += moves(beam, keys)
    art += moves(windows(True), [(111, {'alpha': 0}), (120, {'alpha': 1})])
    return prop('HYRTHGDF_564', 120, [1, 120], 'plain', '120: set root.solve1', art,
                clue=clue_words(WINDOW_CODE))


def classes():
    out = [
        glass_case(), desk_drawer(),
        keyhole_cylinder('Symbol129_493', 60, 'plain', '60: unlock_door'),
        wall_hatch(), dustbin(), torch_picture(), roller_shutter(), fuse_generator(), radio_slot(),
        padlocked_door(), cuckoo_bird(), slide_projector(), fish_tank(), key_cylinder(), bolted_chest(),
        film_projector(), balance_scale(), telescope(), music_box_key(), fuse_socket_led(), puppet_theatre(),
        lens_mount(), crank_generator(), cylinder_cradle(), lantern(),
        turntable('Symbol154_692', 110, 'plain', '110: set root.solve2', '3 1 4 1 5', 'gramophone'),
        turntable('Symbol52copy_246', 51, 'locked', locked_steps(51, '51: set Data.seen_c2'), '8 0 2 5', 'portable'),
        clock_winding(), engine_shed(), toy_crane(), lift_shaft(), weather_vane(), gear_train(), coin_slot_machine(),
        tube_rack(), door_fuse_socket(), slide_viewer(), nailed_planks(), coin_theatre(), television(), puzzle_box(),
        kaleidoscope(), lighthouse(),
    ]
    out += slat_classes() + bolt_classes() + [spin_gear()]
    return out
