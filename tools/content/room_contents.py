"""What stands in each room beyond its walls, door and bar: the pickups,
props, locks and games of the level plan, their clue pictures and their
level data. rooms.py asks for each level's contents; each module's
room-specific classes (clue cards, zoom panels) go to its own library file,
content/library/room_props_<module>.json.

A level's entry: {'children': [placements, stacked above the door and below
the zoom overlay], 'data': {instance path: level data}, 'drops': [rows of
room_kit.drop: which item works on which clip], 'covers': {lid: [what it
hides]}, 'clues': {lock path: how the room shows its code}}. The drops go
into the level's data as data.drops."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import rooms_a  # noqa: E402
import rooms_b  # noqa: E402
import rooms_c  # noqa: E402

MODULES = {'a': rooms_a, 'b': rooms_b, 'c': rooms_c}


def room_function(level):
    """The function of the room module that declares room `level`; every
    room has one (room_kit.room marks it with the title, door and zoom)."""
    found = [m.ROOMS[level] for m in MODULES.values() if level in m.ROOMS]
    assert len(found) == 1, 'room %d is declared %d times' % (level, len(found))
    return found[0]


def contents(level, pal, dx):
    out = room_function(level)(pal, dx)
    out.setdefault('data', {})
    if out.get('drops'):
        out['data']['drops'] = out['drops']
    return out


def library_files():
    """{file name: classes} for each module's room-specific classes."""
    out = {}
    for key, m in MODULES.items():
        del m.ROOM_CLASSES[:]
        for level, fn in sorted(m.ROOMS.items()):
            fn({}, 0)
        seen, classes = set(), []
        for c in m.ROOM_CLASSES:
            if c['name'] not in seen:
                seen.add(c['name'])
                classes.append(c)
        out['room_props_%s.json' % key] = classes
    return out
