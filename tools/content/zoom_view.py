"""Where each room's zoom view puts its close button.

A zoomed clip (hint1..hint10 on their frame 2, solve1..solve10 on any
frame they rest on) moves its origin to the middle of the screen
(240, 300) and grows by thirds of its size until it is 420 wide or 550
tall. The close button (back_mc's
close_btn, grown to 60 x 60) must cover none of the room's zoomed clips,
stay on the stage and clear of what stays usable or on top during a zoom
(the slot bar clip1 and the slots inv1..inv3, the sound button, the advert
banner at the foot). Of the free spots, the room gets the one nearest the
top-right corner of its zoomed pictures, where a player looks for it.

The boxes are worked out here from the generated classes, a little
generously (curves by their control points), and the rooms test checks the
result against the game's own zoom over every room."""

import math
import re

from lkart import n

ZOOM_ORIGIN = (240, 300)        # where the zoomed clip's origin goes: the stage's middle, 100 up
ZOOM_LIMIT = (420, 550)         # it grows until it is this wide or this tall
ZOOM_STEPS = 100
CLOSE_SIZE = 60                 # the close button, grown
GAP = 8                         # between the button and any zoomed picture or bar
EDGE = 6                        # between the button and the stage's edges
STAGE = (480, 800)
# What lies over the game screen from the root: the sound button, the
# advert banner along the foot (stage rectangles, x, y, w, h).
ROOT_OVERLAYS = [(445 - 28, 35 - 28, 56, 56), ((480 - 468) / 2, 800 - 60, 468, 60)]
STAYS_USABLE = ('clip1', 'inv1', 'inv2', 'inv3')


# ------------------------------------------------------------ affine maths

def _mul(m, k):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = k
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


IDENTITY = (1, 0, 0, 1, 0, 0)


def _compose(x=0, y=0, rotation=0, sx=1, sy=1):
    """Scale, then rotate (degrees, clockwise on screen), then move."""
    t = math.radians(rotation)
    co, si = math.cos(t), math.sin(t)
    return (co * sx, si * sx, -si * sy, co * sy, x, y)


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def _transformed(m, box):
    x0, y0, x1, y1 = box
    pts = [_apply(m, px, py) for px, py in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
    return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def _union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


# ----------------------------------------------------------- shape bounds

def _points_box(vals):
    xs, ys = vals[0::2], vals[1::2]
    return (min(xs), min(ys), max(xs), max(ys))


def _path_points(d):
    """Every point a path passes through or pulls towards (its control
    points), in absolute coordinates."""
    tokens = re.findall(r'[MLHVCQZmlhvcqz]|-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?', d)
    pts, i, cmd = [], 0, None
    cx = cy = sx = sy = 0.0
    counts = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'Q': 4, 'Z': 0}
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in 'Zz':
                cx, cy = sx, sy
                continue
        if cmd is None:
            raise ValueError('path data starts without a command: %r' % d)
        k = counts[cmd.upper()]
        args = [float(t) for t in tokens[i:i + k]]
        i += k
        rel = cmd.islower()
        up = cmd.upper()
        if up == 'H':
            cx = cx + args[0] if rel else args[0]
            pts.append((cx, cy))
        elif up == 'V':
            cy = cy + args[0] if rel else args[0]
            pts.append((cx, cy))
        else:
            ox, oy = (cx, cy) if rel else (0.0, 0.0)
            for j in range(0, k, 2):
                pts.append((ox + args[j], oy + args[j + 1]))
            cx, cy = pts[-1]
            if up == 'M':
                sx, sy = cx, cy
                cmd = 'l' if rel else 'L'  # further pairs after a move are lines
    return pts


def _text_box(words, x, y, size=20, bold=False, align='left'):
    size = abs(size)
    w = len(words) * size * (0.6 if bold else 0.56)
    left = x - w / 2 if align == 'center' else x - w if align == 'right' else x
    return (left, y - 0.8 * size, left + w, y + 0.25 * size)


def _paint_alpha(paint):
    """How opaque a fill or stroke is at its most opaque (0 when there is none)."""
    if paint is None:
        return 0
    if isinstance(paint, dict):
        return max(_paint_alpha(c) for _, c in paint['stops'])
    hexes = paint.lstrip('#')
    return int(hexes[6:8], 16) / 255 if len(hexes) == 8 else 1


