"""The four door classes (content/library/doors.json).

A door's origin is the top-left corner of its leaf, 150 x 260. The room's
backdrop paints the leaf in the room's own door colour and the surround in
its trim colour; the door classes draw over that patch with translucent
shading (panels, glass, hardware), so one door class fits every palette.
The open frame covers the patch with the bright doorway and the leaf
swung away into the light, a dark silhouette against it.
"""

from lkart import *

W, H = 150, 260
LAMP = (75, -86)


def lamp(lit):
    x, y = LAMP
    out = [rect(x - 14, y - 13, 28, 26, r=7, fill=lin(0, y - 13, 0, y + 13, '#5a5d6a', '#30323b'), stroke='#1f2027',
                lw=1.5)]
    if lit:
        out += [circle(x, y, 30, fill=rad(x, y, 0, x, y, 30, alpha('#5dff8a', 0.55), alpha('#5dff8a', 0)), hit=False),
                circle(x, y, 8.5, fill=rad(x - 2, y - 2, 0, x, y, 9, '#eaffef', '#4be37a', '#22a84b')),
                ellipse(x - 2.5, y - 3, 3, 2, fill=alpha('#ffffff', 0.9), hit=False)]
    else:
        out += [circle(x, y, 8.5, fill=rad(x - 2, y - 2, 0, x, y, 9, '#b65a5a', '#7a2a2a', '#4a1a1a')),
                ellipse(x - 2.5, y - 3, 3, 2, fill=alpha('#ffffff', 0.35), hit=False)]
    return out


def leaf_base():
    """The translucent leaf over the backdrop's colour patch: soft light from
    the upper left, darker at the bottom; it is also what takes presses."""
    return [
        rect(0, 0, W, H, fill=lin(0, 0, W, H, alpha('#ffffff', 0.14), alpha('#ffffff', 0.0), alpha('#000000', 0.16))),
        rect(1, 1, W - 2, H - 2, stroke=alpha('#000000', 0.35), lw=2, hit=False),
        rect(4, 4, W - 8, H - 8, stroke=alpha('#ffffff', 0.12), lw=1.5, hit=False),
    ]


def panel(x, y, w, h):
    """A recessed panel: shadowed at the top left, lit at the bottom right."""
    return [
        rect(x, y, w, h, r=3, fill=alpha('#000000', 0.10), hit=False),
        polyline([(x, y + h), (x, y), (x + w, y)], stroke=alpha('#000000', 0.32), lw=2.5, hit=False),
        polyline([(x + w, y), (x + w, y + h), (x, y + h)], stroke=alpha('#ffffff', 0.28), lw=2, hit=False),
        rect(x + 6, y + 6, w - 12, h - 12, r=2, fill=alpha('#ffffff', 0.05), stroke=alpha('#000000', 0.15), lw=1.2,
             hit=False),
    ]


def hinges():
    return [rect(-1, y, 6, 20, r=1.5, fill=lin(0, y, 0, y + 20, '#d9b870', '#8a6a2e'), stroke='#5a431a', lw=1,
                 hit=False) for y in (30, 210)]


def knob(x, y):
    return [
        circle(x, y + 2, 11, fill=alpha('#000000', 0.25), hit=False),
        circle(x, y, 11, fill=lin(x - 11, y - 11, x + 11, y + 11, '#f1d48a', '#a7791f'), stroke='#6b4c12', lw=1.2),
        circle(x, y, 7, fill=rad(x - 2, y - 3, 0, x, y, 8, '#fff3c4', '#d6a73c', '#94691a')),
        ellipse(x - 2.5, y - 3, 2.5, 1.8, fill=alpha('#ffffff', 0.8), hit=False),
        rect(x - 4, y + 16, 8, 16, r=4, fill=lin(x, y + 16, x, y + 32, '#e8c778', '#a7791f'), stroke='#6b4c12', lw=1),
        circle(x, y + 22, 2, fill='#2a1d0a', hit=False), poly([(x - 1.2, y + 22), (x + 1.2, y + 22), (x + 1.8, y + 28),
                                                               (x - 1.8, y + 28)], fill='#2a1d0a', hit=False),
    ]


def bolt(open_):
    """The sliding latch at the top of the leaf's free edge: shot into the
    frame when locked, drawn back when the door is unlocked."""
    y = 52
    out = [rect(112, y - 7, 30, 14, r=3, fill=lin(0, y - 7, 0, y + 7, '#d7dbe2', '#8c939e'), stroke='#4b5059', lw=1)]
    if open_:
        out += [rect(104, y - 3.5, 26, 7, r=3, fill=lin(0, y - 4, 0, y + 4, '#f0f2f5', '#a0a7b2'), stroke='#4b5059',
                     lw=1),
                circle(106, y - 8, 3.5, fill='#9aa1ad', stroke='#4b5059', lw=1)]
    else:
        out += [rect(126, y - 3.5, 34, 7, r=3, fill=lin(0, y - 4, 0, y + 4, '#f0f2f5', '#a0a7b2'), stroke='#4b5059',
                     lw=1),
                circle(130, y - 8, 3.5, fill='#9aa1ad', stroke='#4b5059', lw=1)]
    return out


