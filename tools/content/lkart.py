"""Small helpers for writing Latchkey content: colours, shapes, layers,
placements and classes as the JSON the content loader reads
(docs/content-format.md), plus a compact JSON writer."""

import json
import math


# ---------------------------------------------------------------- numbers

def n(v):
    """A coordinate rounded for the files: whole numbers stay whole."""
    v = round(float(v), 1)
    return int(v) if v == int(v) else v


def ns(vals):
    return [n(v) for v in vals]


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip('#')
    if len(c) == 3:
        c = ''.join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b, a=None):
    cl = lambda v: max(0, min(255, int(round(v))))
    s = '#%02x%02x%02x' % (cl(r), cl(g), cl(b))
    if a is not None and a < 1:
        s += '%02x' % cl(a * 255)
    return s


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c, f):
    """f > 0 lightens towards white, f < 0 darkens towards black."""
    return mix(c, '#ffffff', f) if f >= 0 else mix(c, '#000000', -f)


def alpha(c, a):
    return hexc(*rgb(c), a)


def lum(c):
    r, g, b = rgb(c)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


# ---------------------------------------------------------------- paints

def lin(x0, y0, x1, y1, *stops):
    """Linear gradient; stops are (offset, colour) pairs or bare colours spread evenly."""
    return {"linear": ns([x0, y0, x1, y1]), "stops": _stops(stops)}


def rad(cx, cy, r0, cx1, cy1, r1, *stops):
    return {"radial": ns([cx, cy, r0, cx1, cy1, r1]), "stops": _stops(stops)}


def _stops(stops):
    if all(isinstance(s, str) for s in stops):
        k = len(stops) - 1
        return [[n(i / k), s] for i, s in enumerate(stops)]
    return [[n(o), c] for o, c in stops]


# ---------------------------------------------------------------- shapes

def _paint(d, fill=None, stroke=None, lw=None, a=None, hit=None):
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = stroke
        if lw is not None:
            d["lw"] = n(lw)
    if a is not None and a != 1:
        d["alpha"] = n(a) if a >= 0.1 else round(a, 3)
    if hit is False:
        d["hit"] = False
    return d


def rect(x, y, w, h, fill=None, stroke=None, lw=None, r=None, a=None, hit=None):
    d = {"rect": ns([x, y, w, h])}
    if r:
        d["r"] = n(r)
    return _paint(d, fill, stroke, lw, a, hit)


def circle(cx, cy, r, fill=None, stroke=None, lw=None, a=None, hit=None):
    return _paint({"circle": ns([cx, cy, r])}, fill, stroke, lw, a, hit)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, lw=None, a=None, hit=None):
    return _paint({"ellipse": ns([cx, cy, rx, ry])}, fill, stroke, lw, a, hit)


def _flat(pts):
    out = []
    for p in pts:
        if isinstance(p, (tuple, list)):
            out += [p[0], p[1]]
        else:
            out.append(p)
    return ns(out)


def poly(pts, fill=None, stroke=None, lw=None, a=None, hit=None):
    return _paint({"poly": _flat(pts)}, fill, stroke, lw, a, hit)


def polyline(pts, stroke=None, lw=None, fill=None, a=None, hit=None):
    return _paint({"polyline": _flat(pts)}, fill, stroke, lw, a, hit)


def path(d, fill=None, stroke=None, lw=None, a=None, hit=None):
    return _paint({"path": d}, fill, stroke, lw, a, hit)


def text(s, x, y, size=20, bold=False, align='left', fill='#000000', outline=None, ow=None, a=None, hit=None):
    d = {"text": s, "at": ns([x, y]), "size": n(size)}
    if bold:
        d["bold"] = True
    if align != 'left':
        d["align"] = align
    d["fill"] = fill
    if outline:
        d["outline"] = outline
        d["outlineWidth"] = n(ow or 2)
    if a is not None and a != 1:
        d["alpha"] = n(a)
    if hit is False:
        d["hit"] = False
    return d


def use(name, dx=0, dy=0, scale=None):
    d = {"use": name}
    if dx:
        d["dx"] = n(dx)
    if dy:
        d["dy"] = n(dy)
    if scale is not None and scale != 1:
        d["scale"] = n(scale) if scale >= 0.1 else round(scale, 3)
    return d


def text_width(s, size, bold=False):
    """Rough width of a line of DejaVu Sans, for layout only."""
    return len(s) * size * (0.66 if bold else 0.6)


# ------------------------------------------------------------ geometry aids

def arc_pts(cx, cy, r, a0, a1, steps=None, ry=None):
    """Points along an arc; angles in degrees, 0 = right, clockwise on screen."""
    ry = r if ry is None else ry
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / 8))
    out = []
    for i in range(steps + 1):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.cos(t), cy + ry * math.sin(t)))
    return out


