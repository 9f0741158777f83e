#!/usr/bin/env python3
"""Checks that nothing a room places hides the scenery its wall gets by the
shared rules (rooms.wall_scenery: the lamp, the window and its curtains,
the painting, the round window, each of the small frames). A lock, panel,
banner or prop drawn over part of a window or picture leaves a half-hidden
object that looks as if it mattered and does nothing; the room moves its
clip, drops the scenery from that wall (`wall_feature=False`,
`wall_note=False`, `lamp=False` on its room_kit.room decorator) or says the
clip lies there on purpose (`over_scenery`).

Every clip the room's function places is measured on each frame it rests
on (its own art and its children, by the shapes that hide what is behind
them: not shadows, sheens and glows), as the committed content draws it,
against each piece of scenery (measured the same way). Each
overlap of more than EDGE units both ways is reported with the room's
number, the clip and the two boxes; so is a declaration that names a clip
the room does not place or scenery its wall does not have, or that covers
nothing.

    python3 tools/content/check_scenery.py [CONTENT_DIR]
"""

import glob
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import room_contents  # noqa: E402
import rooms  # noqa: E402
import zoom_view  # noqa: E402

# Boxes that only touch (a frame's stroke against a lock's rim) are not
# counted as covering.
EDGE = 4


def load_library(content):
    classes, defs = [], {}
    files = [os.path.join(content, 'root.json')] + sorted(
        glob.glob(os.path.join(content, 'library', '*.json')) + glob.glob(os.path.join(content, 'screens', '*.json')))
    for f in files:
        with open(f, encoding='utf-8') as fh:
            obj = json.load(fh)
        classes += obj.get('classes', [])
        defs.update(obj.get('art_defs', {}))
    return zoom_view.Library(classes, defs, solid=True)


def scenery_boxes(level, pal, defs):
    """[(what, stage box)] of the room's wall scenery, by its solid shapes."""
    out = []
    for what, shapes in rooms.wall_scenery(level, pal, random.Random(level)):
        box = None
        for s in shapes:
            sb = zoom_view.shape_box(s, defs, solid=True)
            if sb is not None:
                box = zoom_view._union(box, sb)
        if box is not None:
            out.append((what, box))
    return out


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > EDGE and min(a[3], b[3]) - max(a[1], b[1]) > EDGE


def fmt(b):
    return 'x %.0f..%.0f, y %.0f..%.0f' % (b[0], b[2], b[1], b[3])


def resting_frames(lib, p):
    """The frames a placed clip shows while nothing plays it: the one it
    starts on and every frame its timeline stops at (a projector showing
    its picture, a lid lifted), but for a host's open view (its "panel"
    frame), which lies over the whole room with its close button, as a
    zoom does."""
    cls = lib.classes[p['class']]
    frames = {lib.frame_of(p['class'], p.get('start'))} | set(cls.get('stops', []))
    panel = str(cls.get('params', {}).get('panel', ''))
    return sorted(f for f in frames if not (panel.isdigit() and f == int(panel)))


def shape_boxes(lib, cls, frame, m, text=None, style=None):
    """The stage boxes of each shape a clip of class `cls` draws on that
    frame (its children on their start frames), placed by matrix `m`: a
    clip whose art is spread out (a sign and a shelf) covers only where it
    draws."""
    c = lib.classes[cls]
    length = c.get('frames', 1)
    out = []
    for lay in c.get('art', []):
        a, b = zoom_view._span(lay.get('frames'), length)
        if a <= frame <= b:
            lm = zoom_view._mul(m, zoom_view._layer_matrix(lay, frame, length))
            for s in lay['shapes']:
                sb = zoom_view.shape_box(s, lib.defs, solid=True)
                if sb is not None:
                    out.append(zoom_view._transformed(lm, sb))
    field = dict(c.get('text') or {})
    field.update(style or {})
    words = text if text is not None else field.get('text', '')
    if words and zoom_view.hides(dict(field, text=words)):
        x, y = field.get('at', [0, 0])
        size = field.get('size', 20)
        line = field.get('lineHeight') or 1.25 * size
        for i, ln in enumerate(words.split('\n')):
            tb = zoom_view._text_box(ln, x, y + i * line, size, field.get('bold', False), field.get('align', 'left'))
            out.append(zoom_view._transformed(m, tb))
    for ch in c.get('children', []):
        a, b = zoom_view._span(ch.get('frames'), length)
        if a <= frame <= b and ch.get('visible') is not False:
            out += shape_boxes(lib, ch['class'], lib.frame_of(ch['class'], ch.get('start')),
                               zoom_view._mul(m, zoom_view.placement_matrix(ch)), ch.get('text'), ch.get('textStyle'))
    return out


def covering(lib, p, scenery):
    """[(what, its box, the clip's box)] for each piece of scenery the placed
    clip covers on one of its resting frames (the first such frame)."""
    out = {}
    for frame in resting_frames(lib, p):
        boxes = shape_boxes(lib, p['class'], frame, zoom_view.placement_matrix(p), p.get('text'), p.get('textStyle'))
        if not boxes:
            continue
        whole = boxes[0]
        for b in boxes[1:]:
            whole = zoom_view._union(whole, b)
        for what, sbox in scenery:
            if what not in out and any(overlap(b, sbox) for b in boxes):
                out[what] = (what, sbox, whole)
    return list(out.values())


def room_faults(level, lib):
    """The faults of one room, as lines naming it."""
    pal = rooms.palette(level)
    fn = room_contents.room_function(level)
    furnished = room_contents.contents(level, pal, rooms.door_x(level))
    placed = furnished['children'] + furnished.get('top', [])
    scenery = scenery_boxes(level, pal, lib.defs)
    names = {p.get('name') for p in placed if p.get('name')}
    declared = fn.over_scenery
    faults, used = [], set()
    for clip, covered in sorted(declared.items()):
        if clip not in names:
            faults.append('room %d: over_scenery names %s, which the room does not place' % (level, clip))
        for what in covered:
            if what not in {w for w, _ in scenery}:
                faults.append('room %d: over_scenery says %s covers the %s, which its wall does not have' %
                              (level, clip, what))
    for p in placed:
        label = p.get('name') or '(%s)' % p['class']
        for what, sbox, box in sorted(covering(lib, p, scenery), key=lambda t: t[2]):
            if what in declared.get(p.get('name'), ()):
                used.add((p.get('name'), what))
                continue
            faults.append('room %d: %s (%s) hides part of the %s (%s)' % (level, label, fmt(box), what, fmt(sbox)))
    for clip, covered in sorted(declared.items()):
        for what in covered:
            if clip in names and (clip, what) not in used and what in {w for w, _ in scenery}:
                faults.append('room %d: over_scenery says %s covers the %s, but it does not' % (level, clip, what))
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    lib = load_library(content)
    faults = []
    for level in range(1, 101):
        faults += room_faults(level, lib)
    for f in faults:
        print(f)
    if faults:
        print('%d clips hide their room\'s wall scenery (see tools/content/check_scenery.py)' % len(faults))
        return 1
    print('no room hides its wall scenery')
    return 0


if __name__ == '__main__':
    sys.exit(main())