def hides(s):
    """Does the shape hide what lies behind it? Shadows, sheens, glows and
    see-through hit areas do not (less than half opaque)."""
    paint = s.get('fill', '#000000' if 'text' in s else None)
    return s.get('alpha', 1) * max(_paint_alpha(paint), _paint_alpha(s.get('stroke'))) >= 0.5


def shape_box(s, defs, solid=False):
    """The shape's box in its own coordinates (None when it draws nothing;
    with `solid`, also when it hides nothing: see hides())."""
    if solid and 'use' not in s and not hides(s):
        return None
    if 'use' in s:
        out = None
        for inner in defs[s['use']]:
            out = _union(out, shape_box(inner, defs, solid))
        if out is None:
            return None
        k = s.get('scale', 1)
        return _transformed((k, 0, 0, k, s.get('dx', 0), s.get('dy', 0)), out)
    if 'text' in s:
        x, y = s.get('at', [0, 0])
        return _text_box(s['text'], x, y, s.get('size', 20), s.get('bold', False), s.get('align', 'left'))
    if 'rect' in s:
        x, y, w, h = s['rect']
        box = (min(x, x + w), min(y, y + h), max(x, x + w), max(y, y + h))
    elif 'circle' in s:
        cx, cy, r = s['circle']
        box = (cx - r, cy - r, cx + r, cy + r)
    elif 'ellipse' in s:
        cx, cy, rx, ry = s['ellipse']
        box = (cx - rx, cy - ry, cx + rx, cy + ry)
    elif 'poly' in s:
        box = _points_box(s['poly'])
    elif 'polyline' in s:
        box = _points_box(s['polyline'])
    elif 'path' in s:
        pts = _path_points(s['path'])
        if not pts:
            return None
        box = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
    else:
        raise ValueError('shape without geometry: %r' % s)
    if 'stroke' in s:
        h = s.get('lw', 1) / 2
        box = (box[0] - h, box[1] - h, box[2] + h, box[3] + h)
    return box


# ------------------------------------------------------------ clip bounds

def _span(frames, length):
    if frames is None:
        return 1, length
    if isinstance(frames, int):
        return frames, frames
    return frames[0], frames[1]


def _pose_matrix(pose):
    k = pose.get('scale', 1)
    return _compose(pose.get('x', 0), pose.get('y', 0), pose.get('rotation', 0),
                    pose.get('scaleX', k), pose.get('scaleY', k))


def _layer_matrix(lay, frame, length):
    a, b = _span(lay.get('frames'), length)
    frm = lay.get('from', {})
    to = lay.get('to')
    if to is None or b == a:
        return _pose_matrix(frm)
    t = (frame - a) / (b - a)
    pose = {}
    for key in set(frm) | set(to):
        base = 1 if key in ('scale', 'scaleX', 'scaleY', 'alpha') else 0
        v0, v1 = frm.get(key, base), to.get(key, base)
        pose[key] = v0 + (v1 - v0) * t
    if 'scale' in pose:
        pose.setdefault('scaleX', pose['scale'])
        pose.setdefault('scaleY', pose['scale'])
    return _pose_matrix(pose)


def placement_matrix(p):
    k = p.get('scale', 1)
    return _compose(p.get('x', 0), p.get('y', 0), p.get('rotation', 0), p.get('scaleX', k), p.get('scaleY', k))


