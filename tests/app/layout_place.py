#!/usr/bin/env python3
"""Prints where the named controls stand in the window's client area, read
from the stored layout itself (form/form1_layout.h): for each name, its
left, top, width and height in pixels at 96 dpi, a control inside a group
box offset by the box's place. For tests that cannot ask the window where
its controls are (Wine has no accessibility bus).
Usage: layout_place.py NAME..."""
import re
import sys
from pathlib import Path

LAYOUT = Path(__file__).resolve().parents[2] / "form/form1_layout.h"
# {"Name", K::Kind, "Parent", left, top, width, height, ...
ROW = re.compile(r'^\s*\{"(\w+)",\s*K::\w+,\s*"(\w*)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),')


def rows():
    found = {}
    for line in LAYOUT.read_text(encoding="utf-8").splitlines():
        if m := ROW.match(line):
            found[m[1]] = (m[2], *map(int, m.groups()[2:]))
    return found


def place(table, name):
    parent, left, top, width, height = table[name]
    if parent:
        parent_left, parent_top, _, _ = place(table, parent)
        left, top = left + parent_left, top + parent_top
    return left, top, width, height


def main():
    table = rows()
    for name in sys.argv[1:]:
        if name not in table:
            sys.exit(f"layout_place.py: no control {name!r} in {LAYOUT}")
        print(*place(table, name))


if __name__ == "__main__":
    main()
