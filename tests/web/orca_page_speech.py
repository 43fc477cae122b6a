"""Drives the web page in a browser by keyboard alone while Orca listens, as
the desktop window's speech test does (tests/app/orca_listen.py): each box
by its name, state and weight, the new value after a tick heard once, the
message box's text as it opens, and the byte menu's items, one that is off
too. Browsers word a text field as an "entry" where Qt says "text".
Usage: orca_page_speech.py ORCA_DEBUG_LOG firefox|chromium"""
import re
import sys

from orca_listen import BUTTON, ORCA, Listener, bit, value

BROWSER = sys.argv[2]
# Orca 43 says nothing of a modal dialog as it opens in Chromium: the page
# under it leaves Chromium's tree as the dialog comes, the focused button
# with it, and Orca takes the dialog's focus for the button's, which it has
# said already. Orca 48 on, and Orca 43 in Firefox, say the box and its text
# (Orca 51 twice: the dialog's, and its button's description).
BOX_SAID = not (ORCA < 48 and BROWSER == "chromium")
# The last of what those say as the box opens, whatever they say before it:
# its button, then its text (the button's description), then the mode Orca
# takes in a dialog, before the next key is pressed.
BOX_SPOKEN = f"OK{BUTTON} / Błąd formatu liczby! / Browse mode"

FIELD = "(?: / | )(?:text|entry)"

STEPS = [
    dict(what="Tab from bit 7 to bit 6: its name, role, state and weight",
         keys=[("Tab", [re.escape("waga 64 (0x40)")])],
         said=[bit(6)], values=[]),
    dict(what="Space ticks bit 6: the new value, once, and the box's state",
         keys=[("space", [value(64)])],
         said=[r"(?<!not )checked"], values=[value(64)]),
    dict(what="Tab on through the bits and buttons to the decimal field: each by its name",
         keys=[("Tab", [bit(n)]) for n in range(5, -1, -1)]
         + [("Tab", [f"Wyczyść{BUTTON}"]), ("Tab", [f"Zakończ{BUTTON}"]), ("Tab", [f"Dziesiętnie{FIELD}"])],
         said=[r"\b064\b"], values=[]),
    dict(what="abc typed and converted: the message box's text as it opens, and no value",
         keys=[("a", []), ("b", []), ("c", []), ("Tab", [f"Przelicz z dziesiętnych{BUTTON}"]),
               ("space", [BOX_SPOKEN] if BOX_SAID else []), ("orca focus:OK", [])],
         said=["Błąd formatu liczby!"] if BOX_SAID else [], values=[]),
    dict(what="Enter closes the box: back on the button",
         keys=[("Return", [f"Przelicz z dziesiętnych{BUTTON}"])],
         never=["Błąd formatu liczby!"], values=[]),
    dict(what="Shift+Tab back to bit 0, Space: the value once",
         keys=[("shift+Tab", [f"Dziesiętnie{FIELD}"]), ("shift+Tab", [f"Zakończ{BUTTON}"]),
               ("shift+Tab", [f"Wyczyść{BUTTON}"]), ("shift+Tab", [bit(0)]), ("space", [value(65)])],
         values=[value(65)]),
    dict(what="Shift+F10 there, and Down to an item that is off: each item by its name",
         keys=[("shift+F10", ["Cofnij"]), ("Down", ["Przywróć"]), ("Down", ["Kopiuj 65"]),
               ("Escape", [bit(0, "checked")])],
         said=["menu"], values=[]),
    dict(what="Wyczyść pressed: the new value once",
         keys=[("Tab", [f"Wyczyść{BUTTON}"]), ("space", [value(0)])],
         values=[value(0)]),
]

if __name__ == "__main__":
    sys.exit(Listener(sys.argv[1]).run(STEPS))
