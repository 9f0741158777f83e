"""The level select's grid: 100 room tiles on four pages of 480 units, the
swipe area behind them and the two page arrows. Writes
content/library/level_select.json.

The grid clip `level_mc` sits at x 960 on its first page, so page p (1..4)
is drawn at local x 480 * (p - 1) - 960 .. + 480."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import (alpha, circle, klass, layer, lin, place, poly, polyline, rad, rect, round_line, shade, soft_shadow, text,
                   write_json)

TILE = 76
GAP = 12
COLS = ROWS = 5
LEFT = (480 - (COLS * TILE + (COLS - 1) * GAP)) / 2
TOP = 150
PITCH_Y = TILE + 14
PAGES = 4


def page_x(p):
    return 480 * (p - 1) - 960


def tile():
    r = 14
    locked = [
        soft_shadow(0, 0, TILE, TILE, r=r, a=0.35),
        rect(0, 0, TILE, TILE, r=r, fill=lin(0, 0, 0, TILE, '#5d587a', '#403b58')),
        rect(3, 3, TILE - 6, TILE - 6, r=r - 3, stroke=alpha('#ffffff', 0.12), lw=2, hit=False),
        # A padlock.
        rect(26, 24, 24, 22, r=11, stroke='#2a2640', lw=5, hit=False),
        rect(22, 36, 32, 24, r=5, fill=lin(0, 36, 0, 60, '#9a96b4', '#77728f'), stroke='#2a2640', lw=2),
        circle(38, 46, 3.5, fill='#2a2640', hit=False),
        rect(36.5, 47, 3, 7, fill='#2a2640', hit=False),
    ]
    unlocked = [
        soft_shadow(0, 0, TILE, TILE, r=r, a=0.4),
        rect(0, 0, TILE, TILE, r=r, fill=lin(0, 0, 0, TILE, '#ffcf6e', '#f08a3c'), stroke='#b2551f', lw=2),
        rect(4, 4, TILE - 8, TILE * 0.42, r=r - 4, fill=alpha('#ffffff', 0.28), hit=False),
        # A little door in the corner: each tile is a room.
        rect(TILE - 21, TILE - 25, 13, 19, r=2, fill=alpha('#7a3414', 0.35), hit=False),
        circle(TILE - 11, TILE - 15, 1.4, fill=alpha('#fff3d6', 0.8), hit=False),
    ]
    number = place('G_TileNumber', 'txt', x=TILE / 2, y=TILE / 2 + 11, frames=2)
    # The tick of a solved room, shown by the level select.
    tick = place('G_TileTick', 'tick', x=TILE - 12, y=12, frames=2, visible=False)
    return klass('G_LevelTile', frames=2, stops=[1, 2],
                 art=[layer(locked, frames=1), layer(unlocked, frames=2)], children=[number, tick])


def tile_tick():
    return klass('G_TileTick', stops=[1], art=[layer([
        circle(1, 2, 15, fill=alpha('#000000', 0.3), hit=False),
        circle(0, 0, 15, fill=lin(0, -15, 0, 15, '#5fd38a', '#21864a'), stroke='#ffffff', lw=2.5, hit=False),
        polyline([(-7, 0), (-2, 6), (8, -6)], stroke='#ffffff', lw=4, hit=False)])])


def tile_number():
    return klass('G_TileNumber', stops=[1],
                 text={"text": "", "at": [0, 0], "size": 30, "bold": True, "align": "center", "fill": "#ffffff",
                       "outline": "#9c4515", "outlineWidth": 2.5})


def swipe_area():
    # Catches flicks between and around the tiles; drawn, but invisible.
    return klass('G_SwipeArea', stops=[1], art=[layer([rect(-960, 88, 1920, 652, fill=alpha('#000000', 0))])])


def arrow(name, left):
    s = 29
    pts = [(8, -13), (-6, 0), (8, 13)] if left else [(-8, -13), (6, 0), (-8, 13)]
    shapes = [
        [circle(0, 3 + i, s + 2 - i, fill=alpha('#000000', 0.12), hit=False) for i in range(3)],
        circle(0, 0, s, fill=lin(0, -s, 0, s, '#66d1b0', '#2b9a7c'), stroke='#1d6b56', lw=2.5),
        circle(0, -6, s - 7, fill=alpha('#ffffff', 0.18), hit=False),
    ]
    a, b, c = pts
    shapes += round_line(a[0], a[1], b[0], b[1], 7, '#ffffff', hit=False)
    shapes += round_line(b[0], b[1], c[0], c[1], 7, '#ffffff', hit=False)
    return klass(name, stops=[1], art=[layer(shapes)])


def grid():
    art = []
    children = [place('G_SwipeArea', 'sw')]
    for p in range(1, PAGES + 1):
        x0 = page_x(p)
        first, last = (p - 1) * 25 + 1, p * 25
        art += [
            rect(x0 + 20, 96, 440, 40, r=20, fill=alpha('#000000', 0.22), hit=False),
            text('Rooms %d \u2013 %d' % (first, last), x0 + 240, 123, size=20, bold=True, align='center',
                 fill='#ffe7bf', hit=False),
        ]
        # Page dots: this page's dot is lit, so each page says where it is.
        for d in range(PAGES):
            cx = x0 + 240 + (d - 1.5) * 22
            art.append(circle(cx, 640, 6 if d + 1 == p else 4.5,
                              fill='#ffcf6e' if d + 1 == p else alpha('#ffffff', 0.35), hit=False))
        for i in range(25):
            n = first + i
            col, row = i % COLS, i // COLS
            children.append(place('G_LevelTile', 'a%d' % n, x=x0 + LEFT + col * (TILE + GAP), y=TOP + row * PITCH_Y))
    return klass('G_LevelGrid', stops=[1], art=[layer(art)], children=children)


def classes():
    return [grid(), tile(), tile_number(), tile_tick(), swipe_area(), arrow('G_PagePrev', True), arrow('G_PageNext', False)]


def main():
    out = os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'library', 'level_select.json')
    write_json(out, {"classes": classes()})


if __name__ == '__main__':
    main()
