"""Prints the text of a named field of a running program, read over AT-SPI
as a screen reader reads it. Usage: read_field.py APPLICATION_NAME FIELD_NAME"""
import sys

import pyatspi

from locate_controls import find_frame


def main():
    frame = find_frame(sys.argv[1])
    field = pyatspi.findDescendant(frame, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == sys.argv[2])
    if field is None:
        sys.exit(f"FAIL: no field named {sys.argv[2]!r}")
    print(field.queryText().getText(0, -1))


if __name__ == "__main__":
    main()
