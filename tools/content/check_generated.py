#!/usr/bin/env python3
"""Regenerates content/ into a scratch folder and compares it with the
committed files: exits 1, naming each file that would change (or appear, or
go away), when the committed content is not what the generator writes.

    python3 tools/content/check_generated.py [CONTENT_DIR]
"""

import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_content  # noqa: E402


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            out.add(os.path.relpath(os.path.join(folder, name), root))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    committed = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    with tempfile.TemporaryDirectory() as scratch:
        gen_content.generate(scratch)
        want, have = files_under(scratch), files_under(committed)
        problems = ['%s: the generator writes it, but it is not committed' % f for f in sorted(want - have)]
        problems += ['%s: committed, but the generator no longer writes it' % f for f in sorted(have - want)]
        problems += ['%s: differs from what the generator writes' % f for f in sorted(want & have)
                     if not filecmp.cmp(os.path.join(scratch, f), os.path.join(committed, f), shallow=False)]
    if problems:
        for p in problems:
            print(os.path.join(committed, p))
        print('content is out of date: run python3 tools/content/gen_content.py and commit the result')
        return 1
    print('content matches its generator (%d files)' % len(want))
    return 0


if __name__ == '__main__':
    sys.exit(main())
