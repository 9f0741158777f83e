#!/usr/bin/env python3
"""Checks that every code lock's combination is what its room shows: the
targets of each lock's frame_arr, read through the lock's dial symbols
(digits, letters, the colours' letters), must appear in that order among the
words and marks drawn by the room's own clips (its cards, pictures and
props; never the lock's own dials). A room whose clue is not written out
(things to count, arrows to copy) says how it shows the code in its module's
'clues' entry, and the check names any lock that has neither.

    python3 tools/content/check_clues.py [CONTENT_DIR]
"""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import locks  # noqa: E402
import room_contents  # noqa: E402

LETTERS = 'ABCDEFGHIJ'


def symbol(dial_set, target):
    """The mark that dial frame `target` shows, as a clue would write it; None when it has no written form."""
    if dial_set == 'DIG':
        return str(target % 10)
    if dial_set == 'LET':
        return LETTERS[target - 1]
    if dial_set == 'COL':
        return locks.COLOURS[target - 1][1]
    return None


def load_classes(content):
    out = {}
    for f in sorted(glob.glob(os.path.join(content, 'library', '*.json')) +
                    glob.glob(os.path.join(content, 'screens', '*.json'))):
        with open(f, encoding='utf-8') as fh:
            for c in json.load(fh).get('classes', []):
                out[c['name']] = c
    return out


def words(classes, name, skip, seen):
    """The texts a class draws, with its children's, in drawing order."""
    if name in seen or name not in classes or name in skip or name.startswith('G_Dial_'):
        return []
    seen.add(name)
    c = classes[name]
    out = [s['text'] for layer in c.get('art', []) for s in layer['shapes'] if 'text' in s]
    for ch in c.get('children', []):
        if 'text' in ch:
            out.append(ch['text'])
        out += words(classes, ch['class'], skip, seen)
    return out


def class_at(classes, level_children, path):
    names = path.split('.')
    cls = next((ch['class'] for ch in level_children if ch.get('name') == names[0]), None)
    for n in names[1:]:
        if cls not in classes:
            return None
        cls = next((ch['class'] for ch in classes[cls].get('children', []) if ch.get('name') == n), None)
    return cls


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    classes = load_classes(content)
    problems, checked, declared = [], 0, 0
    for f in sorted(glob.glob(os.path.join(content, 'levels', 'level_*.json'))):
        with open(f, encoding='utf-8') as fh:
            lv = json.load(fh)
        level = lv['level']
        said = room_contents.contents(level, {}, 0).get('clues', {})
        lock_classes = set()
        codes = []
        for path, data in sorted(lv.get('data', {}).items()):
            if 'frame_arr' not in data:
                continue
            cls = class_at(classes, lv['children'], path)
            lock_classes.add(cls)
            codes.append((path, cls, data['frame_arr'][1:]))
        shown = []
        seen = set()
        for ch in lv['children']:
            shown += words(classes, ch['class'], lock_classes, seen)
        for path, cls, targets in codes:
            where = 'level %d (%s): %s' % (level, os.path.basename(f), path)
            dial_set = locks.dial_set(cls)
            marks = [symbol(dial_set, t) for t in targets]
            if None in marks:
                if path in said:
                    declared += 1
                else:
                    problems.append('%s: its %s dials have no written form; the room must say how it shows %s'
                                    % (where, dial_set, targets))
                continue
            code = ''.join(marks)
            keep = r'[^0-9]' if dial_set == 'DIG' else r'[^A-Z]'
            written = re.sub(keep, '', ''.join(shown))
            if code in written:
                checked += 1
            elif path in said:
                declared += 1
            else:
                problems.append('%s: the code %s (targets %s) is not written anywhere in the room, and the room does '
                                'not say how it shows it' % (where, ' '.join(marks), targets))
    for p in problems:
        print(p)
    print('%d codes found written in their rooms, %d shown otherwise as their rooms say, %d problems'
          % (checked, declared, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