def doorway_light():
    """The open doorway: warm light, a bright floor beyond, light on our floor."""
    return [
        poly([(0, H), (W, H), (W + 52, H + 78), (-52, H + 78)],
             fill=lin(0, H, 0, H + 78, alpha('#fff1c2', 0.55), alpha('#fff1c2', 0)), hit=False),
        rect(-6, -6, W + 12, H + 6, fill=rad(W / 2, H / 2, 0, W / 2, H / 2, 150, alpha('#fff4c8', 0.45),
                                            alpha('#fff4c8', 0)), hit=False),
        rect(0, 0, W, H, fill=rad(W / 2, H * 0.42, 6, W / 2, H * 0.45, 190, '#ffffff', '#fff3c8', '#ffd978')),
        poly([(0, H), (W, H), (W, H - 56), (0, H - 40)], fill=lin(0, H - 56, 0, H, '#fbe7b4', '#f0cd84'), hit=False),
        [poly([(W / 2 + dx * 0.3, 0), (W / 2 + dx, 0), (W / 2 + dx * 1.1, H), (W / 2 + dx * 0.4, H)],
              fill=alpha('#ffffff', 0.25), hit=False) for dx in (-40, 25)],
    ]


def swung_leaf(depth=30):
    """The leaf turned away into the light: a backlit sliver at the hinge."""
    return [
        poly([(0, 0), (depth, 16), (depth, H - 16), (0, H)],
             fill=lin(0, 0, depth, 0, alpha('#2a1c12', 0.85), alpha('#4a3424', 0.7))),
        polyline([(depth, 16), (depth, H - 16)], stroke=alpha('#ffffff', 0.35), lw=1.5, hit=False),
    ]


def classic_face(with_knob=True):
    out = leaf_base() + hinges()
    for (x, y, w, h) in ((18, 18, 50, 52), (82, 18, 50, 52), (18, 86, 50, 76), (82, 86, 50, 76), (18, 178, 50, 66),
                         (82, 178, 50, 66)):
        out += panel(x, y, w, h)
    if with_knob:
        out += knob(128, 132)
    return out


def modern_face():
    out = leaf_base() + hinges()
    gx, gy, gw, gh = 22, 20, 34, 206
    out += [
        rect(gx - 3, gy - 3, gw + 6, gh + 6, r=8, fill=alpha('#000000', 0.3), hit=False),
        rect(gx, gy, gw, gh, r=6, fill=lin(gx, gy, gx + gw, gy + gh, alpha('#e8f4ff', 0.92), alpha('#9cc3e6', 0.92))),
        poly([(gx + 4, gy + 40), (gx + 22, gy + 10), (gx + 30, gy + 10), (gx + 12, gy + 40)], fill=alpha('#ffffff', 0.55),
             hit=False),
        poly([(gx + 4, gy + 70), (gx + 30, gy + 26), (gx + 30, gy + 36), (gx + 4, gy + 80)], fill=alpha('#ffffff', 0.3),
             hit=False),
        rect(gx, gy, gw, gh, r=6, stroke=alpha('#000000', 0.4), lw=1.5, hit=False),
    ]
    for y in (70, 130, 190):
        out += [polyline([(72, y), (136, y)], stroke=alpha('#000000', 0.28), lw=3, hit=False),
                polyline([(72, y + 2.5), (136, y + 2.5)], stroke=alpha('#ffffff', 0.22), lw=1.2, hit=False)]
    hx, hy = 128, 140
    out += [
        rect(hx - 6, hy - 24, 12, 48, r=6, fill=lin(hx - 6, 0, hx + 6, 0, '#eef0f3', '#9aa1ad'), stroke='#4b5059', lw=1),
        rect(hx - 28, hy - 5, 30, 10, r=5, fill=lin(0, hy - 5, 0, hy + 5, '#ffffff', '#a9b0bb'), stroke='#4b5059', lw=1),
        circle(hx, hy + 14, 2.5, fill='#2d3138', hit=False),
    ]
    return out


