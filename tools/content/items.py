"""Inventory items (content/library/items.json): the pictures of the 54 items
(art_defs item_1 .. item_59; ids 24 to 28 name no item), the drag proxy
tweenMc with the pictures on the frames of their ids, the clickable objects
G_Item_N, and the 54 pickup classes that hold one object each as `ob`.

Every picture fits a box of about 60 x 60 units centred on the origin, in
flat colours with a dark ink line and a soft cream outline, so that it reads
on the dark inventory slot as well as on any room's wall or floor.
"""

import math

from lkart import *

INK = '#2b1d14'
HALO = '#fff4dc'
HOLE = '#2a1d16'
LW = 1.6

# Metals: light, mid, dark.
GOLD = ('#ffe07a', '#e6a92a', '#9a6a12')
BRASS = ('#f4d98a', '#c9a03e', '#7d5f1c')
SILVER = ('#f4f7fa', '#b8c2cd', '#6f7b88')
BRONZE = ('#f2b98a', '#c47a3a', '#7c4517')
COPPER = ('#f7ae88', '#d0683e', '#86391a')
STEEL = ('#d5dde5', '#8e9aa6', '#4f5a66')
IRON = ('#8c949d', '#555d66', '#2c3238')

# Item id -> pickup class, as the game's table lists them.
PICKUPS = {
    1: 'Symbol18_94', 2: 'Symbol42_86', 3: 'Symbol69_206', 4: 'Symbol85_226', 5: 'Symbol104_240',
    6: 'Symbol108_245', 7: 'Symbol141_265', 8: 'Symbol189_277', 9: 'Symbol200_260', 10: 'Symbol419_256',
    11: 'Symbol203_289', 12: 'Symbol214copy_309', 13: 'Symbol229_336', 14: 'Symbol247_357', 15: 'Symbol252_369',
    16: 'Symbol256_373', 17: 'Symbol258_385', 18: 'Symbol270_400', 19: 'Symbol273_414', 20: 'Symbol276_410',
    21: 'Symbol285_443', 22: 'Symbol288_463', 23: 'Symbol289_467', 29: 'Symbol359_722', 30: 'Symbol240_500',
    31: 'Symbol84_523', 32: 'Symbol92_529', 33: 'Symbol7_536', 34: 'Symbol291_548', 35: 'Symbol294_558',
    36: 'Symbol300_572', 37: 'Symbol303_576', 38: 'Symbol308_581', 39: 'Symbol312_603', 40: 'Symbol314_595',
    41: 'Symbol318_613', 42: 'Symbol319copy_612', 43: 'Symbol320_609', 44: 'Symbol327_625', 45: 'Symbol330_644',
    46: 'Symbol334_654', 47: 'Symbol339_663', 48: 'Symbol346_687', 49: 'Symbol352_710', 50: 'Symbol357_714',
    51: 'Symbol409_981', 52: 'Symbol411_979', 53: 'Symbol414_995', 54: 'Symbol418_1029', 55: 'Symbol431_1099',
    56: 'Symbol444_1265', 57: 'Symbol459_1347', 58: 'Symbol459copy_1349', 59: 'Symbol459copy2_1350',
}
ITEM_IDS = sorted(PICKUPS)
LAST_ID = 59


# ------------------------------------------------------------- transforms

def _rrect_pts(x, y, w, h, r):
    if not r:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                       (x + r, y + r, 180)):
        pts += arc_pts(cx, cy, r, a0, a0 + 90, steps=4)
    return pts


def _xf_pt(p, rot, dx, dy, s):
    t = math.radians(rot)
    c, si = math.cos(t), math.sin(t)
    x, y = p[0] * s, p[1] * s
    return (x * c - y * si + dx, x * si + y * c + dy)


def _xf_paint(p, rot, dx, dy, s):
    if not isinstance(p, dict):
        return p
    q = dict(p)
    if 'linear' in p:
        x0, y0, x1, y1 = p['linear']
        a, b = _xf_pt((x0, y0), rot, dx, dy, s), _xf_pt((x1, y1), rot, dx, dy, s)
        q['linear'] = ns([a[0], a[1], b[0], b[1]])
    if 'radial' in p:
        cx0, cy0, r0, cx1, cy1, r1 = p['radial']
        a, b = _xf_pt((cx0, cy0), rot, dx, dy, s), _xf_pt((cx1, cy1), rot, dx, dy, s)
        q['radial'] = ns([a[0], a[1], r0 * s, b[0], b[1], r1 * s])
    return q


def xf(shapes, rot=0, dx=0, dy=0, s=1):
    """The shapes turned by `rot` degrees about the origin, scaled by s, then moved."""
    out = []
    for sh in _flat(shapes):
        d = dict(sh)
        for k in ('fill', 'stroke'):
            if k in d:
                d[k] = _xf_paint(d[k], rot, dx, dy, s)
        if 'lw' in d:
            d['lw'] = n(d['lw'] * s)
        if 'rect' in d:
            x, y, w, h = d.pop('rect')
            r = d.pop('r', 0)
            pts = _rrect_pts(x, y, w, h, r)
            d = {'poly': _flat_pts([_xf_pt(p, rot, dx, dy, s) for p in pts]), **d}
        elif 'circle' in d:
            cx, cy, r = d['circle']
            p = _xf_pt((cx, cy), rot, dx, dy, s)
            d['circle'] = ns([p[0], p[1], r * s])
        elif 'ellipse' in d:
            cx, cy, rx, ry = d['ellipse']
            if rot % 180 == 0 or rx == ry:
                p = _xf_pt((cx, cy), rot, dx, dy, s)
                d['ellipse'] = ns([p[0], p[1], rx * s, ry * s])
            else:
                pts = arc_pts(cx, cy, rx, 0, 360, steps=28, ry=ry)[:-1]
                d.pop('ellipse')
                d = {'poly': _flat_pts([_xf_pt(q, rot, dx, dy, s) for q in pts]), **d}
        elif 'poly' in d or 'polyline' in d:
            k = 'poly' if 'poly' in d else 'polyline'
            v = d[k]
            pts = [(v[i], v[i + 1]) for i in range(0, len(v), 2)]
            d[k] = _flat_pts([_xf_pt(q, rot, dx, dy, s) for q in pts])
        elif 'path' in d:
            d['path'] = _xf_path(d['path'], rot, dx, dy, s)
        elif 'text' in d:
            p = _xf_pt(d['at'], rot, dx, dy, s)
            d['at'] = ns([p[0], p[1]])
            d['size'] = n(d['size'] * s)
        out.append(d)
    return out


