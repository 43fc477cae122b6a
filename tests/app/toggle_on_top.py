"""Opens the byte menu of the running bitconv by Shift+F10 on its focused bit
box and presses "Zawsze na wierzchu" through its accessible action, as a
screen reader user would; prints whether the item was checked before.
Usage: toggle_on_top.py APPLICATION_NAME"""
import sys

import pyatspi

from byte_menu_test import open_menu
from screen_reader_test import do_action


def main():
    menu = open_menu("Cofnij")
    on_top = pyatspi.findDescendant(menu, lambda a: a.name == "Zawsze na wierzchu")
    if on_top is None:
        sys.exit("FAIL: no item 'Zawsze na wierzchu'")
    print("checked" if on_top.getState().contains(pyatspi.STATE_CHECKED) else "not checked")
    do_action(on_top, "Press", "press", "click", "Toggle")


if __name__ == "__main__":
    main()
