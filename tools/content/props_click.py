"""The click props (content/library/props_click.json): props that react when
the player clicks one of their children (m1, b1.., a1..), the sequence
buttons and the hosts that hold a puzzle on their frame 2. As for the
animated props, the frame steps and handlers are the game's
(docs/props.md) and the pictures are ours; docstrings give the footprint
and, for props that uncover something, the window of the final frame.

Clickable children are small clips of their own: an invisible pad laid
over the part of the picture that takes the click (P_Pad*), or a button
class with its own pressed frame."""

import math
import random

from lkart import *
from props_rigs import *
from props_animated import prop, locked_steps, dark_hollow, hinged_leaf, notes, sparkles, flicker_frames

EXTRA = {}  # helper classes made on the way (pads, buttons), by name


def pad(w, h, r=8):
    name = 'P_Pad%dx%d' % (w, h)
    EXTRA.setdefault(name, klass(name, stops=[1], art=[layer([hit_rect(-w / 2, -h / 2, w, h, r=r)])]))
    return name


def m1(w, h, x=0, y=0, frames=None, name='m1'):
    """The clickable child: a pad at least 44 units each way."""
    return place(pad(max(44, w), max(44, h)), name, x=x, y=y, frames=frames)


def click_steps(extra=''):
    return '1: listen m1 go' + ('; ' + extra if extra else '')


def cupboard_doors(w, h, col, a, b, hinge_y=None):
    """Two doors opening outwards over frames a..b (hinged at the sides)."""
    out = []
    hy = -h / 2 if hinge_y is None else hinge_y
    for side in (-1, 1):
        leaf = hinged_leaf(w / 2 - 2, h, col, hinge='left' if side < 0 else 'right')
        hx = -w / 2 + 1 if side < 0 else w / 2 - 1
        out.append(still(leaf, 1, a - 1, x=hx, y=hy))
        out += moves(leaf, [(a, {'x': hx, 'y': hy}), (b, {'x': hx, 'y': hy, 'scaleX': 0.14})])
    return out


def doors_open_final(w, h, col, frame, hinge_y=None):
    out = []
    hy = -h / 2 if hinge_y is None else hinge_y
    for side in (-1, 1):
        leaf = hinged_leaf(w / 2 - 2, h, col, hinge='left' if side < 0 else 'right')
        hx = -w / 2 + 1 if side < 0 else w / 2 - 1
        out.append(still(leaf, frame, frame, x=hx, y=hy, scaleX=0.14))
    return out


# ============================================================ play on click

def clockwork_mouse():
    """Symbol124_489 (room 47): a clockwork mouse on the floor (m1). Clicked,
    its key winds (2-20), it scurries to the mouse hole 200 to its right and
    in (21-80); frame 90 leaves its place empty. 70 x 44 around the origin,
    the hole at x 200; window: the mouse's place, x -34..34, y -22..20."""
    hole = [path('M 180 20 L 180 0 Q 200 -26 220 0 L 220 20 Z', fill='#1a1008', stroke='#3a2a1a', lw=2)]
    mouse = [shadow(0, 18, 60, 8),
             ellipse(0, 4, 28, 14, fill=lin(-28, -10, 28, 18, '#c9ced6', '#7d848f'), stroke='#3b3f46', lw=1.2),
             circle(-22, -6, 7, fill='#e8b4c0', stroke='#3b3f46', lw=1), circle(-27, 2, 2, fill='#111', hit=False),
             circle(-33, 6, 2.5, fill='#e87a9a', hit=False),
             path('M 27 6 Q 44 0 40 -12', stroke='#7d848f', lw=2, hit=False)]
    key = [rect(-2, -10, 4, 10, fill=GOLD, stroke=GOLD_D, lw=0.6), rect(-8, -16, 16, 7, r=3, fill=GOLD, stroke=GOLD_D,
                                                                         lw=0.8)]
    art = [still(hole, 1, 90), still(mouse, 1, 20)]
    art.append(still(key, 1, 1, x=4, y=-8))
    art += moves(key, [(2, {'x': 4, 'y': -8}), (11, {'x': 4, 'y': -8, 'scaleX': -1}), (20, {'x': 4, 'y': -8})])
    keys = [(21, {'scaleX': -1}), (70, {'x': 190, 'y': 6, 'scaleX': -1}), (80, {'x': 205, 'y': 8, 'scaleX': -0.2,
                                                                                 'scaleY': 0.2, 'alpha': 0})]
    art += moves(mouse + [rect(2, -18, 4, 10, fill=GOLD, hit=False)], keys)
    return prop('Symbol124_489', 90, [1, 90], 'click', click_steps('90: set root.solve1'), art,
                children=[m1(70, 44, frames=1)], on_go='play 2')


def toybox():
    """Symbol152_637 (room 42, in the toy-cupboard panel): a toy chest with a
    latch (m1). Clicked, the latch springs (2-20) and the lid lifts
    (21-99); frame 100 shows it open. 170 x 130 around the origin; window:
    x -72..72, y -32..2."""
    deco = [rect(-80, 4, 160, 10, fill='#f5d029', hit=False)]
    for i, c in enumerate(['red', 'green', 'yellow']):
        deco.append(poly(star_pts(-50 + i * 50, 30, 10, 4.5), fill=COL[c], hit=False))
    body = [shadow(0, 52, 180, 12)] + wood_panel(-80, -36, 160, 84, '#3a7ab0', r=6) + deco
    # Open, the chest's upper part shows its inside: what lies behind shows through.
    body_open = [shadow(0, 52, 180, 12)] + holed_panel(-80, -36, 160, 84, [(-72, -32, 144, 34)], '#3a7ab0') + deco
    inside = dark_hollow(-72, -32, 144, 34)
    lid = wood_panel(-84, 0, 168, 30, '#2f6fa0', r=8) + [rect(-10, 20, 20, 12, r=3, fill=GOLD, stroke=GOLD_D, lw=1)]
    art = [still(body, 1, 20), still(body_open + inside, 21, 100)]
    art.append(still(lid, 1, 1, y=-66))
    art += wobble(lid, 2, 20, 2, 3, key='y', base={'y': -66})
    art += moves(lid, [(21, {'y': -66}), (99, {'y': -66, 'scaleY': -1.2})])
    art.append(still(lid, 100, 100, y=-66, scaleY=-1.2))
    return prop('Symbol152_637', 100, [1, 100], 'click', click_steps('2: lock_on; 99: lock_off; 100: set root.solve1'),
                art, children=[m1(60, 44, y=-44, frames=1)], on_go='play 2')


def drawer_prop(name, col, handle, frames, steps, width=160):
    """A desk or bureau with one drawer (m1 its front). Clicked, the drawer
    slides out over frames 2..frames-1; the last frame shows it open.
    `width` + 20 x 130 around the origin; window: the drawer's slot,
    x -width/2+16..width/2-16, y -44..4."""
    w = width
    dw = w - 32
    frame_ = [shadow(0, 62, w + 20, 12),
              rect(-w / 2 - 6, -62, w + 12, 12, r=3, fill=shade(col, 0.15), stroke=shade(col, -0.55), lw=1.5),
              rect(-w / 2 + 8, 60, 14, 8, fill=shade(col, -0.4)), rect(w / 2 - 22, 60, 14, 8, fill=shade(col, -0.4))]
    body = frame_ + wood_panel(-w / 2, -50, w, 110, col)
    body_open = frame_ + holed_panel(-w / 2, -50, w, 110, [(-dw / 2 + 2, -44, dw - 4, 46)], col)
    slot = [rect(-dw / 2, -44, dw, 48, r=3, fill='#1a0e06')]
    front = wood_panel(-dw / 2, -44, dw, 48, shade(col, 0.15), r=3) + handle(0, -20)
    lower = wood_panel(-dw / 2, 10, dw, 44, shade(col, 0.08), r=3) + handle(0, 32)
    sides = [poly([(-dw / 2, 4), (-dw / 2 - 8, 26), (dw / 2 + 8, 26), (dw / 2, 4)], fill=shade(col, -0.3),
                  stroke=shade(col, -0.6), lw=1)]
    n_ = frames
    art = [still(body + slot, 1, n_ - 1), still(body_open, n_, n_), still(lower, 1, n_)]
    art += moves(sides, [(2, {'alpha': 0}), (n_ - 1, {'alpha': 1})])
    art += moves(front, [(2, {}), (n_ - 1, {'y': 40, 'scale': 1.1})])
    art += [still(dark_hollow(-dw / 2 + 2, -44, dw - 4, 46), n_, n_), still(sides, n_, n_),
            still(front, 1, 1), still(front, n_, n_, y=46, scale=1.1)]
    # The whole drawer front takes the tap, not only the middle by its handle.
    return prop(name, n_, [1, n_], 'click', click_steps(steps), art, children=[m1(dw - 4, 44, y=-20, frames=1)],
                on_go='play 2')


def wardrobe():
    """Symbol1copy93_987 (rooms 23, 40, 79, 89): a tall wardrobe (m1 its
    handles). Clicked, its doors swing open (2-57); frame 58 shows the
    empty rail. 160 x 260 around the origin; window: x -66..66,
    y -108..110."""
    w, h = 140, 220
    body = [shadow(0, 124, 170, 14),
            rect(-w / 2 - 8, -130, w + 16, 16, r=4, fill='#7a4a26', stroke='#3a1a08', lw=1.5)] + \
        holed_panel(-w / 2, -114, w, 228, [(-w / 2 + 4, -108, w - 8, 218)], '#8a5a34') + [
            rect(-w / 2 + 4, 114, 14, 10, fill='#4a2a12'), rect(w / 2 - 18, 114, 14, 10, fill='#4a2a12')]
    inside = dark_hollow(-w / 2 + 4, -108, w - 8, 218) + [
        polyline([(-w / 2 + 8, -90), (w / 2 - 8, -90)], stroke='#c9ced6', lw=3, hit=False)] + [
        path('M %d -90 L %d -80 L %d -70 L %d -70 Z' % (x, x, x - 14, x + 14), stroke='#c9ced6', lw=1.5, hit=False)
        for x in (-30, 0, 30)]
    art = [still(body, 1, 58), still(inside, 2, 58)]
    art += cupboard_doors(w - 4, 220, '#a06a3c', 2, 57, hinge_y=-110)
    art += doors_open_final(w - 4, 220, '#a06a3c', 58, hinge_y=-110)
    # Both closed doors, handles included, take the tap that opens them.
    return prop('Symbol1copy93_987', 58, [1, 58], 'click', click_steps('2: lock_on; 57: lock_off'), art,
                children=[m1(w - 4, 218, y=0, frames=1)], on_go='play 2')