class Library:
    """The generated classes by name, with the shared art, to measure clips
    (with `solid`, only by the shapes that hide what lies behind them:
    without shadows and glows)."""

    def __init__(self, classes, defs, solid=False):
        self.classes = {c['name']: c for c in classes}
        self.defs = defs
        self.solid = solid

    def frame_of(self, cls, start):
        if start is None:
            return 1
        if isinstance(start, int):
            return start
        return self.classes[cls].get('labels', {})[start]

    def box(self, cls, frame=1, text=None, style=None):
        """The class's box in its own coordinates, at that frame, with its
        children on their start frames (None when it draws nothing)."""
        c = self.classes[cls]
        length = c.get('frames', 1)
        out = None
        for lay in c.get('art', []):
            a, b = _span(lay.get('frames'), length)
            if not a <= frame <= b:
                continue
            m = _layer_matrix(lay, frame, length)
            for s in lay['shapes']:
                sb = shape_box(s, self.defs, self.solid)
                if sb is not None:
                    out = _union(out, _transformed(m, sb))
        field = dict(c.get('text') or {})
        field.update(style or {})
        words = text if text is not None else field.get('text', '')
        if words:
            x, y = field.get('at', [0, 0])
            size = field.get('size', 20)
            line = field.get('lineHeight') or 1.25 * size
            for i, ln in enumerate(words.split('\n')):
                out = _union(out, _text_box(ln, x, y + i * line, size, field.get('bold', False),
                                            field.get('align', 'left')))
        for p in c.get('children', []):
            a, b = _span(p.get('frames'), length)
            if not a <= frame <= b or p.get('visible') is False:
                continue
            out = _union(out, self.placed_box(p))
        return out

    def placed_box(self, p, frame=None):
        """A placement's box in its parent's coordinates."""
        f = frame if frame is not None else self.frame_of(p['class'], p.get('start'))
        inner = self.box(p['class'], f, p.get('text'), p.get('textStyle'))
        return None if inner is None else _transformed(placement_matrix(p), inner)


# ------------------------------------------------------------ the zoom rule

def zoom_size(sw, sh):
    w, h = sw, sh
    for _ in range(ZOOM_STEPS):
        if not (w < ZOOM_LIMIT[0] and h < ZOOM_LIMIT[1]):
            break
        w += sw / 3
        h += sh / 3
    return w, h


def is_zoomable(name):
    for prefix in ('hint', 'solve'):
        rest = name[len(prefix):]
        if name.startswith(prefix) and rest.isdigit() and 1 <= int(rest) <= 10:
            return True
    return False


def zoom_frames(lib, p):
    """The frames a zoomable placement can be zoomed on: a hint shows its
    frame 2; a panel is zoomed wherever it rests, on its first frame or on
    any frame its timeline stops at."""
    if p['name'].startswith('hint'):
        return [2]
    return sorted({lib.frame_of(p['class'], p.get('start'))} | set(lib.classes[p['class']].get('stops', [])))


def zoomed_box(lib, p, frame):
    """The stage box of a zoomable placement zoomed while on that frame."""
    natural = lib.box(p['class'], frame, p.get('text'), p.get('textStyle'))
    if natural is None:
        return None
    rotation = p.get('rotation', 0) % 180
    if rotation:
        raise ValueError('zoomable %s is turned by %s degrees: its zoomed box is not worked out' %
                         (p['name'], p.get('rotation')))
    shown = _transformed(placement_matrix(dict(p, x=0, y=0)), natural)
    sw, sh = shown[2] - shown[0], shown[3] - shown[1]
    w, h = zoom_size(sw, sh)
    kx, ky = w / (natural[2] - natural[0]), h / (natural[3] - natural[1])
    ox, oy = ZOOM_ORIGIN
    return (ox + natural[0] * kx, oy + natural[1] * ky, ox + natural[2] * kx, oy + natural[3] * ky)