def _xf_path(data, rot, dx, dy, s):
    """Transforms path data written with absolute M, L, C and Z commands."""
    toks = data.replace(',', ' ').split()
    out, nums = [], []

    def flush():
        for i in range(0, len(nums), 2):
            p = _xf_pt((nums[i], nums[i + 1]), rot, dx, dy, s)
            out.extend(str(n(v)) for v in p)
        nums.clear()

    for t in toks:
        if t in ('M', 'L', 'C', 'Z'):
            flush()
            out.append(t)
        else:
            assert t[0] not in 'mlczHhVvQqAa', 'only absolute M L C Z paths are turned'
            nums.append(float(t))
    flush()
    return ' '.join(out)


def _flat_pts(pts):
    return ns([c for p in pts for c in p])


def _flat(items):
    out = []
    for it in items:
        if isinstance(it, list):
            out += _flat(it)
        elif it is not None:
            out.append(it)
    return out


def outlined(shapes):
    """The picture with a soft cream outline around everything it draws."""
    shapes = _flat(shapes)
    halo = []
    for sh in shapes:
        if sh.get('hit') is False or 'text' in sh or 'use' in sh:
            continue
        d = {k: v for k, v in sh.items() if k in ('rect', 'r', 'circle', 'ellipse', 'poly', 'polyline', 'path')}
        width = (sh.get('lw', 1) if 'stroke' in sh else 0) + 5.5
        d['stroke'] = alpha(HALO, 0.9)
        d['lw'] = n(width)
        d['hit'] = False
        halo.append(d)
    return halo + shapes


def metal(m, x0, y0, x1, y1):
    return lin(x0, y0, x1, y1, m[0], m[1])


def sheen(x, y, w, h, r=2, a=0.55):
    return rect(x, y, w, h, r=r, fill=alpha('#ffffff', a), hit=False)


# ------------------------------------------------------------------- keys

def key_blade(m, x0=-6, x1=26, teeth=((14, 8), (18, 11), (22, 8)), th=3):
    """Shaft along +x from x0 to x1 with a bit of teeth hanging below it."""
    shaft = rect(x0, -th, x1 - x0, 2 * th, r=1.5, fill=metal(m, 0, -th, 0, th), stroke=INK, lw=LW)
    xs = [t[0] for t in teeth]
    step = (xs[1] - xs[0]) if len(xs) > 1 else 4
    pts = [(xs[0] - step / 2, th - 0.5)]
    for tx, depth in teeth:
        pts += [(tx - step / 2, depth), (tx + step / 2, depth)]
    pts += [(xs[-1] + step / 2, th - 0.5)]
    bit = poly(pts, fill=metal(m, 0, th, 0, 12), stroke=INK, lw=LW)
    return [bit, shaft, sheen(x0 + 2, -th + 1, x1 - x0 - 6, 1.4, r=0.7)]


def round_bow(m, cx, r, hole=4):
    return [circle(cx, 0, r, fill=rad(cx - r / 3, -r / 3, 1, cx, 0, r, m[0], m[1]), stroke=INK, lw=LW),
            circle(cx, 0, hole, fill=HOLE, stroke=m[2], lw=1) if hole else None]


def star(cx, cy, r, fill, stroke=None, lw=1.2):
    return poly(star_pts(cx, cy, r, r * 0.45), fill=fill, stroke=stroke, lw=lw)


def item_small_key():  # 1: the drawer key with a red star tag
    m = GOLD
    tag = [
        circle(-27, -9, 4.5, stroke=INK, lw=2.2),
        poly([(-37, -8), (-27, -14), (-17, -8), (-17, 10), (-37, 10)], fill=lin(0, -14, 0, 10, '#ff6b5a', '#d63b2f'),
             stroke=INK, lw=LW),
        star(-27, 1, 6.5, '#ffffff', stroke='#a32a20', lw=0.8),
        circle(-27, -8, 1.6, fill=HOLE),
    ]
    key = round_bow(m, -8, 10) + key_blade(m, 0, 28, teeth=((18, 9), (22, 11), (26, 8)))
    return xf(key, -28, 4, 4) + xf(tag, -10, 2, -8)


def item_safe_key():  # 3: a silver key whose bow is shaped like the safe's keyhole
    m = SILVER
    bow = [
        circle(-14, 0, 13, fill=rad(-18, -4, 1, -14, 0, 13, m[0], m[1]), stroke=INK, lw=LW),
        circle(-14, -2.5, 4.2, fill=HOLE),
        poly([(-16.5, -1), (-11.5, -1), (-10, 8), (-18, 8)], fill=HOLE),
    ]
    return xf(key_blade(m, -3, 28, teeth=((15, 9), (19, 12), (23, 9), (27, 11))) + bow, -35, 2, 2)


def item_cabinet_key():  # 4: a bronze key with a three-leaf bow
    m = BRONZE
    leaves = []
    for a in (180, 60, -60):
        t = math.radians(a)
        leaves.append(circle(-15 + 7.5 * math.cos(t), 7.5 * math.sin(t), 7, fill=metal(m, 0, -12, 0, 12), stroke=INK,
                             lw=LW))
    bow = leaves + [circle(-15, 0, 6.5, fill=m[1]), circle(-15, 0, 3, fill=HOLE)]
    return xf(key_blade(m, -7, 27, teeth=((16, 8), (20, 10), (24, 10))) + bow, -32, 3, 2)


def item_tiny_key():  # 8: a tiny silver key on a ring
    m = SILVER
    key = round_bow(m, -6, 7.5, hole=2.8) + key_blade(m, 0, 20, teeth=((13, 7), (16, 8.5), (19, 6.5)), th=2.4)
    ring = [circle(-20, -14, 9, stroke=INK, lw=4.2), circle(-20, -14, 9, stroke='#d6dde5', lw=2.2)]
    return ring + xf(key, -40, 0, 4, 1.25)


def item_brass_key():  # 14: an ornate brass skeleton key
    m = BRASS
    bow = [
        circle(-17, 0, 11, fill=metal(m, 0, -11, 0, 11), stroke=INK, lw=LW),
        circle(-17, 0, 6, fill=HOLE),
        circle(-28.5, 0, 3, fill=m[1], stroke=INK, lw=1.2),
        circle(-17, -11.5, 2.6, fill=m[1], stroke=INK, lw=1.2),
        circle(-17, 11.5, 2.6, fill=m[1], stroke=INK, lw=1.2),
        rect(-6.5, -4.5, 4, 9, r=1, fill=m[1], stroke=INK, lw=1.2),
    ]
    blade = key_blade(m, -4, 28, teeth=((19, 9), (25, 12)), th=2.6)
    blade.append(rect(18, -2.6 - 6, 9, 6, fill=metal(m, 0, -9, 0, -3), stroke=INK, lw=LW))  # double bit
    return xf(blade + bow, -38, 3, 1)