def flip_calendar():
    """Symbol211_959 (room 51): a flip calendar on the desk (m1). Clicked,
    its pages flip over (2-5) and frame 6 shows the date "2 . 5 . 3".
    110 x 120 around the origin."""
    stand = [shadow(0, 52, 110, 10), poly([(-50, 50), (50, 50), (40, -40), (-40, -40)], fill='#5a5a62',
                                          stroke='#22222a', lw=1.5)]
    rings = [circle(-24, -40, 4, stroke='#c9ced6', lw=2.5, hit=False), circle(24, -40, 4, stroke='#c9ced6', lw=2.5,
                                                                             hit=False)]

    def page(label, col='#fffbe8'):
        return [rect(-40, 0, 80, 84, r=3, fill=col, stroke='#8a7a5a', lw=1),
                rect(-40, 0, 80, 20, r=3, fill='#c8102e', hit=False),
                text(label, 0, 58, size=22 if len(label) < 4 else 18, bold=True, align='center', fill=INK, hit=False)]
    # Frame f (2..5) shows one page turning up over the next; frame 6 the date.
    date = (2, 5, 3)
    pages = ['MON', 'TUE', 'WED', 'THU', ' \u00b7 '.join(str(d) for d in date)]
    art = [still(stand, 1, 6), still(page(pages[0]), 1, 1, y=-38)]
    for f in range(2, 6):
        art.append(still(page(pages[f - 1]), f, f, y=-38))
        art.append(still(page(pages[f - 2]), f, f, y=-38, scaleY=-0.3))
    art.append(still(page(pages[4]), 6, 6, y=-38))
    art.append(still(rings, 1, 6))
    return prop('Symbol211_959', 6, [1, 6], 'click', click_steps('6: set root.solve1'), art,
                children=[m1(80, 84, y=4, frames=1)], on_go='play 2', clue=' '.join(str(d) for d in date))


