"""The rule line of every mini-game panel: a title strip drawn just above
the game's board (below it where the room leaves no room above), in the game's own art, saying in one line how it is
played. Each game module passes its classes through add_rules()."""

import math
import re

from lkart import alpha, layer, rect, text, text_width

RULES = {
    # sliding tokens
    'Symbol3copy17_866': 'Tap a token next to the gap',
    'Tween115_698': ('Tap a ball next to the gap', -22, 'below'),  # the door's number plaque is above
    'Tween30_1340': 'Tap a stone next to the gap',
    # box pushing, tiles
    'Symbol13copy_1120': 'Push both crates onto the marks',
    'Symbol4copy20_1197': 'Tap a tile next to the gap',
    'xcvv_472': 'Tap a tile, then a lit neighbour',
    # path, swaps, memory, track
    'Symbol60_783': 'Star first, every square once',
    'Symbol171_567': 'Swap two joined pieces',
    'Symbol39_209': 'Move gems to gaps, or swap',
    'Symbol90_341': 'Swap two joined pieces',
    'Symbol1copy62_1014': 'Find pairs: a miss swaps the cards',
    'Tween17_448': 'Find pairs: missed cards trade places',
    'Puzzle02_1313': 'Tap two pieces to trade places',
    # turning tiles, mazes
    'Symbol378copy_789': 'Tap a tile to turn it',
    'Symbol55_251': ('Tap a tile to turn it', 0, 'below'),  # the room's top bar is just above
    'Tween51_1181': 'Turn mid-roll; pits reset it',
    'bfdbSymbol10_1212': 'Roll the ball into the hole',
    'fssg_1108': 'Hold an arrow to move the ball',
    # balls, pictures, rows, blocks, sliders
    'Symbol64copy2_885': 'Tap a ball next to the gap',
    'cfghfgh_901': 'Tap a ball next to the gap',
    'Symbol22copy4_1240': 'Tap two pieces to swap them',
    'Symbol15copy6_1159': 'Tap a tile, then a lit neighbour',
    'Symbol1copy29_1361': ('Five taps a square; slide the red block out', -30),
    'Tween2copy2_1287': 'Drag a slider: linked ones go opposite',
}

STRIP_H = 30
STRIP_GAP = 6
SIZE = 16


def _points(shape):
    """The points that bound one shape (roughly, for layout)."""
    if 'rect' in shape:
        x, y, w, h = shape['rect']
        return [(x, y), (x + w, y + h)]
    if 'circle' in shape:
        cx, cy, r = shape['circle']
        return [(cx - r, cy - r), (cx + r, cy + r)]
    if 'ellipse' in shape:
        cx, cy, rx, ry = shape['ellipse']
        return [(cx - rx, cy - ry), (cx + rx, cy + ry)]
    for key in ('poly', 'polyline'):
        if key in shape:
            v = shape[key]
            return list(zip(v[0::2], v[1::2]))
    if 'path' in shape:
        v = [float(t) for t in re.findall(r'-?\d+(?:\.\d+)?', shape['path'])]
        return list(zip(v[0::2], v[1::2]))
    return []


def art_box(cls):
    pts = []
    for lay in cls.get('art', []):
        for s in lay.get('shapes', []):
            pts += _points(s)
    if not pts:
        return None
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def rule_strip(rule, cx, bottom, width):
    """The strip as wide as the board; its words as large as fit, from 14 to 16."""
    size = max(14, min(SIZE, (width - 20) / (0.66 * len(rule))))
    w = max(width, text_width(rule, size, bold=True) + 20)
    top = bottom - STRIP_H
    return [rect(cx - w / 2, top, w, STRIP_H, r=STRIP_H / 2, fill=alpha('#17131f', 0.86),
                 stroke=alpha('#ffffff', 0.5), lw=1.5, hit=False),
            text(rule, cx, top + STRIP_H / 2 + size * 0.36, size=size, bold=True, align='center', fill='#fff6dc',
                 hit=False)]


# The frames a game's rule strip shows on, for a board that leaves once it
# is solved (by default a strip shows on every frame): room 16's zones
# board slides away from frame 11 and its strip goes with it.
RULE_FRAMES = {'Symbol90_341': [1, 10]}


def add_rules(classes):
    """Adds its rule strip to each game class of the list, on every frame
    or on those RULE_FRAMES gives."""
    for cls in classes:
        rule = RULES.get(cls['name'])
        if not rule:
            continue
        rule, dx, where = (tuple(rule) + (0, 'above')[len(rule) - 1:])[:3] if isinstance(rule, tuple) else (rule, 0, 'above')
        box = art_box(cls)
        if box is None:
            raise ValueError('%s: no art to put its rule line above' % cls['name'])
        x0, y0, x1, y1 = box
        bottom = y0 - STRIP_GAP if where == 'above' else y1 + STRIP_GAP + STRIP_H
        # A board whose art is drawn at another scale (its first layer's pose)
        # gets its strip at that scale too.
        pose = cls['art'][0].get('from')
        cls.setdefault('art', []).append(layer(rule_strip(rule, (x0 + x1) / 2 + dx, bottom, min(x1 - x0, 360)),
                                               frames=RULE_FRAMES.get(cls['name']), frm=pose))
    return classes


def check_links(name, arr, pos, piece_r, clear=8, square=False, positions=None):
    """Every link of a board shows between the pieces it joins, at least
    `clear` units of it, and passes under no other piece; every position is
    joined to another by a link. `arr[k]` lists the positions position k is
    joined to (a one-way link is listed once); `piece_r` is the radius of
    the round pieces or, with `square`, half the side of the square ones;
    `positions` (all of 1..len(arr)-1 unless given) are those a piece can
    stand on."""
    ks = list(positions) if positions is not None else list(range(1, len(arr)))

    def under(px, py, k, margin):
        cx, cy = pos(k)
        if square:
            return abs(px - cx) < piece_r + margin and abs(py - cy) < piece_r + margin
        return math.hypot(px - cx, py - cy) < piece_r + margin

    edges = set()
    for a, lst in enumerate(arr):
        for b in lst:
            edges.add((min(a, b), max(a, b)))
    for k in ks:
        if not any(k in e for e in edges):
            raise ValueError('%s: the position %d has no link' % (name, k))
    for a, b in sorted(edges):
        (x0, y0), (x1, y1) = pos(a), pos(b)
        steps = max(1, int(math.hypot(x1 - x0, y1 - y0)))
        shown = 0
        for i in range(steps + 1):
            px, py = x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps
            if under(px, py, a, 0) or under(px, py, b, 0):
                continue
            shown += 1
            for k in ks:
                if k not in (a, b) and under(px, py, k, 3):
                    raise ValueError('%s: the link %d-%d passes under the piece on %d' % (name, a, b, k))
        if shown < clear:
            raise ValueError('%s: the link %d-%d is hidden under its two pieces' % (name, a, b))
