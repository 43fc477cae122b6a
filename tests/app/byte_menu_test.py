"""The byte menu of the running bitconv as a keyboard and screen reader user
meets it: bits ticked over AT-SPI, Shift+F10 on the focused bit box opens
the menu, its items are pressed through their accessible actions, a copy
reaches the clipboard and an operation changes the fields.
Usage: byte_menu_test.py APPLICATION_NAME"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from locate_controls import find_frame
from screen_reader_test import do_action, fail


def wait_for(what, condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


def named(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def field_text(frame, name):
    return named(frame, pyatspi.ROLE_TEXT, name).queryText().getText(0, -1)


def open_menu():
    """Shift+F10 on the focused bit box, then Down: the menu, found through
    its first item taking the focus (a popup is no child of the application
    on the accessibility bus)."""
    focused = []

    def on_focus(event):
        if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            focused.append(event.source)

    tries = []

    def down():  # until the menu shows and takes it, for 10 s at most
        if focused or len(tries) == 20:
            pyatspi.Registry.stop()
            return False
        tries.append(1)
        subprocess.run(["xdotool", "key", "Down"], check=True)
        return True

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    subprocess.run(["xdotool", "key", "shift+F10"], check=True)
    GLib.timeout_add(500, down)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if not focused:
        fail("no menu item took the focus after Shift+F10 and Down")
    return focused[0].parent


def item(menu, name):
    found = named(menu, pyatspi.ROLE_MENU_ITEM, name)
    if found is None:
        fail(f"no menu item {name!r}; the menu has {[c.name for c in menu]}")
    return found


def main():
    app_name = sys.argv[1]
    frame = find_frame(app_name)
    for n in (7, 0):
        do_action(named(frame, pyatspi.ROLE_CHECK_BOX, f"Bit {n}"), "Toggle", "Press", "press", "click")
    wait_for("129 in the decimal field", lambda: field_text(frame, "Dziesiętnie") == "129")
    print("ok: bits 7 and 0 ticked: 129")

    menu = open_menu()
    names = [c.name for c in menu if c.getRole() == pyatspi.ROLE_MENU_ITEM]
    expected = ["Kopiuj 129", "Kopiuj 0x81", "Kopiuj 0b10000001", "Odwróć bity", "Przesuń w lewo",
                "Przesuń w prawo", "Obróć w lewo", "Obróć w prawo", "Zamień półbajty", "Odwróć kolejność bitów",
                "Wklej liczbę"]
    if names != expected:
        fail(f"menu items {names}, expected {expected}")
    print("ok: Shift+F10 opened the byte menu with its items in order")
    do_action(item(menu, "Kopiuj 0x81"), "Press", "press", "click", "Toggle")
    wait_for("0x81 on the clipboard", lambda: subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout == "0x81")
    print("ok: 'Kopiuj 0x81' put 0x81 on the clipboard")

    menu = open_menu()
    do_action(item(menu, "Odwróć bity"), "Press", "press", "click", "Toggle")
    wait_for("126 after NOT", lambda: field_text(frame, "Dziesiętnie") == "126")
    wait_for("7E after NOT", lambda: field_text(frame, "Heksadecymalnie") == "7E")
    print("ok: 'Odwróć bity' pressed through AT-SPI gave 126 and 7E")


if __name__ == "__main__":
    main()