def toy_robot():
    """Symbol228_948 (room 31): a toy robot (m1) and, 170 to its right, a
    small cupboard. Clicked, the robot walks over (2-110), reaches out
    (111-140) and opens the cupboard (141-180); frame 181 shows it open.
    290 x 140 around the origin; window: the cupboard, x 136..204,
    y -30..40."""
    cup = [shadow(170, 52, 100, 10)] + holed_panel(126, -40, 88, 90, [(132, -34, 76, 78)], '#7a4a26')
    inside = dark_hollow(132, -34, 76, 78)

    def robot(step):
        leg = 6 if step else -6
        return [rect(-6 + leg * 0.5, 22, 8, 24, r=2, fill='#6c737e', stroke='#2f343c', lw=1),
                rect(4 - leg * 0.5, 22, 8, 24, r=2, fill='#6c737e', stroke='#2f343c', lw=1),
                rect(-20, -18, 40, 42, r=6, fill=lin(-20, 0, 20, 0, '#e0e4ea', '#8c939e'), stroke='#2f343c', lw=1.5),
                rect(-14, -44, 28, 24, r=5, fill='#c9ced6', stroke='#2f343c', lw=1.5),
                circle(-6, -32, 3.5, fill='#3ddcff', hit=False), circle(6, -32, 3.5, fill='#3ddcff', hit=False),
                polyline([(0, -44), (0, -54)], stroke='#2f343c', lw=1.5, hit=False), circle(0, -56, 3, fill='#e23b3b'),
                rect(-8, -8, 16, 10, r=2, fill='#e23b3b', hit=False)]
    arm = [rect(0, -4, 34, 8, r=4, fill='#8c939e', stroke='#2f343c', lw=1)]
    art = [still(cup, 1, 181), still(inside, 150, 181)]
    art.append(still(robot(True), 1, 1))
    for f in range(2, 110, 6):
        g = min(110, f + 5)
        x0, x1 = (f - 2) * 110 / 108, (g - 2) * 110 / 108
        art.append(move(robot((f // 6) % 2 == 0), f, g, {'x': x0, 'y': -2 if (f // 6) % 2 else 0}, {'x': x1, 'y': 0}))
    art.append(still(robot(True), 110, 181, x=110))
    art += moves(arm, [(111, {'x': 124, 'y': -2, 'scaleX': 0.3}), (140, {'x': 124, 'y': -2, 'scaleX': 1.2}),
                       (180, {'x': 124, 'y': -2, 'scaleX': 0.4})])
    leaf = hinged_leaf(80, 82, '#a06a3c', hinge='right')
    art.append(still(leaf, 1, 140, x=210, y=-36))
    art += moves(leaf, [(141, {'x': 210, 'y': -36}), (180, {'x': 210, 'y': -36, 'scaleX': 0.12})])
    art.append(still(leaf, 181, 181, x=210, y=-36, scaleX=0.12))
    return prop('Symbol228_948', 181, [1, 181], 'click', click_steps('2: lock_on; 180: lock_off'), art,
                children=[m1(50, 100, y=0, frames=1)], on_go='play 2')


def low_cupboard():
    """Symbol316_611 (rooms 18, 37, 67, 71, 95): a low cupboard with two
    doors (m1 covers both). Clicked, the doors swing open (2-14); frame 15
    shows it empty. 150 x 130 around the origin; window: x -64..64,
    y -46..54."""
    w, h = 136, 100
    body = [shadow(0, 62, 160, 12),
            rect(-w / 2 - 6, -62, w + 12, 12, r=3, fill='#6a4424', stroke='#3a1a08', lw=1.5)] + \
        holed_panel(-w / 2, -50, w, 108, [(-w / 2 + 4, -46, w - 8, 100)], '#8a5a34')
    inside = dark_hollow(-w / 2 + 4, -46, w - 8, 100) + [rect(-w / 2 + 6, 0, w - 12, 4, fill=alpha('#c89a6a', 0.6),
                                                             hit=False)]
    art = [still(body, 1, 15), still(inside, 2, 15)]
    art += cupboard_doors(w - 4, h, '#a87848', 2, 14, hinge_y=-46)
    art += doors_open_final(w - 4, h, '#a87848', 15, hinge_y=-46)
    # Both doors and their knobs take the tap.
    return prop('Symbol316_611', 15, [1, 15], 'click', click_steps(), art, children=[m1(w - 4, h, y=4, frames=1)],
                on_go='play 2')


def light_switch():
    """Symbol424_1055 (room 33): the room's light switch and, on frame 1,
    the darkness over the right half of the room. Placed at the level's
    origin (x 0, y 0): the switch stands at 216, 330 and the darkness
    covers x 240..480, y 70..640 (move the whole clip to move both).
    Clicked (m1, the switch), frame 2 turns the lights on."""
    sx, sy = 226, 330
    dark = [rect(240, 70, 240, 570, fill=lin(240, 0, 480, 0, alpha('#05060c', 0.92), alpha('#05060c', 0.97))),
            rect(236, 70, 8, 570, fill=lin(236, 0, 244, 0, alpha('#05060c', 0), alpha('#05060c', 0.9)), hit=False)]
    plate = [rect(sx - 14, sy - 22, 28, 44, r=5, fill=lin(0, sy - 22, 0, sy + 22, '#ffffff', '#d8d8d0'),
                  stroke='#8a8a80', lw=1.2)]
    down = [rect(sx - 5, sy - 2, 10, 16, r=3, fill='#f0f0ea', stroke='#8a8a80', lw=1)]
    up = [rect(sx - 5, sy - 14, 10, 16, r=3, fill='#f0f0ea', stroke='#8a8a80', lw=1)]
    art = [still(dark, 1, 1), still(plate, 1, 2), still(down, 1, 1), still(up, 2, 2),
           still([glow(sx, sy, 30, '#fff6c0', 0.4)], 2, 2)]
    return prop('Symbol424_1055', 2, [1, 2], 'click', click_steps('2: set root.solve1'), art,
                children=[m1(48, 56, x=sx, y=sy, frames=1)], on_go='play 2')


def nest_bird():
    """Symbol5copy22_1043 (room 44): a clockwork bird sitting on its nest
    (m1). Clicked, it winds up and flaps (2-20) and flies off up and to the
    right (21-79); frame 80 leaves the nest empty. 130 x 110 around the
    origin; window: above the nest, x -30..30, y -50..6."""
    nest = [shadow(0, 34, 120, 10),
            path('M -56 6 Q -50 36 0 36 Q 50 36 56 6 Q 40 18 0 18 Q -40 18 -56 6 Z', fill='#8a6a3a',
                 stroke='#4a3210', lw=1.5)]
    for i in range(7):
        x = -48 + i * 16
        nest.append(path('M %d 10 Q %d 26 %d 30' % (x, x + 6, x + 14), stroke='#5a4220', lw=1.5, hit=False))
    bird = [ellipse(0, -14, 26, 18, fill=lin(-26, -30, 26, 4, '#4aa0e0', '#1a5a9a'), stroke='#0a2a5a', lw=1.2),
            circle(20, -30, 11, fill='#4aa0e0', stroke='#0a2a5a', lw=1.2), circle(23, -32, 2.2, fill='#111', hit=False),
            poly([(30, -30), (42, -27), (30, -24)], fill='#f5b82e', stroke='#8a5a08', lw=0.8),
            rect(-8, -40, 5, 8, fill=GOLD, hit=False)]
    wing = [path('M 0 0 Q -24 -20 -30 4 Z', fill='#2a7ac0', stroke='#0a2a5a', lw=1)]
    art = [still(nest, 1, 80)]
    art.append(still(bird, 1, 20))
    art.append(still(wing, 1, 1, x=-2, y=-14))
    art += wobble(wing, 2, 20, 40, 3, base={'x': -2, 'y': -14})
    art += moves(bird, [(21, {}), (79, {'x': 160, 'y': -160, 'scale': 0.3, 'alpha': 0})])
    # The wing beats on as the bird flies off.
    wkeys = []
    for i, f in enumerate(range(21, 80, 4)):
        t = (f - 21) / 58
        wkeys.append((f, {'x': -2 + 160 * t, 'y': -14 - 160 * t, 'scale': 1 - 0.7 * t, 'alpha': 1 - t,
                          'rotation': 35 if i % 2 else -10}))
    art += moves(wing, wkeys)
    return prop('Symbol5copy22_1043', 80, [1, 80], 'click', click_steps('80: set root.solve1'), art,
                children=[m1(60, 50, y=-18, frames=1)], on_go='play 2')


def record_cupboard():
    """Symbol6copy27_966 (room 50): a narrow record cupboard with a glass
    door (m1 the whole door, knob included). Clicked, the door swings open (2-32); frame 33
    shows it empty. 110 x 200 around the origin; window: x -44..44,
    y -84..84."""
    w, h = 96, 180
    body = [shadow(0, 96, 120, 12)] + holed_panel(-w / 2, -90, w, 180, [(-w / 2 + 4, -86, w - 8, 172)], '#5a3a22')
    inside = dark_hollow(-w / 2 + 4, -86, w - 8, 172)
    for y in (-30, 30):
        inside.append(rect(-w / 2 + 6, y, w - 12, 4, fill=alpha('#c89a6a', 0.6), hit=False))
    glass_leaf = wood_panel(0, 0, w - 4, h - 8, '#7a4a2a') + [
        rect(10, 10, w - 24, h - 28, r=3, fill=alpha('#bfe3f5', 0.45), stroke='#3a2010', lw=1.5)] + knob(w - 16,
                                                                                                   (h - 8) / 2, 5)
    art = [still(body, 1, 33), still(inside, 2, 33)]
    art.append(still(glass_leaf, 1, 1, x=-w / 2 + 2, y=-86))
    art += moves(glass_leaf, [(2, {'x': -w / 2 + 2, 'y': -86}), (32, {'x': -w / 2 + 2, 'y': -86, 'scaleX': 0.12})])
    art.append(still(glass_leaf, 33, 33, x=-w / 2 + 2, y=-86, scaleX=0.12))
    return prop('Symbol6copy27_966', 33, [1, 33], 'click', click_steps('33: set root.solve1'), art,
                children=[m1(w - 4, h - 8, y=0, frames=1)], on_go='play 2')


def lidded_box():
    """Symbol174_608 (rooms 15, 32, 65, 93, 97, 98, 100): a cardboard box
    with a lid (m1). One click: the lid lifts off and the front flap drops
    (2-8); frame 9 shows it open. The handler removes itself, so it reacts
    to one click only. 140 x 110 around the origin; window: x -54..54,
    y -30..44."""
    w, h = 120, 80
    box_fill = lin(-60, 0, 60, 0, '#d9a86a', '#b07a40')
    body = [shadow(0, 46, 140, 12), rect(-w / 2, -36, w, 80, r=3, fill=box_fill, stroke='#6a4418', lw=1.5)]
    # Open, only the box's sides and back rim remain: what is inside shows.
    body_open = [shadow(0, 46, 140, 12), rect(-w / 2, -36, 6, 80, fill=box_fill), rect(w / 2 - 6, -36, 6, 80,
                                                                                         fill=box_fill),
                 rect(-w / 2, -36, w, 6, fill=box_fill), rect(-w / 2, -36, w, 80, r=3, stroke='#6a4418', lw=1.5,
                                                              hit=False)]
    inside = dark_hollow(-w / 2 + 6, -30, w - 12, 74)
    flap = [rect(-w / 2, -80, w, 80, r=3, fill=lin(0, -80, 0, 0, '#e0b070', '#b88448'), stroke='#6a4418', lw=1.5),
            rect(-20, -60, 40, 14, fill=alpha('#8a5a28', 0.4), hit=False)]
    lid = [rect(-w / 2 - 6, -14, w + 12, 18, r=3, fill=lin(0, -14, 0, 4, '#e8bc80', '#b88448'), stroke='#6a4418',
                lw=1.5), rect(-10, -14, 20, 18, fill=alpha('#8a5a28', 0.35), hit=False)]
    art = [still(body, 1, 4), still(body_open + inside, 5, 9)]
    art.append(still(flap, 1, 4, y=44))
    art += moves(flap, [(5, {'y': 44}), (8, {'y': 44, 'scaleY': -0.2})])
    art.append(still(flap, 9, 9, y=44, scaleY=-0.2))
    art.append(still(lid, 1, 1, y=-26))
    art += moves(lid, [(2, {'y': -26}), (5, {'y': -70, 'rotation': -10}), (8, {'x': 110, 'y': 30, 'rotation': 20})])
    art.append(still(lid, 9, 9, x=110, y=30, rotation=20))
    return prop('Symbol174_608', 9, [1, 9], 'click', '1: listen m1 once', art,
                children=[m1(w + 12, 84, y=2, frames=1)], on_once='off, play 2')


def chest_of_drawers():
    """Symbol3copy21_643 (rooms 26, 78, 92, 100): a chest of three drawers,
    numbered 1-2-3, each lower one bolted to the one above until that one
    opens; its handle m1 moves from drawer to drawer. Each click
    opens one: the top (2-34, rest 35), the middle (36-67, rest 68), the
    bottom (69-114, rest 115). An open drawer is seen from above: its inside
    and the lip of its front. 170 x 210 around the origin; windows: x
    -58..58 at y -72..-38, -22..12 and 28..62 (each from its rest frame)."""
    w = 150
    ys = [-72, -22, 28]
    segs = [(2, 34), (36, 67), (69, 114)]
    base = [shadow(0, 100, 170, 14),
            rect(-w / 2 - 6, -92, w + 12, 12, r=3, fill='#6a3a1e', stroke='#3a1a08', lw=1.5),
            rect(-w / 2 + 6, 92, 14, 8, fill='#4a2410'), rect(w / 2 - 20, 92, 14, 8, fill='#4a2410')]
    art = [still(base, 1, 115)]
    # The body: whole until the first drawer rests open, then with a hole
    # for each open drawer.
    rests = [1] + [b + 1 for _, b in segs]
    for k in range(4):
        last = rests[k + 1] - 1 if k < 3 else 115
        holes = [(-58, ys[i], 116, 34) for i in range(k)]
        body = holed_panel(-w / 2, -80, w, 172, holes, '#8a4a2a') if holes else wood_panel(-w / 2, -80, w, 172,
                                                                                           '#8a4a2a')
        art.append(still(body, rests[k], last))
    for i, (y, (a, b)) in enumerate(zip(ys, segs)):
        art.append(still([rect(-60, y, 120, 42, r=3, fill='#1a0e06')], 1, b))
        art.append(still(dark_hollow(-58, y, 116, 34), b + 1, 115))
        # The front, drawn up from its bottom edge: pulled out, it turns
        # into the lip we look over.
        front = wood_panel(-60, -42, 120, 42, '#a86a3a', r=3) + bar_handle(0, -21, 36) + [
            text(str(i + 1), -48, -15, size=14, bold=True, fill='#f4d88c', hit=False)]
        art.append(still(front, 1, a - 1, y=y + 42))
        art += moves(front, [(a, {'y': y + 42}), (b, {'y': y + 44, 'scaleY': 0.2})])
        art.append(still(front, b + 1, 115, y=y + 44, scaleY=0.2))
    # Each lower drawer is bolted to the one above: a brass slide bolt on the
    # upper front reaches down into a staple on the lower one, so the chest
    # shows that the drawers open from the top down; the bolt leaves with the
    # upper drawer when that one is pulled out.
    for k in (1, 2):
        top, low = ys[k - 1], ys[k]
        bolt = [rect(42, top + 24, 16, 12, r=2, fill=lin(0, top + 24, 0, top + 36, GOLD, GOLD_D), stroke='#5a3a08',
                     lw=1),
                rect(46.5, top + 30, 7, low - top - 14, r=3, fill=lin(46, 0, 54, 0, '#f4d88c', GOLD_D), stroke='#5a3a08',
                     lw=1),
                rect(40, low + 8, 20, 10, r=2, fill=alpha('#000000', 0), stroke='#5a3a08', lw=2.5),
                rect(41.5, low + 9.5, 17, 7, r=1.5, stroke=GOLD, lw=1.2, hit=False)]
        bolt += knob(50, top + 30, 4.5)
        art.append(still(bolt, 1, segs[k - 1][0] - 1))
    # The handle's pad is the whole drawer front and a little over its
    # neighbours (only one pad is there at a time), so that a small chest
    # still takes a finger.
    kids = [m1(120, 64, y=ys[0] + 21, frames=[1, 34]), m1(120, 64, y=ys[1] + 21, frames=[35, 67]),
            m1(120, 64, y=ys[2] + 21, frames=[68, 114])]
    steps = ('1: listen m1 go; 2: lock_on; 34: lock_off; 35: listen m1 go; 36: lock_on; 67: lock_off; '
             '68: listen m1 go; 69: lock_on; 114: lock_off')
    # The key painted on drawer 3 is not the chest's own: it says what that
    # drawer holds, so only a room whose drawer 3 holds a key shows it.
    mark = key_shape(0, 0, 0.7, col='#f4d88c')
    for shape in mark:
        shape['hit'] = False
    EXTRA[CHEST_KEY_MARK] = klass(CHEST_KEY_MARK, stops=[1], static=True, art=[layer(mark)])
    return prop('Symbol3copy21_643', 115, [1, 35, 68, 115], 'click', steps, art, children=kids, on_go='play_on')


# A key painted on the chest's third drawer, there until that drawer opens
# (frame 68 is the last it rests shut): the chest's placement holds it with
# this, in a room whose drawer 3 holds a key.
CHEST_KEY_MARK = 'G_ChestKeyMark'
CHEST_KEY_MARK_HOLD = 'keymark=%s@1-68 x=28 y=50' % CHEST_KEY_MARK


# ================================================================ stop at 2

def rolled_cloth():
    """Symbol173_556 (rooms 12, 29, 77, 80): a patterned cloth (a rug on the
    floor, a curtain at a window: place it so). Clicked (m1, the cloth),
    frame 2 shows it rolled up to its top edge. 150 x 110 around the origin;
    window: x -70..70, y -34..50."""
    w, h = 140, 100
    cloth = [rect(-w / 2, -h / 2, w, h, r=3, fill=lin(0, -h / 2, 0, h / 2, '#b8343c', '#8a1a24'), stroke='#4a0a10',
                  lw=1.5),
             rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, r=2, stroke='#f5d029', lw=2, hit=False)]
    for i in range(3):
        cx = -40 + i * 40
        cloth.append(poly([(cx, -22), (cx + 14, 0), (cx, 22), (cx - 14, 0)], fill='#2f6fa0', stroke='#f5d029', lw=1.5,
                          hit=False))
    fringe = [polyline([(x, h / 2), (x, h / 2 + 7)], stroke='#e8d8a0', lw=1.5, hit=False) for x in range(-66, 70, 6)]
    roll = [rect(-w / 2 - 4, -h / 2 - 14, w + 8, 26, r=13, fill=lin(0, -h / 2 - 14, 0, -h / 2 + 12, '#d8545c',
                                                                     '#8a1a24', '#5a0a14'), stroke='#4a0a10', lw=1.5),
            ellipse(-w / 2 - 2, -h / 2 - 1, 6, 12, fill='#6a1018', stroke='#4a0a10', lw=1)]
    art = [still(cloth + fringe, 1, 1), still(roll, 2, 2)]
    return prop('Symbol173_556', 2, [1, 2], 'click', click_steps(), art, children=[m1(w, h, frames=1)],
                on_go='goto 2')


def cushion():
    """Symbol57_254 (rooms 20, 34, 73, 82, 99): a cushion (m1). Clicked,
    frame 2 shows it pushed aside, up and to the right. 110 x 70 around the
    origin (frame 2 at x 40..150); window: x -50..50, y -30..30."""
    c = [shadow(0, 28, 110, 10),
         path('M -50 -24 Q 0 -34 50 -24 Q 58 0 50 24 Q 0 34 -50 24 Q -58 0 -50 -24 Z',
              fill=rad(-10, -10, 4, 0, 0, 60, '#f2a65a', '#d07a2a', '#a0521a'), stroke='#6a3208', lw=1.5),
         circle(0, 0, 4, fill='#8a4210', hit=False),
         path('M -40 -10 Q -20 -4 0 0 Q 20 4 40 10', stroke=alpha('#6a3208', 0.35), lw=1.2, hit=False)]
    art = [still(c, 1, 1), still(c, 2, 2, x=96, y=-14, rotation=18, scale=0.9)]
    return prop('Symbol57_254', 2, [1], 'click', click_steps(), art, children=[m1(100, 56, frames=1)],
                on_go='goto 2')


def uv_lamp():
    """Symbol372_777 (room 55): an ultraviolet lamp with a switch (m1) and the
    wall to its right. Frame 2 lights the lamp, and letters appear on the
    wall, each with its order number: 3 "D", 1 "B", 2 "E". 260 x 130
    around the origin (the letters at x 50..240)."""
    lamp = [shadow(0, 52, 80, 8), rect(-30, 40, 60, 12, r=4, fill='#3b3f46'), rect(-4, -10, 8, 52, fill='#5a5a62'),
            path('M -34 -10 L 34 -10 L 22 -44 L -22 -44 Z', fill='#2a2a3a', stroke='#111', lw=1.5)]
    tube_off = [rect(-20, -14, 40, 6, r=3, fill='#6a5a8a')]
    tube_on = [rect(-20, -14, 40, 6, r=3, fill='#d8b0ff'), glow(0, -10, 60, '#a050ff', 0.55),
               poly([(-20, -8), (20, -8), (230, -60), (230, 60), (-20, 20)], fill=alpha('#9a40ff', 0.12), hit=False)]
    switch = [rect(34, 22, 22, 28, r=4, fill='#e8e8e0', stroke='#8a8a80', lw=1)]
    letters = [('D', '3', 90, -30), ('B', '1', 150, 10), ('E', '2', 210, -20)]
    glow_l = []
    for l, num, x, y in letters:
        glow_l += [text(l, x, y, size=34, bold=True, align='center', fill='#e0b8ff', outline='#7a20d0', ow=2,
                        hit=False),
                   text(num, x + 18, y - 22, size=13, bold=True, align='center', fill='#f0d8ff', hit=False)]
    art = [still(lamp + switch, 1, 2), still(tube_off + [rect(40, 30, 10, 8, r=2, fill='#b0b0a8')], 1, 1),
           still(tube_on + [rect(40, 24, 10, 8, r=2, fill='#b0b0a8')] + glow_l, 2, 2)]
    return prop('Symbol372_777', 2, [1, 2], 'click', click_steps('2: set root.solve1'), art,
                children=[m1(44, 44, x=45, y=36, frames=1)], on_go='goto 2',
                clue=' '.join(l for l, _, _, _ in sorted(letters, key=lambda t: int(t[1]))))


def red_button():
    """Symbol230_956 (room 43, inside the lift's cabin): a red button on a
    plate (m1). Pressed, frame 2 lights green and unlocks the door.
    70 x 70 around the origin."""
    plate = metal_panel(-30, -30, 60, 60, '#c9ced6', r=8)
    up = [circle(0, 2, 19, fill='#5a0a08'), circle(0, -1, 17, fill=rad(-5, -6, 0, 0, -1, 18, '#ff8a7a', '#e23b3b',
                                                                       '#8a1010'), stroke='#4a0808', lw=1)]
    down = [circle(0, 2, 19, fill='#0a3a18'), circle(0, 2, 16, fill=rad(-4, -3, 0, 0, 2, 17, '#c8ffd0', '#3ddc5a',
                                                                        '#137a2a'), stroke='#0a3a18', lw=1),
            glow(0, 0, 40, '#7dff9a', 0.6)]
    art = [still(plate, 1, 2), still(up, 1, 1), still(down, 2, 2)]
    return prop('Symbol230_956', 2, [1, 2], 'click', click_steps('2: unlock_door'), art,
                children=[m1(60, 60, frames=1)], on_go='goto 2')


def glowing_gem():
    """Tween135copy_989 (room 60, on the piano's frame 2): a glowing gem on a
    velvet cushion. It sets root.solve1 the moment it is shown; clicked (m1),
    frame 2 shows it sparkling. 90 x 80 around the origin."""
    base = [ellipse(0, 24, 40, 12, fill=lin(0, 12, 0, 36, '#8a1a4a', '#4a0a24'), stroke='#2a0412', lw=1)]
    gem = [glow(0, 0, 40, '#5ad8ff', 0.6),
           poly([(0, -26), (20, -8), (12, 20), (-12, 20), (-20, -8)], fill=lin(-20, -26, 20, 20, '#d8f8ff', '#3ac0f0',
                                                                                 '#1a6aa0'), stroke='#0a3a6a', lw=1.2),
           poly([(-8, -16), (2, -16), (-6, -2)], fill=alpha(WHITE, 0.75), hit=False)]
    art = [still(base + gem, 1, 2), still(sparkles(0, -2, 30, count=6, seed=989) + [glow(0, 0, 54, '#c8f4ff', 0.5)],
                                          2, 2)]
    return prop('Tween135copy_989', 2, [1, 2], 'click', '1: set root.solve1, listen m1 go; 2: set root.solve1', art,
                children=[m1(50, 56, y=-2, frames=1)], on_go='goto 2')


def floor_lever():
    """Symbol1copy41_732 (room 13): a floor lever beside the door (m1 its
    knob). It moves only once Data.seen_c20 is set: then frame 2 shows it
    pulled and unlocks the door. 90 x 130 around the origin."""
    base = [shadow(0, 50, 90, 10), rect(-36, 30, 72, 22, r=6, fill=lin(0, 30, 0, 52, '#8c939e', '#3b3f46'),
                                        stroke='#1a1c20', lw=1.5),
            path('M -20 30 Q 0 14 20 30 Z', fill='#2f343c')]
    lever = [thick_line(0, 0, 0, -70, 8, fill='#6c737e'), circle(0, -76, 11, fill=rad(-3, -80, 0, 0, -76, 11, '#ff8a7a',
                                                                                      '#c8102e'),
                                                             stroke='#5a0808', lw=1.2)]
    art = [still(base, 1, 2), still(lever, 1, 1, y=26, rotation=-30), still(lever, 2, 2, y=26, rotation=30),
           still(bulb(28, 42, 4, '#e23b3b', False), 1, 1), still(bulb(28, 42, 4, '#3ddc5a', True), 2, 2)]
    return prop('Symbol1copy41_732', 2, [1], 'click', click_steps('2: unlock_door'), art,
                children=[m1(48, 48, x=-36, y=-38, frames=1)], on_go='goto 2 if Data.seen_c20')


def book_stack():
    """Symbol51_233 (room 30): a stack of four books (m1 over the stack).
    Each click takes the top one off (frames 2..5 show 3, 2, 1, 0 books; the
    taken books lie to the right). 200 x 110 around the origin; window:
    the stack's place, x -46..46, y -50..40 (empty on frame 5)."""
    cols = ['#c8483c', '#3a7ab0', '#4a9a5a', '#e0a030']

    def book(col, w=92):
        return [rect(-w / 2, -10, w, 20, r=3, fill=lin(0, -10, 0, 10, shade(col, 0.2), shade(col, -0.2)),
                     stroke=shade(col, -0.5), lw=1.2),
                rect(-w / 2 + 6, -10, 6, 20, fill=shade(col, -0.3), hit=False),
                rect(w / 2 - 8, -8, 6, 16, fill='#f4f0e0', hit=False)]
    # The stack's shadow goes with the books: under the stack while any is
    # left on it, under the pile of taken books once the first is off.
    art = [still([shadow(0, 42, 100, 10)], 1, 4), still([shadow(132, 42, 96, 10)], 2, 5)]
    for k in range(4):  # book k is the k-th from the bottom
        art.append(still(book(cols[k]), 1, 4 - k, y=30 - k * 20, rotation=(k % 2) * 3 - 1))
        art.append(still(book(cols[k], 80), 5 - k, 5, x=120 + (3 - k) * 8, y=30 - (3 - k) * 14, rotation=-6 + k * 4,
                         scale=0.85))
    return prop('Symbol51_233', 5, [1], 'click', click_steps(), art, children=[m1(96, 84, y=0, frames=[1, 4])],
                on_go='next')


def jack_in_the_box():
    """Symbol187_565 (room 30): a jack-in-the-box with a crank socket. The
    crank winds it (2-30, the box shakes); on frame 31 its latch button (m1)
    lights, and a click on it unlocks the door. 130 x 130 around the
    origin."""
    box = [shadow(0, 52, 120, 10)] + wood_panel(-46, -40, 92, 90, '#c8483c', r=4) + [
        poly(star_pts(0, 6, 20, 9), fill='#f5d029', stroke='#8a6a10', lw=1, hit=False),
        rect(-50, -48, 100, 12, r=3, fill='#3a7ab0', stroke='#0a2a5a', lw=1.2)]
    crank = crank_shape(0.8)
    latch = [rect(-12, -8, 24, 16, r=4, fill='#f5d029', stroke='#8a6a10', lw=1.2)]
    latch_lit = [glow(0, 0, 26, '#fff26a', 0.7)] + latch
    art = []
    art.append(still(box, 1, 1))
    art += wobble(box, 2, 30, 3, 2)
    art.append(still(box, 31, 31))
    art += moves(crank, [(2, {'x': 80, 'y': -20, 'alpha': 0}), (6, {'x': 56, 'y': 6})])
    art += spin(crank, 7, 30, turns=3, x=56, y=6)
    art.append(still(crank, 31, 31, x=56, y=6))
    art.append(still(latch, 1, 30, y=-42))
    art.append(still(latch_lit, 31, 31, y=-42))
    return prop('Symbol187_565', 31, [1, 31], 'click', '31: listen m1 go', art, children=[m1(44, 44, y=-42, frames=31)],
                on_go='unlock_door')


def chained_cabinet():
    """Symbol45_222 (room 6): a wall cabinet. 1 chained shut; 2 the chain
    dropped; 3 the key turned and its handle out, the whole door (m1) takes
    the tap; 4 open (unlocks the
    door). 140 x 160 around the origin."""
    w, h = 120, 140
    body = [shadow(0, 78, 140, 10)] + wood_panel(-w / 2, -h / 2, w, h, '#6a4424')
    inside = dark_hollow(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12)
    leaf = hinged_leaf(w - 12, h - 12, '#a0703e')
    chain = [polyline([(-w / 2 - 4, -30 + i * 3), (w / 2 + 4, 30 - i * 3)], stroke='#8c939e', lw=4, hit=False)
             for i in range(1)] + [polyline([(-w / 2 - 4, 30), (w / 2 + 4, -30)], stroke='#8c939e', lw=4, hit=False)]
    for t in range(0, 13):
        x = -w / 2 + t * w / 12
        chain += [ellipse(x, -30 + t * 60 / 12, 5, 3, stroke='#5a5f68', lw=1.5, hit=False),
                  ellipse(x, 30 - t * 60 / 12, 5, 3, stroke='#5a5f68', lw=1.5, hit=False)]
    padlock = [rect(-10, -4, 20, 18, r=4, fill='#f0c850', stroke='#5a4208', lw=1),
               path('M -6 -4 L -6 -10 Q 0 -18 6 -10 L 6 -4', stroke='#8c939e', lw=3)]
    dropped = [polyline([(-40, 70), (40, 74)], stroke='#8c939e', lw=4, hit=False)] + [
        ellipse(-40 + t * 8, 70 + t * 0.4, 5, 3, stroke='#5a5f68', lw=1.5, hit=False) for t in range(11)]
    keyhole_ = keyhole(w / 2 - 24, 0, 0.9)
    handle = [rect(w / 2 - 30, -24, 10, 48, r=5, fill=lin(0, -24, 0, 24, '#eef0f3', '#8c939e'), stroke='#3b3f46',
                   lw=1)]
    art = [still(body + inside, 1, 4), still(leaf, 1, 3, x=-w / 2 + 6, y=-h / 2 + 6),
           still(leaf, 4, 4, x=-w / 2 + 6, y=-h / 2 + 6, scaleX=0.14),
           still(keyhole_, 1, 2), still(chain + padlock, 1, 1), still(dropped, 2, 4),
           still(handle + key_shape(w / 2 - 30, 30, 0.6), 3, 3)]
    return prop('Symbol45_222', 4, [1, 2, 3], 'click', '3: listen m1 go; 4: unlock_door', art,
                children=[m1(w - 12, h - 12, frames=3)], on_go='goto 4')


def cuckoo_clock():
    """Symbol83_280 (room 11): a cuckoo clock; its bird (m1, Symbol81_281)
    sits in the doorway under the roof. 1 closed; 2 the pendulum case below
    the face opened (the bird's step); a click on the bird shows 3: a card
    "4 2 7 9" in the case. 160 x 260 around the origin."""
    house = [shadow(0, 128, 120, 10),
             poly([(-76, -80), (0, -128), (76, -80)], fill='#5a2a12', stroke='#2a1008', lw=2)] + \
        wood_panel(-60, -84, 120, 150, '#8a5a34', r=4) + [
        circle(0, 10, 40, fill=lin(0, -30, 0, 50, '#fffaf0', '#e8dcc0'), stroke='#5a3a12', lw=2),
        circle(-18, 22, 3.5, fill='#2a1a0a', stroke='#5a3a12', lw=1, hit=False)]  # the winding hole
    for h_ in range(12):
        t = math.radians(h_ * 30)
        house.append(circle(33 * math.sin(t), 10 - 33 * math.cos(t), 1.8, fill='#2a1a0a', hit=False))
    # Unwound it stands at a quarter past three; wound, it has struck twelve
    # and the winding key stays in its hole.
    stopped = [thick_line(0, 10, 0, -16, 4, fill='#2a1a0a'), thick_line(0, 10, 20, 10, 3, fill='#2a1a0a')]
    wound = [thick_line(0, 10, 0, -14, 4, fill='#2a1a0a'), thick_line(0, 10, 0, -22, 3, fill='#2a1a0a'),
             circle(0, 10, 3, fill='#2a1a0a', hit=False)] + cuckoo_winding_key()
    # Once wound, the bird in its doorway twinkles: it is the next thing to try.
    twinkle = []
    for a in (-60, -30, 0, 30, 60):
        t = math.radians(a)
        twinkle.append(thick_line(30 * math.sin(t), -62 - 30 * math.cos(t), 38 * math.sin(t), -62 - 38 * math.cos(t),
                                  3, fill='#ffe27a', stroke='#9a6a10', lw=0.8, hit=False))
    case = [rect(-40, 66, 80, 60, r=4, fill='#3a1a08', stroke='#1a0802', lw=1.5)]
    case_door = wood_panel(0, 0, 78, 58, '#a06a3c', r=3) + knob(66, 29, 4)
    pendulum = [thick_line(0, 66, 0, 106, 3, fill=GOLD_D), circle(0, 112, 9, fill=lin(-9, 103, 9, 121, '#f4d88c',
                                                                                        '#a07a18'), stroke=GOLD_D, lw=1)]
    card = note_card(0, 96, 60, 34, '4 2 7 9', size=15)
    art = [still(house + case, 1, 3), still(stopped, 1, 1), still(wound, 2, 3), still(twinkle, 2, 2),
           still(case_door, 1, 1, x=-39, y=67),
           still(case_door, 2, 3, x=-39, y=67, scaleX=0.12), still(pendulum, 2, 2), still(card, 3, 3)]
    bird = [place('Symbol81_281', 'm1', y=-62, frames=[1, 3])]
    return prop('Symbol83_280', 3, [1, 2, 3], 'click', '2: listen m1 turn; 3: set Data.door11', art, children=bird,
                on_turn='goto 3')


def video_recorder():
    """Symbol148_657 (room 53): a television on a video recorder, a tape half
    in. Frames 2-98 play the tape (never played in the game: its skip
    button, child skip = Symbol93copy2_662 on frames 1-98, jumps to 99);
    99 shows the tape's last picture "7 3 0 8" and the eject key (m1)
    lights; a click on it shows 100, the tape ejected. 220 x 220 around
    the origin."""
    tv = [shadow(0, 104, 220, 14),
          rect(-90, -110, 180, 130, r=14, fill=lin(0, -110, 0, 20, '#3a3e46', '#1e2126'), stroke='#0a0b0d', lw=2),
          rect(-76, -96, 152, 102, r=8, fill='#12161a')]
    vcr = metal_panel(-100, 26, 200, 70, '#4a4e56', r=6) + [rect(-70, 40, 100, 14, r=3, fill='#0a0b0d'),
                                                            lcd(40, 36, 48, 22, '0:00', col='#7dff9a', size=12)]
    tape = [rect(-60, 30, 80, 14, r=2, fill='#1a1a1a', stroke='#555', lw=1)]
    tape_out = [rect(-60, 8, 80, 46, r=3, fill='#1a1a1a', stroke='#555', lw=1),
                rect(-46, 18, 52, 18, r=2, fill='#f4f1e6', hit=False)]
    eject = [rect(40, 64, 30, 18, r=4, fill='#c9ced6', stroke='#3b3f46', lw=1),
             poly([(55, 68), (62, 76), (48, 76)], fill='#3b3f46', hit=False)]
    eject_lit = [glow(55, 73, 26, '#7dff9a', 0.6)] + eject
    screen_code = [rect(-72, -92, 144, 94, r=6, fill='#1a3a5a', hit=False),
                   text('7 3 0 8', 0, -34, size=30, bold=True, align='center', fill='#ffffff', hit=False)]
    art = [still(tv + vcr, 1, 100), still(tape, 1, 99), still(tape_out, 100, 100), still(eject, 1, 98),
           still(eject_lit, 99, 99), still(eject, 100, 100), still(screen_code, 99, 100)]
    for f in range(2, 99, 8):
        g = min(98, f + 7)
        art.append(still([rect(-72, -92, 144, 94, r=6, fill='#2a5a8a', hit=False),
                          rect(-60, -20, 120, 8, r=3, fill='#0a1a2a', hit=False),
                          rect(-60, -20, max(2, 120 * (f - 2) / 96), 8, r=3, fill='#7dff9a', hit=False)], f, g))
    kids = [place('Symbol93copy2_662', 'skip', x=-76, y=80, frames=[1, 98], scale=0.8),
            m1(44, 44, x=55, y=73, frames=99)]
    return prop('Symbol148_657', 100, [1, 99], 'click', '99: listen m1 eject; 100: set root.solve1', art,
                children=kids, on_eject='goto 100')


def fortune_teller():
    """Symbol150_667 (room 77, in the fortune-teller panel): the fortune
    teller's coin slot and her crystal ball. The coin drops and the ball
    glows while her hand passes over it (2-54); on 55 a card lies under her
    hand (m1); a click turns it over, frame 56: "1 8 8 4". 200 x 200
    around the origin."""
    cab = [shadow(0, 96, 200, 12)] + wood_panel(-90, -100, 180, 194, '#4a1a5a', r=10) + [
        rect(-76, -86, 152, 120, r=8, fill=lin(0, -86, 0, 34, '#2a1a3a', '#5a2a5a'), stroke='#1a0a1a', lw=1.5),
        circle(0, -52, 16, fill='#f6d5b8', stroke='#8a5a3a', lw=1),
        path('M -26 -56 Q 0 -96 26 -56 L 20 -48 Q 0 -70 -20 -48 Z', fill='#c8102e', stroke='#5a0808', lw=1),
        poly([(-30, 0), (30, 0), (18, -34), (-18, -34)], fill='#8a2a9a', stroke='#3a0a4a', lw=1),
        rect(-70, 10, 140, 14, r=4, fill='#c9952c', stroke='#6a4a10', lw=1),
        rect(50, 50, 8, 20, r=2, fill='#111')]
    ball = [circle(0, -6, 16, fill=rad(-5, -10, 0, 0, -6, 16, '#e8f6ff', '#7ab0e0', '#3a5a9a'), stroke='#1a2a5a',
                   lw=1)]
    ball_glow = [glow(0, -6, 40, '#b8e0ff', 0.7)]
    hand = [ellipse(0, 0, 14, 7, fill='#f6d5b8', stroke='#8a5a3a', lw=1)]
    coin = [circle(0, 0, 7, fill=lin(-7, -7, 7, 7, '#f4d88c', '#a07a18'), stroke='#5a4208', lw=1)]
    card_back = [rect(-22, 12, 44, 14, r=2, fill='#f4f1e6', stroke='#6a5a3a', lw=1),
                 poly(star_pts(0, 19, 5, 2), fill='#8a2a9a', hit=False)]
    card_front = note_card(0, 56, 110, 40, '1 8 8 4', size=22)
    art = [still(cab + ball, 1, 56)]
    art += moves(coin, [(2, {'x': 54, 'y': 30, 'alpha': 0}), (8, {'x': 54, 'y': 60, 'scaleY': 0.3})])
    art += moves(ball_glow, [(8, {'alpha': 0}), (30, {'alpha': 1}), (54, {'alpha': 0.4})])
    art.append(still(hand, 1, 9, x=-24, y=6))
    art += wobble(hand, 10, 54, 26, 8, key='x', base={'x': 0, 'y': -26})
    art.append(still(hand, 55, 56, x=0, y=6))
    art.append(still(card_back, 55, 55))
    art.append(still(card_front, 56, 56))
    return prop('Symbol150_667', 56, [1, 55, 56], 'click', '2: lock_on; 55: lock_off, listen m1 turn; 56: set root.solve1',
                art, children=[m1(56, 44, y=19, frames=55)], on_turn='goto 56')


def falling_painting():
    """Symbol151_671 (room 57): a painting on a nail (m1). The first click
    tilts it (2, and root.solve1 is set), the second lets it fall to the
    floor (3), uncovering "8 6 1 0" scratched in the plaster. Shown with
    solve1 already set, it starts tilted. 160 x 300 around the origin (the
    painting hangs from the nail at 0, -60; it falls 190 down)."""
    scratch = [text('8 6 1 0', 0, 8, size=30, bold=True, align='center', fill=alpha('#5a4a3a', 0.75), hit=False)]
    nail = [circle(0, -60, 3, fill='#5a5a62', hit=False)]

    def painting():
        return [polyline([(0, 0), (-40, 24)], stroke='#5a4a3a', lw=1.2, hit=False),
                polyline([(0, 0), (40, 24)], stroke='#5a4a3a', lw=1.2, hit=False),
                rect(-66, 24, 132, 96, r=3, fill=lin(0, 24, 0, 120, '#d9a84a', '#8a5a18'), stroke='#4a2a08', lw=2),
                rect(-56, 34, 112, 76, fill=lin(0, 34, 0, 110, '#9fd0f5', '#5a9a5a')),
                poly([(-56, 110), (-20, 70), (10, 96), (40, 64), (56, 80), (56, 110)], fill='#3a7a3a', hit=False),
                circle(30, 50, 8, fill='#fff2a0', hit=False)]
    art = [still(scratch, 3, 3), still(nail, 1, 3), still(painting(), 1, 1, y=-60),
           still(painting(), 2, 2, y=-60, rotation=12),
           still(painting(), 3, 3, x=10, y=120, rotation=-4)]
    steps = '1: goto 2 if root.solve1, listen m1 tilt if not root.solve1; 2: set root.solve1, listen m1 fall'
    return prop('Symbol151_671', 3, [1, 2, 3], 'click', steps, art, children=[m1(132, 96, y=12, frames=[1, 2])],
                on_tilt='goto 2', on_fall='goto 3')


def signal_lever():
    """Symbol220_1271 (room 93): a signal lever with its signal board. 1 an
    empty socket; 2 the handle fitted (m1; root.solve1 is set); each click
    advances: 3 the lever pulled (root.solve2) and the board lights
    "5 0 5 2". Shown with solve1 already set, it starts at 2. 150 x 240
    around the origin (the board at y -120..-60)."""
    base = [shadow(0, 60, 110, 10), rect(-40, 30, 80, 30, r=6, fill=lin(0, 30, 0, 60, '#8a3a2a', '#4a1a10'),
                                         stroke='#2a0a04', lw=1.5),
            rect(-8, 10, 16, 26, fill='#3b3f46')]
    socket = [circle(0, 14, 9, fill='#1a1a1a', stroke='#555', lw=1.5)]
    board = [rect(-60, -124, 120, 56, r=8, fill='#1a1c20', stroke='#3b3f46', lw=2)] + [
        circle(-36 + i * 24, -96, 9, fill='#2a2e34', stroke='#555', lw=1, hit=False) for i in range(4)]
    board_lit = [rect(-60, -124, 120, 56, r=8, fill='#1a1c20', stroke='#3b3f46', lw=2)]
    for i, d in enumerate('5052'):
        board_lit += [glow(-36 + i * 24, -96, 16, '#7dff9a', 0.6),
                      circle(-36 + i * 24, -96, 10, fill='#3ddc5a', stroke='#0a4a1a', lw=1),
                      text(d, -36 + i * 24, -90, size=14, bold=True, align='center', fill='#06240e', hit=False)]
    lever = [thick_line(0, 0, 0, -60, 8, fill='#6c737e'), rect(-9, -74, 18, 22, r=5, fill='#c8483c', stroke='#5a0808',
                                                                lw=1)]
    art = [still(base + socket, 1, 3), still(board, 1, 2), still(board_lit, 3, 3),
           still(lever, 2, 2, y=14, rotation=-20), still(lever, 3, 3, y=14, rotation=35)]
    steps = '1: goto 2 if root.solve1; 2: set root.solve1, listen m1 pull; 3: set root.solve2, listen m1 pull'
    return prop('Symbol220_1271', 3, [1, 2, 3], 'click', steps, art, children=[m1(48, 60, x=-18, y=-36, frames=[2, 3])],
                on_pull='next')


def cups():
    """Symbol47_184 (rooms 13, 39, 69): three upturned cups a1-a3 on a
    line, 70 apart; a click lifts a cup (its frame 2) and uncovers what lies
    under it. 220 x 90 around the origin; windows: x -94..-46, -24..24,
    46..94, y -20..20."""
    kids = [place('P_Cup', 'a%d' % (i + 1), x=-70 + i * 70) for i in range(3)]
    return prop('Symbol47_184', 1, [1], 'click', '1: listen a1..a3 lift', [], children=kids,
                on_lift='clicked_to 2')


def cup_class():
    cup = [path('M -26 18 L -20 -24 Q 0 -30 20 -24 L 26 18 Q 0 26 -26 18 Z',
                fill=lin(-26, 0, 26, 0, '#f4f1e6', '#c8c4b0', '#8a867a'), stroke='#4a463a', lw=1.5),
           ellipse(0, -24, 20, 5, fill='#d8d4c4', stroke='#4a463a', lw=1, hit=False),
           path('M 22 -10 Q 40 -6 24 8', stroke='#6a665a', lw=3, hit=False),
           rect(-20, -6, 40, 6, fill=alpha('#2f6fa0', 0.7), hit=False)]
    sh = [shadow(0, 20, 60, 8)]
    return klass('P_Cup', frames=2, stops=[1, 2], art=[
        still(sh + cup, 1, 1),
        still(sh, 2, 2, a_=0.5), still(cup, 2, 2, x=14, y=-56, rotation=16)])


def litter():
    """Symbol76_229 (room 6): four paper scraps a1-a4 on the floor and the
    bin (child dustbin, Symbol188_231) at the right. A click hides a scrap
    and plays the bin on one step. 300 x 120 around the origin."""
    spots = [(-120, 20), (-70, 40), (-20, 10), (30, 36)]
    kids = [place('P_Scrap%d' % (i + 1), 'a%d' % (i + 1), x=x, y=y) for i, (x, y) in enumerate(spots)]
    kids.append(place('Symbol188_231', 'dustbin', x=110, y=-10))
    return prop('Symbol76_229', 1, [1], 'click', '1: listen a1..a4 tidy', [], children=kids,
                on_tidy='hide_clicked, play_child dustbin')


def scrap_classes():
    out = []
    rng = random.Random(76)
    for i in range(4):
        pts = []
        for k in range(9):
            t = math.radians(k * 40)
            r = rng.uniform(12, 18)
            pts.append((r * math.cos(t), r * 0.8 * math.sin(t)))
        shapes = [shadow(0, 12, 40, 6), poly(pts, fill=lin(-18, -14, 18, 14, '#ffffff', '#d8d4c4'), stroke='#8a867a',
                                                lw=1.2)]
        shapes += [polyline([(rng.uniform(-10, 0), rng.uniform(-8, 8)), (rng.uniform(0, 10), rng.uniform(-8, 8))],
                            stroke='#a8a498', lw=1, hit=False) for _ in range(3)]
        shapes.append(hit_circle(0, 0, 23))
        out.append(klass('P_Scrap%d' % (i + 1), stops=[1], art=[layer(shapes)]))
    return out


# ========================================================= sequence buttons

def button_class(name, shapes_up, shapes_down=None, label_at=(0, 7), size=18, ink=WHITE):
    """A numbered button: its number is the placement's text; frame 2 (when
    given) is its pressed look."""
    art = [still(shapes_up, 1, 1 if shapes_down else None)] if shapes_down else [layer(shapes_up)]
    frames = 1
    if shapes_down:
        art.append(still(shapes_down, 2, 2))
        frames = 2
    EXTRA[name] = klass(name, frames=frames, stops=[1, 2] if frames == 2 else [1], art=art,
                        text={'text': '', 'at': list(label_at), 'size': size, 'bold': True, 'align': 'center',
                              'fill': ink})
    return name


def numbered(cls, name, number, x, y, frames=None):
    return place(cls, name, x=x, y=y, frames=frames, text=str(number))


def lamp_buttons():
    """Symbol211_317 (room 4): four lamp buttons b1-b4, numbered 1-4, on a
    brass plate; the right order unlocks the door. A pressed lamp lights
    (frame 2) and stays lit; a press out of order puts them all out.
    230 x 80 around the origin."""
    out = [circle(0, 2, 22, fill=alpha('#000000', 0.3), hit=False),
           circle(0, 0, 22, fill=rad(-6, -8, 0, 0, 0, 22, '#b8b0a0', '#7a705c', '#4a4234'), stroke='#3a3020', lw=1.5)]
    lit = [glow(0, 0, 34, '#ffe070', 0.7), circle(0, 2, 22, fill=alpha('#000000', 0.3), hit=False),
           circle(0, 0, 22, fill=rad(-6, -8, 0, 0, 0, 22, '#fffbe0', '#ffd84a', '#e0a010'), stroke='#6a4a08', lw=1.5)]
    cls = button_class('P_LampButton', out, lit, size=18, ink='#2a2008')
    plate = [shadow(0, 40, 230, 10)] + metal_panel(-112, -34, 224, 68, '#b08a4a', r=12)
    kids = [numbered(cls, 'b%d' % (i + 1), i + 1, -78 + i * 52, 0) for i in range(4)]
    return prop('Symbol211_317', 1, [1], 'sequence', '', [still(plate, 1)], children=kids, buttons=4, length=4,
                success='unlock_door', mark='pressed', reset='buttons', wrong='cue')


def toy_piano():
    """Symbol245_351 (room 60): a toy piano with four big keys b1-b4 and a
    closed lid on top; the ten-note tune raises the lid (frame 2), where
    the glowing gem (child gem, Tween135copy_989) lies. 240 x 200 around
    the origin."""
    cls = button_class('P_PianoKey', [rect(-24, -40, 48, 80, r=5, fill=lin(0, -40, 0, 40, '#ffffff', '#e0ddd0'),
                                           stroke='#5a5a50', lw=1.5),
                                      rect(-24, 28, 48, 12, r=4, fill=alpha('#000000', 0.08), hit=False)],
                       label_at=(0, 30), size=18, ink='#3a2a6a')
    body = [shadow(0, 86, 240, 14)] + wood_panel(-116, -40, 232, 124, '#2a1a12', r=10) + [
        rect(-108, -28, 216, 92, r=6, fill='#1a0e08')]
    lid_closed = wood_panel(-118, -70, 236, 32, '#3a2418', r=8)
    lid_open = wood_panel(-118, -120, 236, 30, '#3a2418', r=8) + [
        rect(-116, -92, 232, 52, fill=lin(0, -92, 0, -40, '#4a0a24', '#8a1a4a'), hit=False)]
    kids = [numbered(cls, 'b%d' % (i + 1), i + 1, -81 + i * 54, 20) for i in range(4)]
    kids.append(place('Tween135copy_989', 'gem', y=-68, frames=2, scale=0.8))
    art = [still(body, 1, 2), still(lid_closed, 1, 1), still(lid_open, 2, 2)]
    return prop('Symbol245_351', 2, [1], 'sequence', '', art, children=kids, buttons=4, length=10,
                success='goto 2')


def wall_panel():
    """Symbol262_392 (room 25): a wall panel with four buttons b1-b4; the
    right order slides it aside (2-5), uncovering what is behind it.
    170 x 130 around the origin; window: x -76..76, y -56..56."""
    cls = button_class('P_PanelButton', [rect(-23, -23, 46, 46, r=8, fill=lin(0, -23, 0, 23, '#6ab0e0', '#2a6aa0'),
                                              stroke='#0a2a5a', lw=1.5)], size=18)
    panel = metal_panel(-80, -60, 160, 120, '#8c939e', r=8)
    recess = [rect(-78, -58, 156, 116, r=6, fill=alpha('#1a1008', 0.3), hit=False),
              rect(-78, -58, 156, 116, r=6, stroke=alpha('#000000', 0.45), lw=2, hit=False)]
    kids = [numbered(cls, 'b%d' % (i + 1), i + 1, -30 + (i % 2) * 60, -28 + (i // 2) * 56, frames=1) for i in range(4)]
    art = [still(recess, 2, 5), still(panel, 1, 1)]
    art += moves(panel, [(2, {}), (5, {'x': -150, 'scaleX': 0.15})])
    return prop('Symbol262_392', 5, [1, 5], 'sequence', '', art, children=kids, buttons=4, length=4,
                success='play 2')


def keypad9():
    """Symbol39copy_844 (room 88): a keypad of nine keys b1-b9 laid out
    1 2 3 / 4 5 6 / 7 8 9; a pressed key stays down; a wrong key resets the
    pad (frame 2 sends it straight back to frame 1); the right eight unlock
    the door. 190 x 190 around the origin."""
    up = [rect(-24, -24, 48, 48, r=8, fill=lin(0, -24, 0, 24, '#f4f4f0', '#c8c8c0'), stroke='#5a5a56', lw=1.5),
          rect(-20, 14, 40, 6, r=3, fill=alpha('#000000', 0.1), hit=False)]
    down = [rect(-24, -22, 48, 46, r=8, fill=lin(0, -22, 0, 24, '#9fe0a8', '#4ab05a'), stroke='#1a5a2a', lw=1.5),
            glow(0, 0, 34, '#7dff9a', 0.35)]
    cls = button_class('P_KeypadKey', up, down, size=20, ink='#2a2a2a')
    pad_ = [shadow(0, 92, 190, 12)] + metal_panel(-92, -92, 184, 184, '#3b3f46', r=14)
    kids = [numbered(cls, 'b%d' % (i + 1), i + 1, -58 + (i % 3) * 58, -58 + (i // 3) * 58, frames=1) for i in range(9)]
    return prop('Symbol39copy_844', 2, [1], 'sequence', '2: goto 1', [still(pad_, 1, 2)], children=kids, buttons=9,
                length=8, success='unlock_door', mark='pressed', reset='replay')


def star_panel():
    """Symbol9copy_292 (room 46): a night-sky panel with eight numbered star
    buttons b1-b8; a pressed star stays lit, a wrong one puts them all out;
    the right eight slide the panel down (2-9) and frame 10 shows what was
    behind it. 230 x 170 around the origin; window: x -106..106,
    y -76..76."""
    dim = [poly(star_pts(0, 0, 22, 10), fill='#6a7a9a', stroke='#2a3a5a', lw=1.2), hit_circle(0, 0, 24)]
    lit = [glow(0, 0, 34, '#fff2a0', 0.6), poly(star_pts(0, 0, 23, 10), fill='#fff2a0', stroke='#b08a10', lw=1.2),
           hit_circle(0, 0, 24)]
    cls = button_class('P_StarButton', dim, lit, label_at=(0, 5), size=13, ink='#1a2a4a')
    sky = [shadow(0, 84, 230, 12),
           rect(-110, -80, 220, 160, r=10, fill=lin(0, -80, 0, 80, '#0a1230', '#2a3a7a'), stroke='#c9ced6', lw=3)]
    rng = random.Random(292)
    sky += [circle(rng.uniform(-100, 100), rng.uniform(-70, 70), rng.uniform(0.6, 1.4), fill='#c8d8ff', hit=False)
            for _ in range(30)]
    recess = [rect(-108, -78, 216, 156, r=8, fill=alpha('#1a1008', 0.3), hit=False),
              rect(-108, -78, 216, 156, r=8, stroke=alpha('#000000', 0.45), lw=2, hit=False)]
    xy = [(-80, -40), (-30, -50), (24, -36), (76, -48), (-70, 30), (-20, 44), (34, 26), (82, 40)]
    kids = [numbered(cls, 'b%d' % (i + 1), i + 1, x, y, frames=1) for i, (x, y) in enumerate(xy)]
    painted = []
    for x, y in xy:
        painted.append(poly(star_pts(x, y, 23, 10), fill='#fff2a0', stroke='#b08a10', lw=1.2))
    art = [still(recess, 2, 10), still(sky, 1, 1)]
    # The panel folds down into its bottom edge (y 80 stays put).
    art += moves(sky + painted, [(2, {}), (9, {'y': 72, 'scaleY': 0.1})])
    return prop('Symbol9copy_292', 10, [1, 10], 'sequence', '', art, children=kids, buttons=8, length=8,
                count_to=8, success='play 2', mark='pressed', reset='buttons')


# ==================================================================== hosts

def open_view(col, title, lid_col):
    """The open view of a host on its frame 2: the box opened out over the
    room, with room for its puzzle (placed with holds). x -220..220,
    y -480..20 around the host's origin."""
    x0, y0, w, h = -220, -480, 440, 500
    return [rect(x0 - 4, y0 + 4, w + 8, h, r=22, fill=alpha('#000000', 0.35), hit=False),
            rect(x0, y0, w, h, r=22, fill=lin(0, y0, 0, y0 + h, shade(lid_col, 0.15), lid_col), stroke=shade(lid_col,
                                                                                                            -0.55),
                 lw=3),
            rect(x0 + 16, y0 + 46, w - 32, h - 62, r=14, fill=lin(0, y0 + 46, 0, y0 + h, shade(col, 0.1),
                                                                   shade(col, -0.2)), stroke=shade(col, -0.5), lw=2),
            rect(x0 + 16, y0 + 46, w - 32, h - 62, r=14, stroke=alpha(WHITE, 0.15), lw=6, hit=False),
            text(title, 0, y0 + 32, size=20, bold=True, align='center', fill='#fff4d8', outline=shade(lid_col, -0.6),
                 ow=2, hit=False)]


def host(gate, closed, view, solved='unlock_door', extra_steps='', frames=2, stops=(1, 2), children=None,
         m1_pad=(80, 50, 0, 0), **params):
    steps = '1: %s if %s, listen m1 open if not %s' % (solved, gate, gate) if solved else \
        '1: listen m1 open if not %s' % gate
    if extra_steps:
        steps += '; ' + extra_steps
    kids = list(children or [])
    if m1_pad:
        w, h, x, y = m1_pad
        kids.append(m1(w, h, x=x, y=y, frames=1))
    art = [still(closed, 1, 1), still(view, 2, 2)]
    return art, steps, kids


def games_box():
    """Symbol1copy126_1179 (rooms 8, 49, 96): a games box with a brass clasp
    (m1). Frame 1, closed: 170 x 110 around the origin; frame 2, open view:
    x -220..220, y -480..20 (its puzzle placed there with holds). Gate
    root.solve1: shown with it set, it unlocks the door."""
    closed = [shadow(0, 50, 180, 12)] + wood_panel(-80, -40, 160, 86, '#7a3a1e', r=8) + [
        rect(-84, -46, 168, 22, r=8, fill=lin(0, -46, 0, -24, '#a85a2e', '#7a3a1e'), stroke='#3a1808', lw=1.5),
        rect(-12, -30, 24, 20, r=4, fill=GOLD, stroke=GOLD_D, lw=1.2)] + [
        shape_icon(k, -50 + i * 50, 14, 9, c) for i, (k, c) in enumerate([('heart', '#e23b3b'), ('star', '#f5d029'),
                                                                          ('circle', '#2f6fe0')])]
    # The whole box takes the tap, not only its clasp.
    art, steps, kids = host('root.solve1', closed, open_view('#2f6a3a', 'GAMES', '#7a3a1e'),
                            m1_pad=(168, 92, 0, 0))
    return prop('Symbol1copy126_1179', 2, [1, 2], 'host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def round_box():
    """Symbol396_861 (rooms 24, 56, 63): a round wooden box with a lid (m1).
    Frame 1, closed: 150 x 120 around the origin; frame 2, open view: x
    -220..220, y -480..20. Gate root.solve1: shown with it set, it unlocks
    the door."""
    closed = [shadow(0, 46, 160, 12),
              path('M -70 -10 L -70 30 Q 0 60 70 30 L 70 -10 Z', fill=lin(-70, 0, 70, 0, '#c98a52', '#8a5226'),
                   stroke='#4a2408', lw=1.5),
              ellipse(0, -14, 74, 22, fill=lin(0, -36, 0, 8, '#e0a86a', '#a86a32'), stroke='#4a2408', lw=1.5),
              ellipse(0, -18, 16, 6, fill=GOLD, stroke=GOLD_D, lw=1)]
    art, steps, kids = host('root.solve1', closed, open_view('#3a2a5a', 'WOODEN BOX', '#8a5226'),
                            m1_pad=(120, 50, 0, -14))
    return prop('Symbol396_861', 2, [1, 2], 'host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def card_table():
    """Symbol427_1013 (rooms 45, 61): a card table with a folding lid (m1).
    Frame 1, closed: 180 x 120 around the origin; frame 2, open view: x
    -220..220, y -480..20. Gate root.solve1: shown with it set, it unlocks
    the door."""
    closed = [shadow(0, 56, 190, 12), rect(-70, 10, 10, 46, fill='#4a2a12'), rect(60, 10, 10, 46, fill='#4a2a12'),
              rect(-86, -40, 172, 52, r=6, fill=lin(0, -40, 0, 12, '#2f7a4a', '#1a4a2a'), stroke='#0a2a14', lw=2),
              rect(-86, -2, 172, 14, r=4, fill='#6a3a1e', stroke='#3a1808', lw=1.2)]
    for i, suit in enumerate(['\u2660', '\u2665', '\u2666', '\u2663']):
        closed.append(text(suit, -54 + i * 36, -12, size=18, bold=True, align='center',
                           fill='#f4f1e6' if i in (0, 3) else '#ff8a7a', hit=False))
    art, steps, kids = host('root.solve1', closed, open_view('#1a5a32', 'CARD TABLE', '#6a3a1e'),
                            m1_pad=(150, 50, 0, -16))
    return prop('Symbol427_1013', 2, [1, 2], 'host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def tile_cabinet():
    """Symbol436_1196 (room 81): a small cabinet with a tiled picture on its
    door (m1). It also keeps the tile picture's arrangements (numArr15 from
    the level data, numArr14 for the tile game). Frame 1, closed: 150 x 130
    around the origin; frame 2, open view: x -220..220, y -480..20."""
    closed = [shadow(0, 60, 160, 12)] + wood_panel(-70, -56, 140, 112, '#5a3a5a', r=6)
    for i in range(9):
        x, y = -42 + (i % 3) * 28, -42 + (i // 3) * 28
        closed.append(rect(x, y, 26, 26, r=2, fill=['#e8c25a', '#7ab0e0', '#e07a7a'][i % 3], stroke='#3a2a3a', lw=1,
                           hit=False))
    closed += knob(50, 0, 6)
    art, steps, kids = host('root.solve1', closed, open_view('#2a3a5a', 'TILE PICTURE', '#5a3a5a'),
                            m1_pad=(110, 100, 0, 0))
    return prop('Symbol436_1196', 2, [1, 2], 'tile_host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def strongbox():
    """Symbol6copy16_756 (rooms 66, 48): a steel strongbox with a handle
    (m1). Gate root.solve2: shown with it set (as on the puppet theatre's
    last frame), it unlocks the door at once. Frame 1: 130 x 100 around the
    origin; frame 2, open view: the opened door, x -150..150, y -240..60,
    for its lock."""
    closed = [shadow(0, 46, 130, 10)] + metal_panel(-60, -44, 120, 88, '#5a6270', r=8) + [
        rect(-50, -34, 100, 68, r=5, stroke='#2f343c', lw=2, hit=False),
        circle(0, 0, 16, fill=lin(-16, -16, 16, 16, '#c9ced6', '#6c737e'), stroke='#2f343c', lw=1.5),
        thick_line(-12, 0, 12, 0, 5, fill='#3b3f46')]
    view = [rect(-154, -236, 308, 300, r=18, fill=alpha('#000000', 0.35), hit=False)] + metal_panel(
        -150, -240, 300, 296, '#5a6270', r=18) + [
        rect(-136, -200, 272, 240, r=12, fill=lin(0, -200, 0, 40, '#2a2e34', '#1a1c20')),
        text('STRONGBOX', 0, -212, size=18, bold=True, align='center', fill='#e8ecf0', hit=False)]
    art, steps, kids = host('root.solve2', closed, view, m1_pad=(120, 88, 0, 0))  # the whole box takes the tap
    return prop('Symbol6copy16_756', 2, [1, 2], 'host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def hex_cabinet():
    """Symbol379_788 (room 19): a hexagonal cabinet with a knob (m1). Gate
    root.solve1, which only its hex tiles' win sets: the slide viewer in the
    same room sets Data.seen_c19 as soon as its clue is seen, so a gate on
    that flag would open the door with the tiles unsolved. Frame 1, closed:
    150 x 140 around the origin; frame 2, open view: x -220..220,
    y -480..20, for the hex tiles."""
    hexpts = [(62 * math.cos(math.radians(a)), 56 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    closed = [shadow(0, 60, 150, 12), poly(hexpts, fill=lin(-62, -56, 62, 56, '#d0a060', '#8a5a2a'), stroke='#4a2a08',
                                           lw=2),
              poly([(x * 0.75, y * 0.75) for x, y in hexpts], stroke=alpha('#4a2a08', 0.6), lw=2, hit=False)] + knob(
        30, 0, 7)
    art, steps, kids = host('root.solve1', closed, open_view('#3a4a2a', 'HEX CABINET', '#8a5a2a'),
                            m1_pad=(100, 90, 0, 0))
    return prop('Symbol379_788', 2, [1, 2], 'host', steps, art, children=kids, on_open='goto 2',
                panel='2')


def dial_safe():
    """Symbol429_1072 (room 90): a wall safe whose panel is dark on frame 1
    and lit on frame 2. Its nine-dial lock is its m1, given by the level
    with holds (m1=Symbol10copy9_1073@1-2): the first dial click lights the
    panel; once root.solve1 is set, frame 1 sends the lock to its frame 2.
    320 x 170 around the origin."""
    frame = [shadow(0, 84, 320, 12)] + metal_panel(-156, -80, 312, 160, '#4a4e56', r=12)
    dark = [rect(-144, -68, 288, 136, r=8, fill='#121418')]
    lit = [rect(-144, -68, 288, 136, r=8, fill=lin(0, -68, 0, 68, '#3a4a5a', '#26303a')),
           glow(0, 0, 150, '#9fd0ff', 0.2)]
    art = [still(frame + dark, 1, 1), still(frame + lit, 2, 2)]
    steps = '1: child_to m1 2 if root.solve1, listen m1 open if not root.solve1'
    return prop('Symbol429_1072', 2, [1, 2], 'host', steps, art, on_open='goto 2', expects='m1', panel='2')


def toy_box():
    """Symbol118_1360 (room 83): a toy box with a lid (m1). Frame 2 is its
    open view (x -220..220, y -480..20) with the sliding-block tray (holds);
    when the tray plays it on from 3, the closed box's lid springs open
    (3-22) and frame 22 shows the inside (window x -60..60, y -30..34), where
    the level's key p55 is held. Once root.solve1 is set, m1 no longer
    reacts. Frame 1: 150 x 120 around the origin."""
    body = [shadow(0, 50, 160, 12)] + wood_panel(-70, -30, 140, 78, '#c8483c', r=6) + [
        poly(star_pts(0, 10, 18, 8), fill='#f5d029', stroke='#8a6a10', lw=1, hit=False)]
    lid = wood_panel(-74, 0, 148, 26, '#3a7ab0', r=6)
    inside = dark_hollow(-64, -28, 128, 70)
    spring = [path('M 0 0 L 8 -6 L -8 -12 L 8 -18 L -8 -24 L 8 -30 L 0 -36', stroke='#8c939e', lw=2.5, hit=False),
              circle(0, -42, 8, fill='#f5d029', stroke='#8a6a10', lw=1)]
    art = [still(body, 1, 1), still(lid, 1, 1, y=-54),
           still(open_view('#c8a870', 'TOY BOX', '#c8483c'), 2, 2),
           still(body, 3, 22), still(inside, 12, 22)]
    art += moves(lid, [(3, {'y': -54}), (11, {'y': -54, 'scaleY': -0.9})])
    art.append(still(lid, 12, 22, y=-54, scaleY=-0.9))
    art += moves(spring, [(8, {'y': -20, 'scaleY': 0.1}), (14, {'y': -20, 'scaleY': 1.3}), (22, {'y': -20,
                                                                                                 'scaleY': 1})])
    steps = '1: listen m1 open if not root.solve1'
    return prop('Symbol118_1360', 22, [1, 2, 22], 'host', steps, art, children=[m1(140, 44, y=-44, frames=1)],
                on_open='goto 2', panel='2')


def classes():
    EXTRA.clear()
    out = [
        clockwork_mouse(), toybox(),
        drawer_prop('Symbol158_712', '#8a5a34', knob, 12, '2: lock_on; 11: lock_off'),
        drawer_prop('Symbol5copy9_716', '#6a3a22', lambda x, y: bar_handle(x, y, 44, col=GOLD), 12,
                    '2: lock_on; 11: lock_off; 12: set root.solve1', width=170),
        wardrobe(), flip_calendar(), toy_robot(), low_cupboard(), light_switch(), nest_bird(), record_cupboard(),
        lidded_box(), chest_of_drawers(), rolled_cloth(), cushion(), uv_lamp(), red_button(), glowing_gem(),
        floor_lever(), book_stack(), jack_in_the_box(), chained_cabinet(), cuckoo_clock(), video_recorder(),
        fortune_teller(), falling_painting(), signal_lever(), cups(), litter(),
        lamp_buttons(), toy_piano(), wall_panel(), keypad9(), star_panel(),
        games_box(), round_box(), card_table(), tile_cabinet(), strongbox(), hex_cabinet(), dial_safe(), toy_box(),
    ]
    out += [cup_class()] + scrap_classes()
    out += [EXTRA[k] for k in sorted(EXTRA)]
    return out
