"""The game's icon (content/library/app_icon.json): a closed wooden door with
a golden key before it, on a rounded tile. It is drawn by the game's own
renderer into the window icon and, at build time, into the desktop icons, so
it must read at 16 pixels as well as at 512: few, bold shapes."""

from lkart import *
import ui

SIZE = 256  # authored units; the tile spans 0..SIZE both ways


def tile():
    return [
        rect(8, 8, 240, 240, r=54, fill=lin(0, 8, 0, 248, '#ffb347', '#f06d4f', '#9b3f6b')),
        rect(8, 8, 240, 240, r=54, stroke=alpha('#000000', 0.25), lw=4),
        ellipse(128, 52, 96, 38, fill=lin(0, 14, 0, 90, alpha('#ffffff', 0.38), alpha('#ffffff', 0)), hit=False),
    ]


def door():
    x, y, w, h = 74, 46, 108, 168
    return [
        rect(x - 12, y - 12, w + 24, h + 12, r=16, fill='#4a2416'),
        rect(x, y, w, h, r=10, fill=lin(x, 0, x + w, 0, '#b86a3c', '#8a4424')),
        rect(x + 14, y + 16, w - 28, 58, r=6, fill='#9c522c', stroke='#6b3318', lw=4),
        rect(x + 14, y + 92, w - 28, 58, r=6, fill='#9c522c', stroke='#6b3318', lw=4),
        circle(x + w - 20, y + 88, 9, fill='#ffd36b', stroke='#a86a12', lw=3),
        rect(x - 12, y + h - 4, w + 24, 10, r=4, fill='#3a1c10'),
    ]


def classes():
    return [
        klass('G_AppIconKey', stops=[1], art=[layer(ui.big_key(0, 0, 1.9))]),
        # "size": the square of authored units that the pictures show.
        klass('G_AppIcon', stops=[1], art=[layer(tile() + door())], params={'size': SIZE},
              children=[place('G_AppIconKey', x=126, y=186, rotation=-30)]),
    ]