def vault_face():
    """The puzzle door: iron-banded, with a round plate in its middle where a
    puzzle can sit."""
    out = leaf_base() + hinges()
    for y in (14, 232):
        out += [rect(6, y, W - 12, 14, r=3, fill=lin(0, y, 0, y + 14, '#8a8f99', '#4b4f57'), stroke='#2b2e33', lw=1),
                [circle(x, y + 7, 2.2, fill='#d5d9df', hit=False) for x in (16, 46, 75, 104, 134)]]
    cx, cy, r = 75, 128, 62
    out += [
        circle(cx, cy, r + 6, fill=alpha('#000000', 0.18), hit=False),
        circle(cx, cy, r, fill=lin(cx - r, cy - r, cx + r, cy + r, alpha('#ffffff', 0.18), alpha('#000000', 0.22)),
               stroke=alpha('#000000', 0.4), lw=3),
        circle(cx, cy, r - 8, stroke=alpha('#ffffff', 0.25), lw=1.5, hit=False),
        [circle(cx + (r - 4) * c, cy + (r - 4) * s, 2.4, fill='#d5d9df', hit=False)
         for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707),
                      (-0.707, -0.707))],
    ]
    out += [rect(124, 196, 14, 26, r=4, fill=lin(0, 196, 0, 222, '#eef0f3', '#8c939e'), stroke='#4b5059', lw=1)]
    return out


def door_class(name, face_closed, face_unlocked, children=None, kind='plain'):
    art = [
        layer(face_closed + bolt(False) + lamp(False), frames=1),
        layer(face_unlocked + bolt(True) + lamp(True), frames=2),
        layer(doorway_light() + swung_leaf() + lamp(True), frames=3),
    ]
    # params.door: how the game works the door (plain: it opens as soon as
    # it is unlocked; handle: the player turns its handle m1 first).
    return klass(name, frames=3, stops=[1, 2], art=art, children=children, params={'door': kind})


def handle_class():
    """The door handle of Symbol162copy_750 as its own clickable clip."""
    return klass('G_DoorHandle', stops=[1], art=[layer([
        circle(0, 0, 25, fill=alpha('#000000', 0.004)),    # the finger's target, 50 across
        circle(2, 3, 12, fill=alpha('#000000', 0.25), hit=False),
        circle(0, 0, 12, fill=lin(-12, -12, 12, 12, '#f1d48a', '#a7791f'), stroke='#6b4c12', lw=1.2),
        rect(-36, -6, 38, 12, r=6, fill=lin(0, -6, 0, 6, '#fbe6a6', '#b88a2c'), stroke='#6b4c12', lw=1.2),
        circle(0, 0, 5, fill=rad(-1, -2, 0, 0, 0, 6, '#fff3c4', '#c9952c')),
        ellipse(-18, -3, 10, 1.5, fill=alpha('#ffffff', 0.6), hit=False),
    ])])


def puzzle_door():
    """Symbol25_79: stops at 1 and 31; played from 1 it opens in frames 2-31
    and ends the level on 31. From frame 3 on it looks open, because the
    level's end later stops it at frame 3."""
    face = vault_face()
    art = [
        layer(face + bolt(False) + lamp(False), frames=1),
        layer(face + bolt(True), frames=2),
        layer(doorway_light(), frames=[3, 31]),
        # The leaf keeps turning away as the light grows.
        layer([poly([(0, 0), (W, 24), (W, H - 24), (0, H)],
                    fill=lin(0, 0, W, 0, alpha('#2a1c12', 0.85), alpha('#4a3424', 0.72))),
               polyline([(W, 24), (W, H - 24)], stroke=alpha('#ffffff', 0.35), lw=4, hit=False)],
              frames=[3, 31], frm={'scaleX': 0.42}, to={'scaleX': 0.16}),
        layer([circle(W / 2, H / 2, 170, fill=rad(W / 2, H / 2, 0, W / 2, H / 2, 170, alpha('#fff6cc', 0.5),
                                                   alpha('#fff6cc', 0)), hit=False)],
              frames=[3, 31], frm={'alpha': 0.2}, to={'alpha': 1}),
        layer(lamp(True), frames=[2, 31]),
    ]
    # The puzzle door carries its disc puzzle on its closed frame; solving it
    # plays the door open (room 28, the only room with this door).
    return klass('Symbol25_79', frames=31, labels={'end': 31}, stops=[1, 31], art=art,
                 children=[place('Tween115_698', 'tokens', x=30, y=130, frames=1)], params={'door': 'animated'})


def classes():
    return [
        door_class('Symbol162_730', classic_face(), classic_face()),
        door_class('Symbol185_522', modern_face(), modern_face()),
        door_class('Symbol162copy_750', classic_face(with_knob=False), classic_face(),
                   children=[place('G_DoorHandle', 'm1', x=128, y=132, frames=1)], kind='handle'),
        handle_class(),
        puzzle_door(),
    ]
