"""Prints the text of a named field of a running program, read over AT-SPI
as a screen reader reads it. Usage: read_field.py APPLICATION_NAME FIELD_NAME"""
import sys

import pyatspi

from locate_controls import find_frame
from screen_reader_test import find, text_of


def main():
    print(text_of(find(find_frame(sys.argv[1]), pyatspi.ROLE_TEXT, sys.argv[2])))


if __name__ == "__main__":
    main()
