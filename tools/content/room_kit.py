"""Pieces of room furniture that more than one range of rooms uses."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, klass, layer, lin, place, rect, shade, soft_shadow  # noqa: E402
from props_animated import TORCH_WINDOW  # noqa: E402


# The door classes a room's door can be, by the level plan's letter.
DOOR_CLASSES = {'A': 'Symbol162_730', 'B': 'Symbol185_522', 'C': 'Symbol162copy_750', 'D': 'Symbol25_79'}


def room(title, door, zoom=False, wall_feature=True, wall_note=True, lamp=True, over_scenery=None):
    """Marks a room's function with what the room is beyond its contents:
    the title on its plaque, its door (a letter of DOOR_CLASSES), whether
    it holds clips that zoom (it then gets the zoom overlay and no tray),
    whether its wall keeps the window or picture the room's number gives
    it (False where the room's own things hang in that place), whether
    a wall of small frames keeps its framed note (False where the room's
    own things would hide part of it: a half-hidden note looks like a clue),
    whether it keeps the lamp the shared rules hang (False where the room's
    own things hang there), and which of its clips lie over that scenery on
    purpose (`over_scenery`: {clip: [what it covers, as rooms.wall_scenery
    names it]}, say a curtain drawn over the window)."""
    assert door in DOOR_CLASSES, door

    def mark(fn):
        fn.title, fn.door, fn.zoom, fn.wall_feature = title, DOOR_CLASSES[door], zoom, wall_feature
        fn.wall_note, fn.lamp, fn.over_scenery = wall_note, lamp, dict(over_scenery or {})
        return fn
    return mark


def torch_picture_card(name, shapes):
    """What the torch picture (Symbol5copy8_575) shows once lit: a still
    card stacked just behind it, at its place and scale, filling its
    window. `shapes` are drawn on the card, around the window's centre."""
    x, y, w, h = TORCH_WINDOW
    cx, cy = x + w / 2, y + h / 2
    card = [rect(x, y, w, h, fill='#f3ead2', hit=False)]
    return klass(name, stops=[1], static=True, art=[layer(card), layer(shapes, frm={'x': cx, 'y': cy})])


# The inside of each piece of furniture that opens, around its origin, as
# (x, y, w, h): what its open doors, lid or drawers uncover (the window its
# prop's docstring gives in props_click.py / props_animated.py).
OPENINGS = {
    'Symbol89_624': [(-53, -48, 106, 96)],  # the padlocked cabinet
    'Symbol316_611': [(-64, -46, 128, 100)],  # the low cupboard
    'Symbol6copy27_966': [(-44, -86, 88, 172)],  # the record cupboard
    'Symbol1copy93_987': [(-66, -108, 132, 218)],  # the wardrobe
    'Symbol174_608': [(-54, -30, 108, 74)],  # the lidded cardboard box
    'Symbol3copy21_643': [(-58, y, 116, 34) for y in (-72, -22, 28)],  # the chest's three drawers
    'Symbol158_459': [(-88, -71, 176, 142)],  # the steel lockbox, inside its frame (locks.lock_box)
}
CARDBOARD = '#9a6a38'


def furniture_back(cls, cx, cy, scale=1, col='#6a4222'):
    """The back boards inside a piece of furniture of class `cls` (one of
    OPENINGS) placed at (cx, cy) at that scale. The furniture's open inside
    is only a tint, so that what it holds (stacked behind it) shows and
    takes clicks; a room draws this behind what the furniture holds, so the
    opened furniture shows its own back and not the wall behind it."""
    out = []
    for ox, oy, ow, oh in OPENINGS[cls]:
        w, h = ow * scale, oh * scale
        x, y = cx + ox * scale, cy + oy * scale
        out += [rect(x, y, w, h, r=3, fill=lin(x, y, x + w, y, shade(col, -0.1), col, shade(col, -0.2)), hit=False)]
        out += [rect(x + w * i / 4, y, 1.5, h, fill=shade(col, -0.4), hit=False) for i in range(1, 4)]
    return out


# What the back boards are made of, where it is not wood.
BACK_COLOURS = {'Symbol174_608': CARDBOARD, 'Symbol158_459': '#6b7a83'}


def back_class_name(cls):
    return 'G_Back_' + cls


def back_classes():
    """One class of back boards for each kind of furniture that opens."""
    return [klass(back_class_name(cls), stops=[1], static=True,
                  art=[layer(furniture_back(cls, 0, 0, col=BACK_COLOURS.get(cls, '#6a4222')))])
            for cls in sorted(OPENINGS)]


def furniture_backs(children):
    """The back boards of every piece of furniture that opens among a room's
    placements, placed where the furniture stands: the room lays them under
    everything it places, so an opened piece shows its own back."""
    out = []
    for c in children:
        if c.get('class') in OPENINGS:
            out.append(place(back_class_name(c['class']), x=c.get('x', 0), y=c.get('y', 0), scale=c.get('scale')))
    return out


def gbox_inside(cx, cy, w, h, col):
    """The floor of an open G_Box of that size and colour placed at (cx,
    cy): a room draws it behind what the box holds."""
    return soft_shadow(cx - w / 2, cy - h / 2, w, h, r=8, a=0.3) + [
        rect(cx - w / 2, cy - h / 2, w, h, r=8, fill=shade(col, -0.55), hit=False)]


def gbox(name, w, h, col, children, front=None):
    """A G_Box: frame 1 closed with its puzzle on the front; the lid lifts
    over 2-11; frame 12 ("end") open, the inside clear so what is stacked
    behind it shows and takes clicks."""
    body = soft_shadow(-w / 2, -h / 2, w, h, r=8, a=0.3) + [
        rect(-w / 2, -h / 2, w, h, r=8, fill=lin(0, -h / 2, 0, h / 2, shade(col, 0.15), shade(col, -0.15)),
             stroke=shade(col, -0.5), lw=2)]
    lid = [rect(-w / 2 - 4, -h / 2 - 14, w + 8, 18, r=5, fill=lin(0, -h / 2 - 14, 0, -h / 2 + 4, shade(col, 0.3),
                                                                    shade(col, -0.05)), stroke=shade(col, -0.5),
                lw=2, hit=False)]
    # Open, only the box's walls are drawn and its inside is a light shade:
    # what lies in it (stacked behind, over the box's floor, gbox_inside)
    # stays in sight.
    wall = 12
    open_ = [rect(-w / 2, -h / 2, w, wall, fill=shade(col, -0.15), hit=False),
             rect(-w / 2, h / 2 - wall, w, wall, fill=shade(col, -0.15), hit=False),
             rect(-w / 2, -h / 2, wall, h, fill=shade(col, -0.15), hit=False),
             rect(w / 2 - wall, -h / 2, wall, h, fill=shade(col, -0.15), hit=False),
             rect(-w / 2 + wall, -h / 2 + wall, w - 2 * wall, 8, fill=alpha('#000000', 0.25), hit=False),
             rect(-w / 2, -h / 2, w, h, r=8, stroke=shade(col, -0.5), lw=2, hit=False),
             rect(-w / 2 + wall, -h / 2 + wall, w - 2 * wall, h - 2 * wall, r=4, stroke=alpha('#000000', 0.4), lw=2,
                  hit=False)]
    art = [layer(body + (front or []), frames=[1, 11]), layer(lid, frames=[1, 1]),
           layer(lid, frames=[2, 11], frm={'y': 0}, to={'y': -16}),
           layer([rect(-w / 2 - 4, -h / 2 - 26, w + 8, 14, r=5, fill=shade(col, -0.3), stroke=shade(col, -0.5),
                       lw=2, hit=False)] + open_, frames=[12, 12])]
    # Input is off while the lid lifts (frames 2 to 11).
    return klass(name, frames=12, labels={'end': 12}, stops=[1, 12], art=art, children=children,
                 params={'kind': 'locked', 'steps': '2: lock_on; 11: lock_off'})


# --- a room's drop table -------------------------------------------------------
#
# A room lists in its 'drops' entry which inventory item works on which of its
# clips, and what the item does there (content/levels: data.drops). A row
# naming several items moves its target on by one step per item, whichever
# arrives first; its cases are tried in order and the first whose `shows`
# matches the target's frame applies.

def drop(items, target, *cases):
    """Items (their ids) that work on `target` (instance names from the game
    screen, "solve1.board1"); without cases the target plays from frame 2
    when it shows frame 1."""
    return {'items': list(items), 'target': target, 'cases': list(cases) or [play_from(2, shows=1)]}


def _case(do, frame=None, shows=None, child=None):
    out = {'do': do}
    if frame is not None:
        out['frame'] = frame
    if shows is not None:
        out['shows'] = shows
    if child is not None:
        out['child'] = child  # the target's child that moves instead of it
    return out


def play_from(frame, shows=None, child=None):
    return _case('play_from', frame, shows, child)


def stop_at(frame, shows=None, child=None):
    return _case('stop_at', frame, shows, child)


def play_on(child=None):
    return _case('play_on', child=child)


def advance(child=None):
    return _case('advance', child=child)


# --- what a clue picture shows ---------------------------------------------------

def with_clue(cls, shows=None, legend=None):
    """A clue class that also records, in its "clue" param, the words for what
    its picture shows, in order: digits, letters, colour letters or the names
    of locks.SYMBOL_NAMES. Give it the same list the picture is drawn from;
    check_clues.py finds each lock's code among them. A card that says what
    stands for what ({1: 'circle', ...}) records that in "clue_legend", so a
    code shown through it (a date read as shapes) is found too."""
    params = dict(cls.get('params', {}))
    if shows is not None:
        params['clue'] = ' '.join(str(w) for w in shows)
    if legend:
        params['clue_legend'] = ' '.join('%s=%s' % kv for kv in sorted(legend.items()))
    if params:
        cls['params'] = params
    return cls