def ring_segment(cx, cy, r_in, r_out, a0, a1, **kw):
    pts = arc_pts(cx, cy, r_out, a0, a1) + list(reversed(arc_pts(cx, cy, r_in, a0, a1)))
    return poly(pts, **kw)


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def thick_line(x0, y0, x1, y1, w, **kw):
    """A straight stroke as a filled quad (the painter draws butt caps)."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    px, py = -dy / L * w / 2, dx / L * w / 2
    return poly([(x0 + px, y0 + py), (x1 + px, y1 + py), (x1 - px, y1 - py), (x0 - px, y0 - py)], **kw)


def round_line(x0, y0, x1, y1, w, fill, **kw):
    """A thick stroke with round caps: a quad and two discs."""
    return [thick_line(x0, y0, x1, y1, w, fill=fill, **kw),
            circle(x0, y0, w / 2, fill=fill, **kw), circle(x1, y1, w / 2, fill=fill, **kw)]


def soft_shadow(x, y, w, h, r=0, a=0.28, spread=6, steps=3, dy=4):
    """A blurred-looking drop shadow: a few growing, fading rounded rects."""
    out = []
    for i in range(steps):
        g = spread * (i + 1) / steps
        out.append(rect(x - g / 2, y + dy - g / 2, w + g, h + g, r=r + g / 2, fill=alpha('#000000', a / steps),
                        hit=False))
    return out


def soft_disc_shadow(cx, cy, r, a=0.3, spread=6, steps=3, dy=4):
    return [circle(cx, cy + dy, r + spread * (i + 1) / steps / 2, fill=alpha('#000000', a / steps), hit=False)
            for i in range(steps)]


def chosen_mark(w, h, ink='#2b1d14', white='#ffffff'):
    """The mark of the tile the player chose in the swap games: a black and
    white frame round its w x h edge and a black arrow on its top, plain in
    greyscale on any colour or picture and apart from the soft light on the
    tiles it may trade with."""
    return [rect(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, r=9, stroke=ink, lw=5, hit=False),
            rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, r=6, stroke=white, lw=2.5, hit=False),
            poly([(-11, -h / 2 + 9), (11, -h / 2 + 9), (0, -h / 2 + 24)], fill=ink, stroke=white, lw=1.5,
                 hit=False)]


# ------------------------------------------------------- layers and classes

def layer(shapes, frames=None, frm=None, to=None):
    d = {}
    if frames is not None:
        d["frames"] = frames
    d["shapes"] = _flatten(shapes)
    if frm is not None:
        d["from"] = {k: n(v) for k, v in frm.items()}
    if to is not None:
        d["to"] = {k: n(v) for k, v in to.items()}
    return d


def _flatten(items):
    out = []
    for it in items:
        if isinstance(it, list):
            out += _flatten(it)
        elif it is not None:
            out.append(it)
    return out


def place(cls, name=None, x=0, y=0, frames=None, scale=None, start=None, text=None, textStyle=None, params=None,
          **kw):
    d = {}
    if name:
        d["name"] = name
    d["class"] = cls
    if frames is not None:
        d["frames"] = frames
    if x:
        d["x"] = n(x)
    if y:
        d["y"] = n(y)
    if scale is not None and scale != 1:
        d["scale"] = round(scale, 3)  # scales keep their hundredths: 0.85 is not 0.8
    for k, v in kw.items():
        d[k] = n(v) if isinstance(v, float) else v
    if start is not None:
        d["start"] = start
    if text is not None:
        d["text"] = text
    if textStyle is not None:
        d["textStyle"] = textStyle
    if params:
        d["params"] = params
    return d


def klass(name, frames=1, labels=None, stops=None, static=False, art=None, children=None, text=None, params=None):
    d = {"name": name}
    if frames != 1:
        d["frames"] = frames
    if labels:
        d["labels"] = labels
    if stops is not None:
        d["stops"] = stops
    if static:
        d["static"] = True
    if art:
        d["art"] = art
    if children:
        d["children"] = children
    if text:
        d["text"] = text
    if params:
        d["params"] = params
    return d


# ------------------------------------------------------------- JSON writer
#
# The files are written the same way on every run, whatever order the
# generator built its dictionaries in: keys sorted (an object's identifying
# or geometry key first, so a line reads as what it is), numbers rounded to
# three decimals, whole numbers written without a decimal point.

LEADING_KEYS = ('level', 'name', 'class', 'rect', 'ellipse', 'circle', 'poly', 'polyline', 'path', 'text', 'use')


def _key_order(k):
    return (LEADING_KEYS.index(k), '') if k in LEADING_KEYS else (len(LEADING_KEYS), k)


def canonical(obj):
    """obj with its keys in the written order and its numbers rounded."""
    if isinstance(obj, dict):
        for k in obj:
            if not isinstance(k, str):
                raise TypeError('content keys must be strings, got %r' % (k,))
        return {k: canonical(obj[k]) for k in sorted(obj, key=_key_order)}
    if isinstance(obj, (list, tuple)):
        return [canonical(v) for v in obj]
    if isinstance(obj, (set, frozenset)):
        raise TypeError('a set has no fixed order; write a sorted list instead: %r' % (obj,))
    if isinstance(obj, float):
        if math.isnan(obj) or math.isinf(obj):
            raise ValueError('content numbers must be finite, got %r' % obj)
        v = round(obj, 3)
        return int(v) if v == int(v) else v
    return obj


def dumps(obj, indent=0, width=150):
    """JSON with small objects and arrays kept on one line, so the files
    stay readable and reviewable (one shape or placement per line)."""
    return _dumps(canonical(obj), indent, width)


def _dumps(obj, indent, width):
    flat = json.dumps(obj, separators=(', ', ': '), ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(obj, (dict, list)) or not obj:
        return flat
    pad = ' ' * (indent + 2)
    if isinstance(obj, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ': ' + _dumps(v, indent + 2, width) for k, v in obj.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
    # Arrays of plain numbers wrap as rows rather than one number a line.
    if all(isinstance(v, (int, float)) for v in obj):
        rows, row = [], []
        for v in obj:
            row.append(json.dumps(v))
            if len(', '.join(row)) > width - indent - 4:
                rows.append(', '.join(row[:-1]))
                row = [row[-1]]
        rows.append(', '.join(row))
        return '[\n' + ',\n'.join(pad + r for r in rows) + '\n' + ' ' * indent + ']'
    items = [pad + _dumps(v, indent + 2, width) for v in obj]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'


def write_json(path, obj):
    text = dumps(obj) + '\n'
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