def item_copper_key():  # 37: a small copper key with a round bow
    m = COPPER
    return xf(round_bow(m, -10, 10, hole=4.5) + key_blade(m, -1, 22, teeth=((14, 8), (18, 10), (21, 7))), -30, 3, 2,
              1.15)


def item_lift_key():  # 46: a lift key with a blue head marked with up and down arrows
    m = STEEL
    head = [
        rect(-30, -12, 22, 24, r=6, fill=lin(0, -12, 0, 12, '#5aa9ff', '#2a6fd0'), stroke=INK, lw=LW),
        poly([(-19, -9), (-14.5, -3), (-23.5, -3)], fill='#ffffff'),
        poly([(-19, 9), (-14.5, 3), (-23.5, 3)], fill='#ffffff'),
    ]
    blade = [rect(-9, -3.2, 36, 6.4, r=1, fill=metal(m, 0, -3, 0, 3), stroke=INK, lw=LW),
             poly([(20, -3.2), (27, -3.2), (27, -9), (20, -9)], fill=metal(m, 0, -9, 0, -3), stroke=INK, lw=LW),
             sheen(-7, -2.2, 30, 1.3)]
    return xf(blade + head, -30, 2, 2)


def item_drawer_key():  # 52: a brass key with an oval bow and a blue tassel
    m = GOLD
    bow = [ellipse(-11, 0, 10, 7.5, fill=metal(m, 0, -8, 0, 8), stroke=INK, lw=LW), ellipse(-11, 0, 5, 3, fill=HOLE)]
    key = xf(key_blade(m, -3, 24, teeth=((15, 8), (19, 10), (23, 8))) + bow, -30, 8, -8)
    # The cord hangs from the bow's far end.
    tassel = [
        path('M -12 4 C -16 8 -18 10 -19 13', stroke=INK, lw=1.6),
        circle(-19.5, 13.5, 3, fill='#f6c945', stroke=INK, lw=1),
        poly([(-22, 15), (-17, 15), (-13, 29), (-26, 29)], fill=lin(0, 15, 0, 29, '#5b8cff', '#2a4fb0'), stroke=INK,
             lw=LW),
        polyline([(-19.5, 18), (-19.5, 27)], stroke=alpha('#ffffff', 0.45), lw=1, hit=False),
    ]
    return tassel + key


def item_house_key():  # 55: a modern silver key with a round head and a zigzag blade
    m = SILVER
    head = [rect(-30, -12, 22, 24, r=11, fill=metal(m, 0, -12, 0, 12), stroke=INK, lw=LW),
            circle(-23, 0, 3.5, fill=HOLE), rect(-16, -6, 5, 12, r=2, fill=alpha('#ffffff', 0.6), hit=False)]
    blade = poly([(-9, -5), (24, -5), (28, -1), (26, 1), (23, 5), (20, 2), (17, 6), (13, 2), (10, 6), (6, 2), (3, 5),
                   (-9, 5)], fill=metal(m, 0, -5, 0, 6), stroke=INK, lw=LW)
    groove = polyline([(-6, -1), (20, -1)], stroke=alpha(m[2], 0.8), lw=1.2, hit=False)
    return xf([blade, groove] + head, -32, 2, 2)


# ------------------------------------------------------------ winding keys

def butterfly_key(m, wing, wing_dark, size=1.0, shaft_len=22):
    wings = [
        ellipse(-12, -14, 11.5, 8.5, fill=lin(0, -23, 0, -5, wing, wing_dark), stroke=INK, lw=LW),
        ellipse(12, -14, 11.5, 8.5, fill=lin(0, -23, 0, -5, wing, wing_dark), stroke=INK, lw=LW),
        ellipse(-12, -15.5, 6, 3.5, fill=alpha('#ffffff', 0.35), hit=False),
        ellipse(12, -15.5, 6, 3.5, fill=alpha('#ffffff', 0.35), hit=False),
    ]
    shaft = [rect(-3.6, -10, 7.2, shaft_len + 2, fill=metal(m, -4, 0, 4, 0), stroke=INK, lw=LW),
             rect(-6.5, shaft_len - 10, 13, 11, r=1.5, fill=metal(m, -6, 0, 6, 0), stroke=INK, lw=LW),
             rect(-3, shaft_len - 7, 6, 6, fill=HOLE)]
    hub = [circle(0, -13, 6.5, fill=metal(m, 0, -19, 0, -7), stroke=INK, lw=LW)]
    return xf(shaft + wings + hub, 0, 0, 0, size)


def item_clock_winding_key():  # 11: the cuckoo clock's butterfly winding key
    return xf(butterfly_key(BRASS, BRASS[0], BRASS[1]), 25, 0, 3)


def item_music_box_key():  # 23: a small gold key with a heart-shaped bow
    m = GOLD
    heart = path('M 0 -6 C -4 -16 -20 -14 -18 -3 C -16 5 -6 9 0 15 C 6 9 16 5 18 -3 C 20 -14 4 -16 0 -6 Z',
                 fill=lin(0, -16, 0, 15, '#ff8fa3', '#e0405f'), stroke=INK, lw=LW)
    inner = path('M 0 -1 C -3 -8 -11 -7 -10 -1 C -9 3 -4 5 0 9 C 4 5 9 3 10 -1 C 11 -7 3 -8 0 -1 Z',
                 fill=alpha('#ffffff', 0.3), hit=False)
    shaft = [rect(-3.2, 10, 6.4, 15, fill=metal(m, -3, 0, 3, 0), stroke=INK, lw=LW),
             rect(-5.5, 22, 11, 7, r=1.5, fill=metal(m, -5, 0, 5, 0), stroke=INK, lw=LW)]
    return shaft + [heart, inner]


def item_clock_key():  # 35: a silver clock key with a hoop handle
    m = SILVER
    hoop = [circle(0, -15, 12, stroke=INK, lw=6.5), circle(0, -15, 12, stroke=m[1], lw=3.8),
            circle(-3, -19, 8, stroke=alpha('#ffffff', 0.7), lw=1.2, hit=False)]
    barrel = [rect(-4.5, -4, 9, 22, fill=metal(m, -4, 0, 4, 0), stroke=INK, lw=LW),
              rect(-7, 14, 14, 12, r=2, fill=metal(m, -7, 0, 7, 0), stroke=INK, lw=LW),
              rect(-3.2, 17, 6.4, 6.4, fill=HOLE)]
    return xf(barrel + hoop, -20, 0, 2)


