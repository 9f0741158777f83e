#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, and inside the game its parts, in the order they may depend on
one another: a folder may include its own headers and those of the folders
it lists, nothing else. Tests, benchmarks and fuzzers sit above everything.

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside this tool)
"""
import os
import re
import sys

# folder -> the folders whose headers it may include (besides its own)
ALLOWED = {
    "runtime": [],
    "content": ["runtime"],
    "platform/core": ["runtime"],
    "platform/sdl": ["platform/core", "runtime"],
    "platform/web": ["platform/core", "runtime"],
    "game/core": ["content", "runtime"],
    "game/props": ["game/core", "content", "runtime"],
    "game/minigames": ["game/core", "content", "runtime"],
    "game/extras": ["game/core", "content", "runtime"],
    "game/screen": ["game/core", "content", "runtime"],
    "game/shell": ["game/screen", "game/props", "game/minigames", "game/extras", "game/core", "content",
                   "runtime"],
    "app": ["game", "platform/core", "platform/sdl", "platform/web", "content", "runtime"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    """The layer a path under src/ belongs to (the longest listed prefix)."""
    best = None
    for f in ALLOWED:
        if rel == f or rel.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    problems = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            own = folder_of(rel)
            if own is None:
                problems.append(f"{rel}: lies in no known layer (add its folder to tools/check_layers.py)")
                continue
            may = [own] + ALLOWED[own]
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    inc = m.group(1)
                    if ".." in inc.split("/"):
                        problems.append(f"{rel}:{n}: includes \"{inc}\": name headers from the top of src/")
                        continue
                    target = folder_of(inc)
                    if target is None:
                        continue  # a header beside the file or outside src/: not a layer
                    if not any(target == m2 or target.startswith(m2 + "/") for m2 in may):
                        problems.append(f"{rel}:{n}: {own} may not include \"{inc}\" ({target} is not below it)")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) point against the layer order")
        return 1
    print("layers: no include points upwards")
    return 0


if __name__ == "__main__":
    sys.exit(main())
