"""Pieces of room furniture that more than one range of rooms uses."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import klass, layer, lin, rect, shade, soft_shadow  # noqa: E402
from props_animated import TORCH_WINDOW  # noqa: E402


def torch_picture_card(name, shapes):
    """What the torch picture (Symbol5copy8_575) shows once lit: a still
    card stacked just behind it, at its place and scale, filling its
    window. `shapes` are drawn on the card, around the window's centre."""
    x, y, w, h = TORCH_WINDOW
    cx, cy = x + w / 2, y + h / 2
    card = [rect(x, y, w, h, fill='#f3ead2', hit=False)]
    return klass(name, stops=[1], static=True, art=[layer(card), layer(shapes, frm={'x': cx, 'y': cy})])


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
    # Open, only the box's sides are drawn: what it held (stacked behind it)
    # shows through the middle.
    t = 12
    open_ = [rect(x, y, ww, hh, fill=shade(col, -0.15), stroke=shade(col, -0.5), lw=2, hit=False)
             for x, y, ww, hh in ((-w / 2, -h / 2, w, t), (-w / 2, h / 2 - t, w, t),
                                  (-w / 2, -h / 2, t, h), (w / 2 - t, -h / 2, t, h))]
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
