"""Opens the byte menu of the running bitconv by Shift+F10 on its focused bit
box and prints whether "Zawsze na wierzchu" is checked; then presses it
through its accessible action, as a screen reader user would, or with
--read closes the menu with Escape. The menu shows what the program last
made of the window's state: reading it is a round trip through the
program's event loop, after every event the X server sent it before.
Usage: toggle_on_top.py [--read] APPLICATION_NAME"""
import subprocess
import sys

import pyatspi

from byte_menu_test import open_menu
from screen_reader_test import do_action


def main():
    read_only = sys.argv[1] == "--read"
    menu = open_menu("Cofnij")
    on_top = pyatspi.findDescendant(menu, lambda a: a.name == "Zawsze na wierzchu")
    if on_top is None:
        sys.exit("FAIL: no item 'Zawsze na wierzchu'")
    print("checked" if on_top.getState().contains(pyatspi.STATE_CHECKED) else "not checked")
    if read_only:
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    else:
        do_action(on_top, "Press", "press", "click", "Toggle")


if __name__ == "__main__":
    main()
