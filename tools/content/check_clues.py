#!/usr/bin/env python3
"""Checks that every code lock's combination is what its room shows. Each
lock's targets (its frame_arr) are read through its dial symbols, and must
be found, in order, in one of the two things the room's own clips draw
(its cards, pictures and props, never the lock's own dials):

- written: the words and numbers drawn as text (digits for digit dials,
  letters for letter dials, the colours' letters for colour dials);
- pictured: the "clue" params of the classes the room places, in drawing
  order, read directly or through a card's "clue_legend" (what each word
  stands for, as a legend card draws it). A clue picture that shows its code without writing it (shapes,
  fruit, arrows, things to count, clock hands, paint cells) records there
  the words for what it draws (room_kit.clue), from the same list its art
  is drawn from: the digit, letter or colour letter, or the symbol's name
  as locks.SYMBOL_NAMES gives it.

A lock whose code is found in neither is reported, naming its level and
path; so is a code whose room would show it just as well with one dial
changed (so that changing a code without its clue always fails here), and
a room whose 'clues' entry names no code lock.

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

WRITTEN_SETS = ('DIG', 'DIG0', 'LET', 'COL')
# How many frames the dials of each set have.
DIAL_FRAMES = dict({name: frames for name, (frames, _) in locks.SETS.items()}, BRUSH=len(locks.BRUSHES))


def load_classes(content):
    out = {}
    for f in sorted(glob.glob(os.path.join(content, 'library', '*.json')) +
                    glob.glob(os.path.join(content, 'screens', '*.json'))):
        with open(f, encoding='utf-8') as fh:
            for c in json.load(fh).get('classes', []):
                out[c['name']] = c
    return out


def held(params):
    """(name, class) of the clips a prop places itself ("holds")."""
    out = []
    for part in (params or {}).get('holds', '').split(';'):
        first = part.strip().split(' ')[0] if part.strip() else ''
        if '=' in first:
            name, cls = first.split('=', 1)
            out.append((name, cls.split('@')[0]))
    return out


def kids(classes, cls, placement_params=None):
    """(name, class, text, params) of a class's children and held clips."""
    c = classes.get(cls, {})
    out = [(ch.get('name', ''), ch['class'], ch.get('text'), ch.get('params')) for ch in c.get('children', [])]
    for ps in (placement_params, c.get('params')):
        out += [(n, k, None, None) for n, k in held(ps)]
    return out


def drawn(classes, name, skip, seen, placement_params=None):
    """(texts, clue words, legend) a class draws, with its children's, in
    drawing order; the legend maps what a word stands for to the word."""
    if name in seen or name not in classes or name in skip or name.startswith('G_Dial_'):
        return [], [], {}
    seen.add(name)
    c = classes[name]
    texts = [s['text'] for layer in c.get('art', []) for s in layer['shapes'] if 'text' in s]
    marks = str(c.get('params', {}).get('clue', '')).split()
    legend = dict(reversed(kv.split('=', 1)) for kv in str(c.get('params', {}).get('clue_legend', '')).split())
    for _, cls, text, params in kids(classes, name, placement_params):
        if text:
            texts.append(text)
        t, m, lg = drawn(classes, cls, skip, seen, params)
        texts += t
        marks += m
        legend.update(lg)
    return texts, marks, legend


def class_at(classes, level_children, path):
    names = path.split('.')
    top = next((ch for ch in level_children if ch.get('name') == names[0]), None)
    if top is None:
        return None
    cls, params = top['class'], top.get('params')
    for n in names[1:]:
        if cls not in classes:
            return None
        found = next(((k, p) for name, k, _, p in kids(classes, cls, params) if name == n), None)
        if found is None:
            return None
        cls, params = found
    return cls


def contains(seq, run):
    return any(seq[i:i + len(run)] == run for i in range(len(seq) - len(run) + 1))


def check(content):
    """(problems, written, pictured) over every level of the content."""
    classes = load_classes(content)
    problems, written, pictured = [], 0, 0
    for f in sorted(glob.glob(os.path.join(content, 'levels', 'level_*.json'))):
        with open(f, encoding='utf-8') as fh:
            lv = json.load(fh)
        level = lv['level']
        said = room_contents.contents(level, {}, 0).get('clues', {})
        codes = []
        for path, data in sorted(lv.get('data', {}).items()):
            if not isinstance(data, dict) or 'frame_arr' not in data:
                continue
            codes.append((path, class_at(classes, lv['children'], path), data['frame_arr'][1:]))
        lock_classes = {cls for _, cls, _ in codes}
        texts, marks, legend, seen = [], [], {}, set()
        for ch in lv['children']:
            t, m, lg = drawn(classes, ch['class'], lock_classes, seen, ch.get('params'))
            texts += t
            marks += m
            legend.update(lg)
        for path in sorted(set(said) - {p for p, _, _ in codes}):
            problems.append('level %d (%s): its clues name %s, which holds no code' % (level, os.path.basename(f), path))
        def shown_as(dial_set, targets):
            """'written', 'pictured' or None: how the room shows these targets."""
            words = [locks.symbol_word(dial_set, t) for t in targets]
            if dial_set in WRITTEN_SETS:
                keep = r'[^0-9]' if dial_set in ('DIG', 'DIG0') else r'[^A-Z]'
                if ''.join(words) in re.sub(keep, '', ''.join(texts)):
                    return 'written'
            if contains(marks, words) or (legend and contains(marks, [legend.get(w) for w in words])):
                return 'pictured'
            return None

        for path, cls, targets in codes:
            where = 'level %d (%s): %s' % (level, os.path.basename(f), path)
            dial_set = locks.dial_set(cls)
            if cls and locks.lock_row(cls).get('lock') == 'none':
                continue  # a wheel to play with: it opens nothing
            words = [locks.symbol_word(dial_set, t) for t in targets] if dial_set else [None]
            if None in words:
                problems.append('%s: its %s dials (%s) have no words a clue could show for %s'
                                % (where, dial_set, cls, targets))
                continue
            how = shown_as(dial_set, targets)
            if how is None:
                problems.append('%s: the code %s (targets %s) is neither written in the room nor recorded by its '
                                'clue pictures (they show %s)' % (where, ' '.join(words), targets,
                                                                  ' '.join(marks) or 'nothing'))
                continue
            written += how == 'written'
            pictured += how == 'pictured'
            # The clue must tell this code from its neighbours: were one dial's
            # target changed, the room would no longer show the code.
            size = DIAL_FRAMES.get(dial_set, 0)
            for i, t in enumerate(targets):
                other = targets[:i] + [t % size + 1] + targets[i + 1:]
                if size > 1 and shown_as(dial_set, other):
                    problems.append('%s: the room shows %s as well as its code %s, so a changed code would pass '
                                    'unnoticed' % (where, other, targets))
                    break
    return problems, written, pictured


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    problems, written, pictured = check(content)
    for p in problems:
        print(p)
    print('%d codes written in their rooms, %d shown by their clue pictures, %d problems'
          % (written, pictured, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
