#!/usr/bin/env python3
"""Writes the props' classes: content/library/props_animated.json (animated
props) and content/library/props_click.json (click props, sequence buttons
and hosts), with the behaviour tables in their params (docs/props.md).

    python3 tools/content/props_gen.py [CONTENT_DIR]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lkart import write_json  # noqa: E402
import props_animated  # noqa: E402
import props_click  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, '..', '..', 'content'))
    lib = os.path.join(out, 'library')
    os.makedirs(lib, exist_ok=True)
    write_json(os.path.join(lib, 'props_animated.json'), {'classes': props_animated.classes()})
    write_json(os.path.join(lib, 'props_click.json'), {'classes': props_click.classes()})
    print('wrote props to', lib)


if __name__ == '__main__':
    main()
