#!/usr/bin/env python3
"""Writes all of Latchkey's content under content/ (see
docs/content-format.md). The JSON it writes is committed and is what the
game reads; run this again after changing any module here, then check the
result with the driver's screenshots. The output is the same on every run,
so CI regenerates it and fails when a committed file differs.

    python3 tools/content/gen_content.py [CONTENT_DIR]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lkart import klass, place, write_json  # noqa: E402
import app_icon  # noqa: E402
import doors  # noqa: E402
import items  # noqa: E402
import level_select  # noqa: E402
import locks  # noqa: E402
import minigames_a  # noqa: E402
import minigames_b  # noqa: E402
import minigames_c  # noqa: E402
import props_animated  # noqa: E402
import props_click  # noqa: E402
import room_contents  # noqa: E402
import rooms  # noqa: E402
import screens  # noqa: E402
import ui  # noqa: E402
import zoom_view  # noqa: E402

PUBLISHER = 'https://latchkey-games.example'


def root_class():
    return klass('Root', stops=[1], children=[
        place('Symbol188_1', 'gameMc'),
        place('Symbol226copy_1376', 'waitMc'),
        place('Symbol1copy69_1380', 'pauseMclip'),
        place('Symbol48copy_1373', 'sound_mc', x=ui.SOUND_POS[0], y=ui.SOUND_POS[1]),
    ])


def settings():
    return {
        'ads': {
            'enabled': True,
            'banner': 'latchkey-house/banner-bottom',
            'interstitial': 'latchkey-house/interstitial-level',
            'house': [
                {'title': 'Keyhole Manor', 'tagline': 'A mansion of secrets, one key at a time.',
                 'colour': '#5b3f8a', 'store': 'Symbol194_37'},
                {'title': 'Lighthouse', 'tagline': 'Escape the tower before the tide turns.',
                 'colour': '#2f8fb3', 'store': 'Symbol21_6'},
            ],
        },
        'walkthroughs': ['%s/walkthrough/rooms-%d-%d' % (PUBLISHER, b * 10 + 1, b * 10 + 10) for b in range(10)],
        'stores': {
            'Symbol194_37': PUBLISHER + '/store/keyhole-manor',
            'Symbol201_43': PUBLISHER + '/games',
            'Symbol21_6': PUBLISHER + '/store/lighthouse',
        },
        # An upright window stretches the stage as a phone does; a wider one
        # letterboxes it ("stretch" and "letterbox" force one or the other).
        'window': {'fit': 'auto'},
    }


# Library files written from a module's classes() (and art_defs(), when it has them).
CLASS_LIBRARIES = [
    ('props_animated.json', props_animated),
    ('props_click.json', props_click),
    ('locks.json', locks),
    ('minigames_a.json', minigames_a),
    ('minigames_b.json', minigames_b),
    ('minigames_c.json', minigames_c),
]


def library(module):
    out = {'classes': module.classes()}
    if hasattr(module, 'art_defs'):
        out['art_defs'] = module.art_defs()
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    generate(out)
    print('wrote content to', out)


def generate(out):
    for sub in ('library', 'screens', 'levels'):
        os.makedirs(os.path.join(out, sub), exist_ok=True)

    files = [('root.json', {'classes': [root_class()]}),
             (os.path.join('library', 'ui.json'), {'art_defs': ui.art_defs(), 'classes': ui.classes()}),
             (os.path.join('library', 'doors.json'), {'classes': doors.classes()}),
             (os.path.join('library', 'app_icon.json'), {'classes': app_icon.classes()}),
             (os.path.join('library', 'items.json'), {'art_defs': items.art_defs(), 'classes': items.classes()})]
    room_classes, levels = rooms.build()
    for name, classes in room_contents.library_files().items():
        files.append((os.path.join('library', name), {'classes': classes}))
    files.append((os.path.join('library', 'level_select.json'), {'classes': level_select.classes()}))
    files.append((os.path.join('library', 'rooms.json'), {'art_defs': rooms.art_defs(), 'classes': room_classes}))
    files.append((os.path.join('screens', 'game_screen.json'),
                  {'classes': [screens.game_screen()] + screens.screen_classes()}))
    files.append(('settings.json', settings()))
    for name, module in CLASS_LIBRARIES:
        files.append((os.path.join('library', name), library(module)))

    # Each room's close button goes where it covers none of its zoomed
    # pictures, measured on the classes just built.
    classes, defs = [], {}
    for _, obj in files:
        classes += obj.get('classes', [])
        defs.update(obj.get('art_defs', {}))
    lib = zoom_view.Library(classes, defs)
    zoom_view.place_close_panels(levels, lib)
    zoom_view.place_open_view_close(levels, lib, lib.classes['G_OpenViewClose'])

    levels_dir = os.path.join(out, 'levels')
    for name in os.listdir(levels_dir):
        if name.startswith('level_') and name.endswith('.json'):
            os.remove(os.path.join(levels_dir, name))
    for name, obj in files:
        write_json(os.path.join(out, name), obj)
    for lv in levels:
        write_json(os.path.join(levels_dir, 'level_%03d.json' % lv['level']), lv)

if __name__ == '__main__':
    main()