def _overlaps(a, b, gap):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def free_spot(what, pictures, kept, lib, button_class):
    """The origin for a close button of class `button_class` on the free
    spot nearest the top-right corner of `pictures` (stage boxes), clear of
    them and of the `kept` boxes by GAP and of the stage's edges by EDGE."""
    # The button's own box about its origin, grown to CLOSE_SIZE square.
    nb = lib.box(button_class)
    bx0 = nb[0] * CLOSE_SIZE / (nb[2] - nb[0])
    by0 = nb[1] * CLOSE_SIZE / (nb[3] - nb[1])
    s = CLOSE_SIZE
    # Candidate top-left corners: against each edge of every picture and
    # every kept clip, and against the stage's edges.
    xs = {EDGE, STAGE[0] - EDGE - s}
    ys = {EDGE, STAGE[1] - EDGE - s}
    for b in pictures + kept:
        xs |= {b[0] - GAP - s, b[2] + GAP, b[2] - s, b[0]}
        ys |= {b[1] - GAP - s, b[3] + GAP, b[1], b[3] - s}
    union = pictures[0]
    for b in pictures[1:]:
        union = _union(union, b)
    corner = (union[2], union[1])
    best = None
    for left in sorted(xs):
        for top in sorted(ys):
            if left < EDGE or top < EDGE or left + s > STAGE[0] - EDGE or top + s > STAGE[1] - EDGE:
                continue
            box = (left, top, left + s, top + s)
            if any(_overlaps(box, b, GAP - 1e-6) for b in pictures + kept):
                continue
            # Distance from the pictures' top-right corner to the button's
            # nearest point.
            dx = max(left - corner[0], 0, corner[0] - (left + s))
            dy = max(top - corner[1], 0, corner[1] - (top + s))
            key = (round(math.hypot(dx, dy), 6), left, top)
            if best is None or key < best:
                best = key
    if best is None:
        raise ValueError('%s: no free spot for the close button around %s' %
                         (what, ', '.join('(%.0f, %.0f, %.0f, %.0f)' % b for b in pictures)))
    _, left, top = best
    return left - bx0, top - by0


def _root_overlays():
    return [(x, y, x + w, y + h) for x, y, w, h in ROOT_OVERLAYS]


def close_spot(level, children, lib, button_class):
    """Where the level's close button (of class `button_class`) stands:
    the free spot nearest the top-right corner of its zoomed pictures
    (None when the level holds no zoomable clip)."""
    pictures = [zoomed_box(lib, p, f) for p in children if is_zoomable(p.get('name', '')) for f in zoom_frames(lib, p)]
    pictures = [b for b in pictures if b is not None]
    if not pictures:
        return None
    kept = _root_overlays() + [lib.placed_box(p) for p in children if p.get('name') in STAYS_USABLE]
    return free_spot('room %d' % level, pictures, [b for b in kept if b is not None], lib, button_class)


def place_close_panels(levels, lib):
    """Moves every zooming room's close panel back_mc to its room's spot."""
    for lv in levels:
        panel = [p for p in lv['children'] if p.get('name') == 'back_mc']
        if not panel:
            continue
        closer = [c for c in lib.classes[panel[0]['class']].get('children', []) if c.get('name') == 'close_btn']
        spot = close_spot(lv['level'], lv['children'], lib, closer[0]['class'])
        if spot is None:
            continue
        # The panel holds its button at the panel's origin.
        panel[0]['x'], panel[0]['y'] = n(spot[0]), n(spot[1])


# ------------------------------------------------------ the open views' button
#
# A host (a prop whose "panel" frame is an open view of its puzzle) shows
# the zoom's close button while it is open, at one place shared by every
# room: clear of every room's open view, and of the room's own buttons the
# open view leaves above it (the slots, the bar, reset, hint and menu).

OPEN_VIEW_CHROME = ('clip1', 'inv1', 'inv2', 'inv3', 'reset', 'hintbtn', 'menu')


def open_views(lib, children, m=IDENTITY):
    """The stage boxes of the open views of every host among the
    placements, nested ones too."""
    out = []
    for p in children:
        pm = _mul(m, placement_matrix(p))
        c = lib.classes[p['class']]
        panel = c.get('params', {}).get('panel')
        if panel is not None:
            inner = lib.box(p['class'], int(panel))
            if inner is not None:
                out.append(_transformed(pm, inner))
        out += open_views(lib, c.get('children', []), pm)
    return out


def place_open_view_close(levels, lib, holder):
    """Moves the close button of `holder` (the class that carries the open
    views' place) to the spot clear of every room's open view."""
    views, kept = [], _root_overlays()
    for lv in levels:
        views += open_views(lib, lv['children'])
        kept += [lib.placed_box(p) for p in lv['children'] if p.get('name') in OPEN_VIEW_CHROME]
    button = [c for c in holder['children'] if c.get('name') == 'close_btn'][0]
    x, y = free_spot('the open views', views, sorted({b for b in kept if b is not None}), lib, button['class'])
    button['x'], button['y'] = n(x), n(y)