def item_crane_key():  # 39: the toy crane's big red wind-up key
    return xf(butterfly_key(STEEL, '#ff5a4e', '#c9302c', size=1.12, shaft_len=20), -30, 2, 4)


# ------------------------------------------------------------------ tools

def item_hammer():  # 2
    handle = [rect(-4.5, -8, 9, 40, r=3, fill=lin(-4, 0, 4, 0, '#e2a865', '#a86b34'), stroke=INK, lw=LW),
              rect(-4.5, 20, 9, 12, r=3, fill='#3a2a20', stroke=INK, lw=LW)]
    head = [
        poly([(-8, -23), (14, -23), (17, -20), (17, -10), (14, -7), (-8, -7)], fill=metal(STEEL, 0, -23, 0, -7),
             stroke=INK, lw=LW),
        poly([(-8, -23), (-22, -26), (-27, -22), (-16, -18), (-16, -12), (-27, -8), (-22, -4), (-8, -7)],
             fill=metal(STEEL, 0, -26, 0, -4), stroke=INK, lw=LW),
        rect(-6, -21, 20, 3, r=1.5, fill=alpha('#ffffff', 0.55), hit=False),
    ]
    return xf(handle + head, 38, 2, 0)


def item_torch():  # 5: a yellow torch
    body = [
        rect(-27, -7, 30, 14, r=4, fill=lin(0, -7, 0, 7, '#ffd54d', '#e09b12'), stroke=INK, lw=LW),
        rect(-22, -7, 3, 14, fill=alpha('#000000', 0.18), hit=False),
        rect(-14, -9.5, 8, 4, r=1.5, fill='#e5484d', stroke=INK, lw=1.2),
        poly([(3, -7), (14, -12), (14, 12), (3, 7)], fill=metal(STEEL, 0, -12, 0, 12), stroke=INK, lw=LW),
        ellipse(15, 0, 4, 12.5, fill=lin(0, -12, 0, 12, '#fffbe0', '#ffe680'), stroke=INK, lw=LW),
        sheen(-25, -5, 26, 2.2, r=1.1),
    ]
    rays = [thick_line(22, -10, 28, -15, 2.4, fill='#ffd54d', hit=False),
            thick_line(23, 0, 30, 0, 2.4, fill='#ffd54d', hit=False),
            thick_line(22, 10, 28, 15, 2.4, fill='#ffd54d', hit=False)]
    return xf(body + rays, -32, 0, 2)


def crank(arm, knob, knob_dark, hub_mark=None):
    """A hand crank: socket hub, bent arm and a turning knob."""
    arm_fill = lin(0, -4, 0, 4, arm[0], arm[1])
    shapes = [
        poly([(-20, 14), (-4, -6), (14, -6), (14, 0), (-1, 0), (-14, 18)], fill=arm_fill, stroke=INK, lw=LW),
        circle(-17, 16, 8.5, fill=metal(arm, 0, 8, 0, 24), stroke=INK, lw=LW),
        rect(-20, 13, 6, 6, fill=HOLE),
        rect(11, -24, 10, 22, r=4.5, fill=lin(11, 0, 21, 0, knob, knob_dark), stroke=INK, lw=LW),
        rect(13, -21, 2.5, 15, r=1.2, fill=alpha('#ffffff', 0.45), hit=False),
    ]
    if hub_mark:
        shapes.append(star(-17, 16, 4.5, hub_mark))
    return shapes


def item_shutter_crank():  # 6
    return xf(crank(STEEL, '#ff6b5a', '#c63a2e'), 0, 3, 4, 1.1)


def item_generator_crank():  # 30
    return xf(crank(('#ffe27a', '#e2b21c'), '#4a4a52', '#1f1f24'), 0, 3, 4, 1.1)


def item_socket_crank():  # 36
    return xf(crank(('#8cc8ff', '#3b82d6'), '#e0a867', '#9c6631'), 0, 3, 4, 1.1)


def item_theatre_crank():  # 50
    return xf(crank(GOLD, '#d63b5a', '#8f1f38', hub_mark='#d63b5a'), 0, 3, 4, 1.1)


