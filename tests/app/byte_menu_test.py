"""The byte menu of the running bitconv as a keyboard and screen reader user
meets it: bits ticked over AT-SPI, Shift+F10 on the focused bit box opens
the menu, its items are pressed through their accessible actions, a copy
reaches the clipboard and an operation changes the fields.
Usage: byte_menu_test.py APPLICATION_NAME"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from locate_controls import find_frame
from screen_reader_test import do_action, fail, find, text_of


def wait_for(what, condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


def field_text(frame, name):
    return text_of(find(frame, pyatspi.ROLE_TEXT, name))


# Shift+F10 as a keyboard sends it. xdotool cannot be used for it: with
# xkb-data 2.48 (Debian unstable), whose function keys switch consoles at
# another level, it holds Alt down with every function key it sends.
SHIFT_F10 = ("xte", "keydown Shift_L", "key F10", "keyup Shift_L")


def open_menu(first, opener=SHIFT_F10, press=lambda key: subprocess.run(["xdotool", "key", key], check=True)):
    """The menu whose first item is `first`, opened by `opener` (a command,
    or a function; by default Shift+F10 on the focused bit box), then Down
    (sent by `press`): found through an item taking the focus (a popup is
    no child of the application on the accessibility bus). A late focus
    event of a menu before is passed over by its first item."""
    focused = []

    def on_focus(event):
        if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            focused.append(event.source)

    def menu():
        for menu_item in reversed(focused):
            try:
                parent = menu_item.parent
                if parent is not None and parent.childCount and parent[0].name == first:
                    return parent
            except (GLib.Error, IndexError):  # gone with its menu
                continue
        return None

    tries = []

    def down():  # until the menu shows and takes it: every 0.1 s, for 10 s at most
        if menu() is not None or len(tries) == 100:
            pyatspi.Registry.stop()
            return False
        tries.append(1)
        press("Down")
        return True

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    if callable(opener):
        opener()
    else:
        subprocess.run(list(opener), check=True)
    GLib.timeout_add(100, down)
    guard = GLib.timeout_add(12000, lambda: pyatspi.Registry.stop() and False)  # whatever happens in down()
    pyatspi.Registry.start()
    GLib.source_remove(guard)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    found = menu()
    if found is None:
        seen = []
        for menu_item in focused:
            try:
                seen.append(f"{menu_item.name} in {[c.name for c in menu_item.parent]}")
            except (GLib.Error, IndexError):
                seen.append("(gone)")
        how = "its key" if callable(opener) else " ".join(opener)
        fail(f"no menu starting with {first!r} after {how} and Down; focused: {seen}")
    return found


def item(menu, name):
    found = pyatspi.findDescendant(menu, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == name)
    if found is None:
        fail(f"no menu item {name!r}; the menu has {[c.name for c in menu]}")
    return found


def main():
    app_name = sys.argv[1]
    frame = find_frame(app_name)
    for n in (7, 0):
        do_action(find(frame, pyatspi.ROLE_CHECK_BOX, f"Bit {n}"), "Toggle", "Press", "press", "click")
    wait_for("129 in the decimal field", lambda: field_text(frame, "Dziesiętnie") == "129")
    print("ok: bits 7 and 0 ticked: 129")

    menu = open_menu("Cofnij")
    names = [c.name for c in menu if c.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                                                      pyatspi.ROLE_MENU)]
    expected = ["Cofnij", "Przywróć", "Kopiuj 129", "Kopiuj 0x81", "Kopiuj 0b10000001", "Kopiuj ze znakiem -127",
                "Kopiuj znak (brak w ASCII)", "Kopiuj BCD 81", "Kopiuj wszystko", "Odwróć bity", "Przesuń w lewo",
                "Przesuń w prawo", "Obróć w lewo", "Obróć w prawo", "Zamień półbajty", "Odwróć kolejność bitów",
                "Wklej liczbę", "Ostatnie wartości", "Znaki według tablicy", "Nazwy bitów…", "Zawsze na wierzchu"]
    if names != expected:
        fail(f"menu items {names}, expected {expected}")
    print("ok: Shift+F10 opened the byte menu with its items in order")
    do_action(item(menu, "Kopiuj 0x81"), "Press", "press", "click", "Toggle")
    for selection in ("clipboard", "primary"):  # primary: what a middle click pastes
        wait_for(f"0x81 in the {selection} selection", lambda: subprocess.run(
            ["xclip", "-o", "-selection", selection], capture_output=True, text=True).stdout == "0x81")
    print("ok: 'Kopiuj 0x81' put 0x81 on the clipboard and in the primary selection")

    # A clipboard that holds a picture and no text: nothing to paste.
    icon = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../app/icons/bitconv-16.png")
    subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i", icon], check=True)
    wait_for("a picture on the clipboard", lambda: "image/png" in subprocess.run(
        ["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"], capture_output=True, text=True).stdout)
    menu = open_menu("Cofnij")
    if item(menu, "Wklej liczbę").getState().contains(pyatspi.STATE_ENABLED):
        fail("'Wklej liczbę' is on with only a picture on the clipboard")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    print("ok: 'Wklej liczbę' is off with only a picture on the clipboard")

    menu = open_menu("Cofnij")
    do_action(item(menu, "Odwróć bity"), "Press", "press", "click", "Toggle")
    wait_for("126 after NOT", lambda: field_text(frame, "Dziesiętnie") == "126")
    wait_for("7E after NOT", lambda: field_text(frame, "Heksadecymalnie") == "7E")
    print("ok: 'Odwróć bity' pressed through AT-SPI gave 126 and 7E")

    # The menu closed with its item, also when pressed over AT-SPI (Qt would
    # leave it open, and this click would only close it).
    # A right click on bit 3, as a mouse user opens it, the pointer moved
    # off the menu; once it shows, "Obróć w lewo" chosen by Down and Enter.
    box = find(frame, pyatspi.ROLE_CHECK_BOX, "Bit 3").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    menu = open_menu("Cofnij", ("xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                                    "click", "3", "mousemove_relative", "--", "-60", "0"))
    enabled = [c for c in menu
               if c.getRole() == pyatspi.ROLE_MENU_ITEM and c.getState().contains(pyatspi.STATE_ENABLED)]
    # Down goes to the next item that is on: from the one that has the focus.
    at = wait_for("a focused item", lambda: [i + 1 for i, c in enumerate(enabled)
                                             if c.getState().contains(pyatspi.STATE_FOCUSED)])[0] - 1
    downs = [c.name for c in enabled].index("Obróć w lewo") - at
    subprocess.run(["xdotool", "key"] + ["Down" if downs > 0 else "Up"] * abs(downs) + ["Return"], check=True)
    wait_for("252 after rotating left", lambda: field_text(frame, "Dziesiętnie") == "252")
    print("ok: a right click on bit 3 opened the menu; its 'Obróć w lewo' gave 252")

    # Typing straight in: 200 typed on bit 7 goes into the decimal field,
    # and its button converts it.
    find(frame, pyatspi.ROLE_CHECK_BOX, "Bit 7").queryComponent().grabFocus()
    wait_for("the focus on bit 7", lambda: find(frame, pyatspi.ROLE_CHECK_BOX, "Bit 7").getState().contains(
        pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "50", "200"], check=True)
    decimal = find(frame, pyatspi.ROLE_TEXT, "Dziesiętnie")
    wait_for("200 typed into the decimal field", lambda: field_text(frame, "Dziesiętnie") == "200")
    if not decimal.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the decimal field has not the focus after 200 was typed on bit 7")
    subprocess.run(["xdotool", "key", "Tab", "space"], check=True)
    wait_for("C8 after the conversion", lambda: field_text(frame, "Heksadecymalnie") == "C8")
    print("ok: 200 typed on bit 7 went into the decimal field, and its button gave 200 and C8")

    # b9 typed on the button goes into the hexadecimal field; its button
    # converts it. Then Windows-1250 from the menu, and 0xB9 copied as "ą".
    subprocess.run(["xdotool", "type", "--delay", "50", "b9"], check=True)
    wait_for("b9 in the hexadecimal field", lambda: field_text(frame, "Heksadecymalnie") == "b9")
    subprocess.run(["xdotool", "key", "Tab", "space"], check=True)
    wait_for("185 after the conversion", lambda: field_text(frame, "Dziesiętnie") == "185")
    find(frame, pyatspi.ROLE_CHECK_BOX, "Bit 0").queryComponent().grabFocus()
    menu = open_menu("Cofnij")
    do_action(item(menu, "Windows-1250 (Windows, Europa Środkowa)"), "Press", "press", "click", "Toggle")
    menu = open_menu("Cofnij")
    character = item(menu, "Kopiuj znak 'ą'")
    do_action(character, "Press", "press", "click", "Toggle")
    wait_for("ą on the clipboard", lambda: subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout == "ą")
    print("ok: with Windows-1250 chosen from the menu, 0xB9 copied as ą")


if __name__ == "__main__":
    main()
