"""Rooms 34 to 66: what stands in each room beyond its walls, door and bar
(see room_contents.py and rooms_a.py for the form)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
import ui  # noqa: E402,F401

ROOM_CLASSES = []


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


ROOMS = {}