def item_spanner():  # 16
    m = STEEL
    jaw_pts = arc_pts(0, 0, 11, 40, 320, steps=14) + [(3, -4.5), (3, 4.5)]
    jaw = poly(jaw_pts, fill=metal(m, 0, -11, 0, 11), stroke=INK, lw=LW)
    ring = [circle(0, 0, 10, fill=metal(m, 0, -10, 0, 10), stroke=INK, lw=LW),
            poly([(4.5 * math.cos(math.radians(a)), 4.5 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
                 fill=HOLE)]
    shaft = [rect(-17, -4.5, 34, 9, r=2, fill=metal(m, 0, -4, 0, 4), stroke=INK, lw=LW),
             rect(-12, -1.5, 24, 3, r=1.5, fill=alpha(m[2], 0.6), hit=False)]
    return xf(shaft + xf(ring, 0, -20, 0) + xf([jaw], 0, 20, 0), -42)


def item_crowbar():  # 51: a red crowbar with a hooked end
    col, dark = '#e5484d', '#a9282d'
    bar = [thick_line(-20, 24, 12, -14, 7, fill=lin(0, 24, 0, -14, col, dark), stroke=INK, lw=LW)]
    hook_pts = arc_pts(17, -14, 9, 180, 360, steps=10)
    hook = [polyline([(12, -14)] + hook_pts[1:] + [(26, -6)], stroke=INK, lw=9.6),
            polyline([(12, -14)] + hook_pts[1:] + [(26, -6)], stroke=col, lw=6.4)]
    claw = [poly([(-23, 22), (-27, 30), (-20, 27), (-16, 30), (-17, 22)], fill=metal(STEEL, 0, 22, 0, 30),
                  stroke=INK, lw=LW)]
    return xf(claw + bar + hook, 0, 2, -2)


def item_oil_can():  # 33
    body = [
        poly([(-20, 20), (-16, -2), (8, -2), (12, 20)], fill=lin(-20, 0, 12, 0, '#ff6b5a', '#c63a2e'), stroke=INK,
             lw=LW),
        rect(-21, 17, 34, 6, r=2, fill=metal(STEEL, 0, 17, 0, 23), stroke=INK, lw=LW),
        poly([(-16, -2), (-10, -10), (2, -10), (8, -2)], fill=metal(STEEL, 0, -10, 0, -2), stroke=INK, lw=LW),
        rect(-7, -14, 6, 5, r=1.5, fill=metal(STEEL, 0, -14, 0, -9), stroke=INK, lw=1.2),
        poly([(0, -8), (27, -25), (29, -22), (4, -3)], fill=metal(BRASS, 0, -25, 0, -3), stroke=INK, lw=LW),
        path('M -16 3 C -30 3 -30 17 -19 17', stroke=INK, lw=5.5),
        path('M -16 3 C -30 3 -30 17 -19 17', stroke='#c63a2e', lw=3),
        rect(-11, 4, 14, 9, r=2, fill='#ffe27a', stroke=INK, lw=1),
        circle(-4, 8.5, 2.6, fill='#c63a2e'),
    ]
    return body


def item_lever_handle():  # 56: a signal lever's handle
    rod = [thick_line(-14, 22, 10, -12, 6, fill=lin(0, 22, 0, -12, STEEL[0], STEEL[1]), stroke=INK, lw=LW),
           poly([(-22, 20), (-12, 14), (-5, 24), (-15, 30)], fill=metal(IRON, 0, 14, 0, 30), stroke=INK, lw=LW),
           rect(-15, 20, 5, 5, fill=HOLE)]
    knob = [circle(13, -16, 10.5, fill=rad(9, -20, 1, 13, -16, 11, '#ff8a7a', '#d0302a'), stroke=INK, lw=LW),
            ellipse(9.5, -20, 4, 2.6, fill=alpha('#ffffff', 0.6), hit=False)]
    return rod + knob


# ------------------------------------------------------------ electrics

def cartridge_fuse(cap, body, body_dark, glass=True, band=None):
    shapes = [
        rect(-14, -6.5, 28, 13, r=2, fill=lin(0, -7, 0, 7, body, body_dark), stroke=INK, lw=LW,
             a=0.85 if glass else None),
    ]
    if glass:
        shapes.append(polyline([(-14, 0), (-8, -3), (-3, 3), (3, -3), (8, 3), (14, 0)], stroke='#5b4a3a', lw=1.3,
                               hit=False))
        shapes.append(rect(-12, -4.5, 24, 2, r=1, fill=alpha('#ffffff', 0.7), hit=False))
    if band:
        shapes.append(rect(-4, -6.5, 8, 13, fill=band, stroke=INK, lw=1))
    for x in (-26, 14):
        shapes.append(rect(x, -8.5, 12, 17, r=2.5, fill=metal(cap, 0, -8, 0, 8), stroke=INK, lw=LW))
        shapes.append(rect(x + 2, -6.5, 8, 2.2, r=1, fill=alpha('#ffffff', 0.6), hit=False))
    return xf(shapes, -35, 0, 0, 1.05)


def item_fuse_blue():  # 9
    return cartridge_fuse(SILVER, '#cfeeff', '#8fc8ee')


def item_fuse_amber():  # 10
    return cartridge_fuse(GOLD, '#ffd9a0', '#f0a548')


def item_fuse_red():  # 31
    return cartridge_fuse(SILVER, '#ff7a6b', '#c63a2e', glass=False, band='#ffffff')


def item_fuse_green():  # 40
    return cartridge_fuse(BRASS, '#7ed491', '#3f9a57', glass=False, band='#ffe27a')


def item_battery():  # 7
    shapes = [
        rect(-24, -10, 44, 20, r=3, fill=lin(0, -10, 0, 10, '#4a4a52', '#1f1f24'), stroke=INK, lw=LW),
        rect(-24, -10, 17, 20, r=3, fill=lin(0, -10, 0, 10, '#ffb44d', '#e07a12'), stroke=INK, lw=LW),
        rect(20, -4.5, 5, 9, r=1.5, fill=metal(SILVER, 0, -4, 0, 4), stroke=INK, lw=1.2),
        rect(8, -1.2, 8, 2.4, fill='#ffffff'),
        rect(10.8, -4, 2.4, 8, fill='#ffffff'),
        rect(-20, -2, 7, 1.8, fill='#1f1f24', hit=False),
        sheen(-22, -8, 40, 2.4, r=1.2, a=0.35),
    ]
    return xf(shapes, -32, 0, 0, 1.05)


def item_bulb():  # 48: the lighthouse lamp
    glow = circle(0, -8, 26, fill=rad(0, -8, 4, 0, -8, 26, alpha('#fff3a0', 0.75), alpha('#fff3a0', 0)), hit=False)
    glass = path('M -8 8 C -9 2 -18 -2 -18 -11 C -18 -21 -10 -27 0 -27 C 10 -27 18 -21 18 -11 C 18 -2 9 2 8 8 Z',
                 fill=rad(-5, -16, 2, 0, -10, 20, '#fffbe0', '#ffd84d'), stroke=INK, lw=LW)
    fil = polyline([(-4, 6), (-4, -6), (-2, -10), (0, -6), (2, -10), (4, -6), (4, 6)], stroke='#e0731c', lw=1.6,
                   hit=False)
    base = [rect(-9, 7, 18, 15, r=2, fill=metal(STEEL, -9, 0, 9, 0), stroke=INK, lw=LW),
            rect(-9, 11, 18, 2, fill=alpha(STEEL[2], 0.8), hit=False),
            rect(-9, 16, 18, 2, fill=alpha(STEEL[2], 0.8), hit=False),
            rect(-4, 22, 8, 5, r=2, fill='#3a2a20', stroke=INK, lw=1.2)]
    shine = ellipse(-8, -16, 4, 6, fill=alpha('#ffffff', 0.75), hit=False)
    return [glow, glass, fil, shine] + base


# ---------------------------------------------------------------- optics

def lens(ring, glass0, glass1, handle=None):
    shapes = []
    if handle:
        shapes.append(xf([rect(14, -4, 20, 8, r=3, fill=lin(0, -4, 0, 4, handle[0], handle[1]), stroke=INK, lw=LW)],
                         40))
    shapes += [
        circle(0, 0, 22, fill=metal(ring, 0, -22, 0, 22), stroke=INK, lw=LW),
        circle(0, 0, 16.5, fill=rad(-6, -6, 2, 0, 0, 17, glass0, glass1), stroke=ring[2], lw=1.4),
        path('M -11 -4 C -10 -9 -6 -12 -1 -12', stroke=alpha('#ffffff', 0.9), lw=2.6, hit=False),
        circle(7, 7, 2.2, fill=alpha('#ffffff', 0.6), hit=False),
    ]
    return shapes


def item_telescope_lens():  # 21
    return lens(BRASS, '#f0fbff', '#8fd3f0')


def item_eyepiece_lens():  # 32
    return lens(SILVER, '#fbf0ff', '#b88ce8')


def item_kaleidoscope_lens():  # 38
    cols = ['#ff5a5f', '#ffb347', '#ffe066', '#6cd48a', '#4da3ff', '#a66cff']
    shapes = [circle(0, 0, 23, fill=metal(GOLD, 0, -23, 0, 23), stroke=INK, lw=LW)]
    for i, c in enumerate(cols):
        a0 = i * 60 - 90
        shapes.append(poly([(0, 0)] + arc_pts(0, 0, 17.5, a0, a0 + 60, steps=6), fill=c, stroke=alpha(INK, 0.5),
                           lw=0.8))
    shapes += [circle(0, 0, 17.5, stroke=INK, lw=1.2), star(0, 0, 6, '#ffffff'),
               path('M -12 -5 C -11 -10 -7 -13 -2 -13', stroke=alpha('#ffffff', 0.85), lw=2.4, hit=False)]
    return shapes


def slide_mount(frame, frame_dark, picture):
    return xf([
        rect(-21, -21, 42, 42, r=5, fill=lin(0, -21, 0, 21, frame, frame_dark), stroke=INK, lw=LW),
        rect(-14, -11, 28, 22, r=1.5, fill='#1d2733', stroke=INK, lw=1.2),
    ] + picture + [rect(-19, -19, 38, 4, r=2, fill=alpha('#ffffff', 0.5), hit=False)], -14, 0, 0, 1.2)


def item_glass_slide():  # 12: a projector slide (a sunny landscape)
    return slide_mount('#ffffff', '#dcd6cc', [
        rect(-13, -10, 26, 20, fill=lin(0, -10, 0, 10, '#7ec8ff', '#d8f0ff')),
        circle(6, -4, 3.5, fill='#ffd84d'),
        poly([(-13, 10), (-13, 3), (-5, -2), (3, 4), (13, 0), (13, 10)], fill='#5cbf6a'),
    ])


def item_viewer_slide():  # 17: a viewer slide with an arrow picture
    return slide_mount('#7d8794', '#505a66', [
        rect(-13, -10, 26, 20, fill=lin(0, -10, 0, 10, '#fff2d6', '#ffd9a0')),
        poly([(-9, 2), (1, 2), (1, 6), (9, 0), (1, -6), (1, -2), (-9, -2)], fill='#e5484d'),
    ])


def film_reel(m, hub_col, film='#3a2f2a'):
    strip = [poly([(2, 20), (28, 14), (30, 24), (6, 28)], fill=film, stroke=INK, lw=LW)]
    for i in range(4):
        x = 8 + i * 5.5
        y = 20.5 - i * 1.3
        strip.append(rect(x, y, 2.6, 2.2, fill='#fff1d6', hit=False))
    reel = [circle(0, 0, 22, fill=metal(m, 0, -22, 0, 22), stroke=INK, lw=LW),
            circle(0, 0, 22, stroke=alpha(m[2], 0.7), lw=1, hit=False)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        reel.append(circle(12 * math.cos(a), 12 * math.sin(a), 5, fill=HOLE))
    reel += [circle(0, 0, 5, fill=hub_col, stroke=INK, lw=1.2), circle(0, 0, 1.8, fill=HOLE)]
    return xf(strip + reel, 0, -3, -3)


def item_film_reel_silver():  # 18
    return film_reel(SILVER, '#e5484d')


def item_film_reel_red():  # 54
    return film_reel(('#ff8a7a', '#d0302a', '#801a16'), '#ffe27a')


def record(label, label_dark, ring=None):
    shapes = [circle(0, 0, 27, fill=rad(-8, -8, 2, 0, 0, 27, '#4a4a55', '#111116'), stroke=INK, lw=LW)]
    for r in (23, 19.5, 16):
        shapes.append(circle(0, 0, r, stroke=alpha('#ffffff', 0.12), lw=1, hit=False))
    shapes += [
        path('M -19 -9 C -15 -17 -8 -21 0 -22', stroke=alpha('#ffffff', 0.35), lw=2.4, hit=False),
        circle(0, 0, 10, fill=lin(0, -10, 0, 10, label, label_dark), stroke=INK, lw=1.2),
    ]
    if ring:
        shapes.append(circle(0, 0, 7, stroke=ring, lw=1.2, hit=False))
    shapes += [rect(-5, -6, 10, 2.2, r=1, fill=alpha('#ffffff', 0.7), hit=False), circle(0, 0, 1.8, fill='#fff4dc')]
    return shapes


def item_record_red():  # 22
    return record('#ff6b5a', '#c63a2e')


def item_record_blue():  # 29
    return record('#5aa9ff', '#2a6fd0', ring='#ffe27a')


# ---------------------------------------------------------- little things

def item_fish_food():  # 13: a shaker of fish food
    shapes = [
        rect(-15, -14, 30, 38, r=4, fill=lin(-15, 0, 15, 0, '#ffffff', '#dfe6ee'), stroke=INK, lw=LW),
        rect(-15, -6, 30, 22, fill=lin(0, -6, 0, 16, '#ffb44d', '#f07c1c'), stroke=INK, lw=1.2),
        ellipse(-1, 5, 7.5, 5, fill='#4da3ff', stroke=INK, lw=1),
        poly([(6, 5), (12, 0), (12, 10)], fill='#4da3ff', stroke=INK, lw=1),
        circle(-4, 4, 1.3, fill=INK),
        rect(-17, -23, 34, 10, r=3, fill=lin(0, -23, 0, -13, '#ff6b5a', '#c63a2e'), stroke=INK, lw=LW),
    ]
    for x in (-9, -3, 3, 9):
        shapes.append(circle(x, -18, 1.5, fill=HOLE))
    shapes += [circle(-20, -27, 1.8, fill='#ffb44d', hit=False), circle(-14, -29, 1.5, fill='#e5484d', hit=False),
               circle(-24, -22, 1.4, fill='#6cd48a', hit=False), sheen(-12, -12, 3, 26, r=1.5, a=0.5)]
    return xf(shapes, 15, 0, 2)


def item_remote():  # 15
    shapes = [
        rect(-12, -29, 24, 58, r=9, fill=lin(-12, 0, 12, 0, '#5a5f6b', '#2c2f36'), stroke=INK, lw=LW),
        circle(5, -21, 3.6, fill='#ff4d4d', stroke=INK, lw=1),
        circle(0, -7, 7, fill='#4da3ff', stroke=INK, lw=1),
        circle(0, -7, 2.2, fill='#dfe9ff'),
    ]
    for row in range(3):
        for col in range(3):
            shapes.append(rect(-7.5 + col * 5.5, 4 + row * 6.5, 4, 4, r=1.2, fill='#d7dce4'))
    shapes.append(rect(-8, -26, 4, 40, r=2, fill=alpha('#ffffff', 0.18), hit=False))
    return xf(shapes, 30)


def bell_weight(m, label):
    return [
        circle(0, -17, 6, stroke=INK, lw=5), circle(0, -17, 6, stroke=m[1], lw=2.6),
        poly([(-9, -12), (9, -12), (20, 22), (-20, 22)], fill=lin(-20, 0, 20, 0, m[0], m[1]), stroke=INK, lw=LW),
        rect(-22, 19, 44, 6, r=2, fill=metal(m, 0, 19, 0, 25), stroke=INK, lw=LW),
        rect(-6, -9, 4, 26, r=2, fill=alpha('#ffffff', 0.35), hit=False),
        text(label, 2, 15, size=17, bold=True, align='center', fill=m[2]),
    ]


def item_weight_bell():  # 19
    return bell_weight(BRASS, '2')


def item_weight_slab():  # 20
    m = IRON
    return [
        path('M -9 -8 C -9 -22 9 -22 9 -8', stroke=INK, lw=6),
        path('M -9 -8 C -9 -22 9 -22 9 -8', stroke='#9aa3ad', lw=3),
        poly([(-16, -9), (16, -9), (24, 20), (-24, 20)], fill=lin(-24, 0, 24, 0, '#8c949d', '#4a525b'), stroke=INK,
             lw=LW),
        rect(-14, -7, 28, 3, r=1.5, fill=alpha('#ffffff', 0.3), hit=False),
        text('5', 0, 15, size=19, bold=True, align='center', fill='#ffffff', outline=m[2], ow=1),
    ]


def item_chip():  # 34: a slot-machine token
    shapes = [circle(0, 0, 22, fill=lin(0, -22, 0, 22, '#b07cff', '#6a3fc4'), stroke=INK, lw=LW)]
    for i in range(8):
        a = i * 45
        shapes += xf([rect(-3, -22, 6, 7, fill='#ffffff', hit=False)], a)
    shapes += [circle(0, 0, 14, fill=lin(0, -14, 0, 14, '#9a63f0', '#5a30ae'), stroke='#ffffff', lw=1.6),
               star(0, 0, 9, '#ffe27a', stroke=INK, lw=1)]
    return shapes


def item_theatre_token():  # 44: a brass token stamped with a smiling mask
    m = BRASS
    return [
        circle(0, 0, 21, fill=metal(m, 0, -21, 0, 21), stroke=INK, lw=LW),
        circle(0, 0, 16.5, stroke=m[2], lw=1.4, hit=False),
        path('M -10 -7 C -10 -12 10 -12 10 -7 C 10 4 5 10 0 10 C -5 10 -10 4 -10 -7 Z', fill=m[2], hit=False),
        ellipse(-4.5, -4, 2.6, 1.8, fill=m[0], hit=False),
        ellipse(4.5, -4, 2.6, 1.8, fill=m[0], hit=False),
        path('M -5 2 C -3 6 3 6 5 2', stroke=m[0], lw=1.8, hit=False),
        path('M -14 -10 C -10 -17 -3 -19 3 -18', stroke=alpha('#ffffff', 0.7), lw=2, hit=False),
    ]


def item_coin():  # 53
    m = GOLD
    return [
        circle(0, 0, 21, fill=metal(m, 0, -21, 0, 21), stroke=INK, lw=LW),
        circle(0, 0, 16, stroke=m[2], lw=1.4, hit=False),
        text('1', 0, 8.5, size=24, bold=True, align='center', fill=m[2]),
        path('M -14 -10 C -10 -17 -3 -19 3 -18', stroke=alpha('#ffffff', 0.75), lw=2, hit=False),
    ]


def pin_cylinder(m, cap, pins):
    shapes = [
        rect(-27, -3, 6, 6, fill=metal(STEEL, 0, -3, 0, 3), stroke=INK, lw=1.2),
        rect(21, -3, 6, 6, fill=metal(STEEL, 0, -3, 0, 3), stroke=INK, lw=1.2),
        rect(-20, -12, 40, 24, fill=lin(0, -12, 0, 12, m[0], m[1]), stroke=INK, lw=LW),
        ellipse(-20, 0, 4, 12, fill=cap, stroke=INK, lw=LW),
        ellipse(20, 0, 4, 12, fill=cap, stroke=INK, lw=LW),
        rect(-16, -9, 32, 3, fill=alpha('#ffffff', 0.45), hit=False),
    ]
    for x, y in pins:
        shapes.append(circle(x, y, 1.7, fill=m[2], hit=False))
    return xf(shapes, -25, 0, 0, 1.1)


def item_cylinder_1():  # 41
    return pin_cylinder(GOLD, '#e5484d', [(-12, -4), (-6, 4), (0, -2), (6, 6), (12, -6), (-10, 7), (9, 1)])


def item_cylinder_2():  # 42
    return pin_cylinder(SILVER, '#3fae5a', [(-13, 2), (-7, -6), (-1, 6), (4, -1), (10, 5), (13, -5), (-4, -3)])


def item_cylinder_3():  # 43
    return pin_cylinder(COPPER, '#3d7dd8', [(-12, 6), (-8, -1), (-2, -6), (2, 3), (8, -3), (12, 7), (-14, -6)])


def item_locomotive():  # 45: a toy engine
    shapes = [
        rect(-26, 4, 52, 9, r=2, fill='#3a2a20', stroke=INK, lw=LW),
        rect(-10, -8, 28, 14, r=6, fill=lin(0, -8, 0, 6, '#ff6b5a', '#c63a2e'), stroke=INK, lw=LW),
        rect(-26, -18, 17, 24, r=2, fill=lin(0, -18, 0, 6, '#4da3ff', '#2a6fd0'), stroke=INK, lw=LW),
        rect(-23, -14, 11, 8, r=1.5, fill='#fff4b0', stroke=INK, lw=1),
        rect(-29, -22, 23, 5, r=2, fill='#3a2a20', stroke=INK, lw=1.2),
        rect(8, -19, 7, 12, r=1.5, fill='#3a2a20', stroke=INK, lw=1.2),
        rect(6, -22, 11, 4, r=1.5, fill='#3a2a20', stroke=INK, lw=1.2),
        poly([(26, 4), (31, 13), (22, 13)], fill='#ffe27a', stroke=INK, lw=1.2),
        rect(-6, -6, 20, 2.4, r=1.2, fill=alpha('#ffffff', 0.5), hit=False),
    ]
    for x, r in ((-17, 7), (0, 5.5), (13, 5.5)):
        shapes += [circle(x, 15, r, fill='#2c2f36', stroke=INK, lw=1.2), circle(x, 15, r * 0.4, fill='#d7dce4')]
    return xf(shapes, 0, 0, 2)


def item_test_tube():  # 47
    shapes = [
        rect(-7, -22, 14, 46, r=7, fill=alpha('#e8f6ff', 0.85), stroke=INK, lw=LW),
        path('M -7 4 L 7 4 L 7 17 C 7 26 -7 26 -7 17 Z', fill=lin(0, 4, 0, 24, '#8ef07a', '#3fae5a')),
        rect(-7, -22, 14, 46, r=7, stroke=INK, lw=LW),
        ellipse(0, 4, 7, 1.6, fill='#b8ff9e', hit=False),
        circle(-2, 12, 1.8, fill=alpha('#ffffff', 0.8), hit=False),
        circle(2, 17, 1.2, fill=alpha('#ffffff', 0.8), hit=False),
        rect(-8.5, -29, 17, 10, r=2.5, fill=lin(0, -29, 0, -19, '#d9a066', '#9c6631'), stroke=INK, lw=LW),
        rect(-4, -18, 2.6, 30, r=1.3, fill=alpha('#ffffff', 0.75), hit=False),
    ]
    return xf(shapes, 28, 0, 0, 1.05)


def item_vane_arrow():  # 49: the weather vane's arrow
    shapes = [
        rect(-20, -2.2, 36, 4.4, fill=metal(IRON, 0, -2, 0, 2), stroke=INK, lw=LW),
        poly([(14, -9), (29, 0), (14, 9), (17, 0)], fill=lin(14, 0, 29, 0, '#ffe27a', '#e6a92a'), stroke=INK, lw=LW),
        poly([(-30, -11), (-20, -11), (-12, -2), (-22, -2)], fill=lin(0, -11, 0, -2, '#ff8a5a', '#e0602a'),
             stroke=INK, lw=LW),
        poly([(-30, 11), (-20, 11), (-12, 2), (-22, 2)], fill=lin(0, 11, 0, 2, '#ff8a5a', '#e0602a'), stroke=INK,
             lw=LW),
    ]
    return xf(shapes, -38, 0, 0, 1.05)


def gear(m, teeth, r_out, r_in, hole, windows=0, rot=0):
    pts = []
    tooth = 360 / teeth
    for i in range(teeth):
        a = rot + i * tooth
        for da, r in ((-0.30, r_in), (-0.18, r_out), (0.18, r_out), (0.30, r_in)):
            t = math.radians(a + da * tooth)
            pts.append((r * math.cos(t), r * math.sin(t)))
    shapes = [poly(pts, fill=rad(-r_out / 3, -r_out / 3, 2, 0, 0, r_out, m[0], m[1]), stroke=INK, lw=LW),
              circle(0, 0, r_in * 0.72, stroke=alpha(m[2], 0.7), lw=1.4, hit=False)]
    for i in range(windows):
        t = math.radians(rot + 45 + i * 360 / windows)
        shapes.append(circle(r_in * 0.45 * math.cos(t), r_in * 0.45 * math.sin(t), r_in * 0.16, fill=HOLE))
    shapes += [circle(0, 0, hole + 3, fill=m[1], stroke=INK, lw=1.2), circle(0, 0, hole, fill=HOLE)]
    return shapes


def item_gear_gold():  # 57
    return gear(GOLD, 10, 27, 21, 4, windows=4)


def item_gear_silver():  # 58
    return gear(SILVER, 8, 22, 16.5, 3.5, windows=0, rot=10)


def item_gear_copper():  # 59
    return gear(COPPER, 14, 26, 21.5, 3, windows=3, rot=5)


ITEMS = {
    1: item_small_key, 2: item_hammer, 3: item_safe_key, 4: item_cabinet_key, 5: item_torch,
    6: item_shutter_crank, 7: item_battery, 8: item_tiny_key, 9: item_fuse_blue, 10: item_fuse_amber,
    11: item_clock_winding_key, 12: item_glass_slide, 13: item_fish_food, 14: item_brass_key, 15: item_remote,
    16: item_spanner, 17: item_viewer_slide, 18: item_film_reel_silver, 19: item_weight_bell, 20: item_weight_slab,
    21: item_telescope_lens, 22: item_record_red, 23: item_music_box_key, 29: item_record_blue,
    30: item_generator_crank, 31: item_fuse_red, 32: item_eyepiece_lens, 33: item_oil_can, 34: item_chip,
    35: item_clock_key, 36: item_socket_crank, 37: item_copper_key, 38: item_kaleidoscope_lens, 39: item_crane_key,
    40: item_fuse_green, 41: item_cylinder_1, 42: item_cylinder_2, 43: item_cylinder_3, 44: item_theatre_token,
    45: item_locomotive, 46: item_lift_key, 47: item_test_tube, 48: item_bulb, 49: item_vane_arrow,
    50: item_theatre_crank, 51: item_crowbar, 52: item_drawer_key, 53: item_coin, 54: item_film_reel_red,
    55: item_house_key, 56: item_lever_handle, 57: item_gear_gold, 58: item_gear_silver, 59: item_gear_copper,
}
assert sorted(ITEMS) == ITEM_IDS


def art_name(i):
    return 'item_%d' % i


def art_defs():
    return {art_name(i): outlined(ITEMS[i]()) for i in ITEM_IDS}


def proxy_frame(i):
    """The dragged item: a little larger, lifted off its shadow."""
    return [ellipse(4, 30, 22, 5, fill=alpha('#000000', 0.25), hit=False), use(art_name(i), dy=-2, scale=1.1)]


def classes():
    out = []
    # The drag proxy: item pictures on the frames of their ids; code stops it.
    out.append(klass('tweenMc', frames=LAST_ID, stops=[],
                     art=[layer(proxy_frame(i), frames=i) for i in ITEM_IDS]))
    for i in ITEM_IDS:
        # The clickable object: the picture over a round pad as big as a
        # fingertip (48 units, transparent, but it takes presses, so thin
        # things like keys are easy to tap) and a soft shadow. A prop that
        # hides an object must cover the pad as well as the picture.
        out.append(klass('G_Item_%d' % i, stops=[1], art=[layer([
            circle(0, 0, 24, fill='#ffffff00'),
            ellipse(3, 26, 21, 4.5, fill=alpha('#000000', 0.2), hit=False),
            use(art_name(i)),
        ])]))
    for i in ITEM_IDS:
        # A pickup: its object `ob`, and the item it puts into a slot (the
        # game reads the id from here; nothing else names the pickup classes).
        out.append(klass(PICKUPS[i], stops=[1], children=[place('G_Item_%d' % i, 'ob')],
                         params={'pickup': str(i)}))
    return out


def slot_layers():
    """Item pictures for the slot's frames 1..59 (ui.G_Slot)."""
    return [layer([use(art_name(i), scale=0.88)], frames=i) for i in ITEM_IDS]
