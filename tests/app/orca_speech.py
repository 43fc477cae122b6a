"""Drives the running bitconv by keyboard alone while Orca listens, and checks
what Orca says after each step for its meaning (orca_listen.py): the
control's name, its role and state, the value, and that each result is
said once. Orca 51 gives the window no "frame".
Usage: orca_speech.py ORCA_DEBUG_LOG"""
import re
import sys

from orca_listen import BUTTON, TEXT, Listener, bit, value, wait_for

TOO_LONG = "Za długie: najwyżej 3 znaki"


def description(bits, signed):
    return f"Zaznaczone bity: {bits}, ze znakiem: {signed}"


# The steps (orca_listen.py says what each part of one means).
STEPS = [
    dict(what="Tab from bit 7 to bit 6: the bit's name, role, state and weight, each once",
         keys=[("Tab", [re.escape("waga 64 (0x40)")])],
         once=[bit(6), re.escape("waga 64 (0x40)")], values=[]),
    dict(what="Space ticks bit 6: the new value once, and the box's state",
         keys=[("space", [value(64), r"(?<!not )checked"])],
         said=[r"(?<!not )checked"], values=[value(64)]),
    dict(what="Tab on to the decimal field: each control once, the field's name and whole text",
         keys=[("Tab", [bit(n)]) for n in range(5, -1, -1)]
         + [("Tab", [f"Wyczyść{BUTTON}"]), ("Tab", [f"Zakończ{BUTTON}"]),
            ("Tab", [description("0100 0000", 64)])],
         once=[bit(n) for n in range(5, -1, -1)] + [description("0100 0000", 64)],
         said=[f"Wyczyść{BUTTON}", f"Zakończ{BUTTON}", f"Dziesiętnie{TEXT}", r"\b064\b"], values=[]),
    dict(what="200 typed and converted from decimal: the new value once",
         keys=[("2", []), ("0", []), ("0", []), ("Tab", [f"Przelicz z dziesiętnych{BUTTON}"]),
               ("space", [value(200)])],
         values=[value(200)]),
    dict(what="Tab into the hexadecimal field: its name and its whole text",
         keys=[("Tab", [description("1100 1000", -56)])],
         once=[description("1100 1000", -56)], said=[f"Heksadecymalnie{TEXT}", r"\bC8\b"], values=[]),
    dict(what="ff typed and converted from hexadecimal: the new value once",
         keys=[("f", []), ("f", []), ("Tab", [f"Przelicz z hex'ów{BUTTON}"]), ("space", [value(255)])],
         values=[value(255)]),
    dict(what="g typed and converted: the error box, and no value",
         keys=[("orca cache", []), ("shift+Tab", [description("1111 1111", -1)]), ("g", []),
               ("Tab", [f"Przelicz z hex'ów{BUTTON}"]),
               ("space", ["Błąd formatu liczby!", f"OK{BUTTON}"])],
         once=["Błąd formatu liczby!", description("1111 1111", -1)], said=[r"\bbitconv\b", r"\bFF\b"],
         values=[]),
    dict(what="Enter closes the box; back to the window and its button",
         keys=[("Return", [f"Przelicz z hex'ów{BUTTON}"])],
         said=["Przeliczanie bitów"], never=["Błąd formatu liczby!"], values=[]),
    dict(what="Shift+Tab to bit 0 and Space: after the refused conversion, the tick's value once",
         keys=[("shift+Tab", [f"Heksadecymalnie{TEXT}"]),
               ("shift+Tab", [f"Przelicz z dziesiętnych{BUTTON}"]),
               ("shift+Tab", [f"Dziesiętnie{TEXT}"]),
               ("shift+Tab", [f"Zakończ{BUTTON}"]),
               ("shift+Tab", [f"Wyczyść{BUTTON}"]),
               ("shift+Tab", [bit(0, "checked")]),
               ("space", [value(254), "not checked"])],
         once=[bit(0, "checked")], said=[r"\b255\b", r"\bg\b"], values=[value(254)]),
    dict(what="Left, Home and End along the bits; Ctrl+Z on a bit box: the value back, once",
         keys=[("Left", [bit(1, "checked")]), ("ctrl+z", [value(255)]),
               ("Home", [bit(7, "checked")]), ("End", [bit(0, "checked")])],
         values=[value(255)]),
    dict(what="Tab to Wyczyść and Space: the new value once",
         keys=[("Tab", [f"Wyczyść{BUTTON}"]), ("space", [value(0)])],
         values=[value(0)]),
    dict(what="Tab to Zakończ",
         keys=[("Tab", [f"Zakończ{BUTTON}"])], values=[]),
    dict(what="1234 pasted into the decimal field: refused, and why, once",
         keys=[("orca cache", []), ("Tab", [description("0000 0000", 0)]), ("clipboard:1234", []),
               ("ctrl+v", [TOO_LONG])],
         once=[TOO_LONG, description("0000 0000", 0)], values=[]),
    dict(what="1234 typed: the fourth key, beyond the field's room, is not taken, silently",
         keys=[("1", []), ("2", []), ("3", []), ("4", [])],
         never=[TOO_LONG], values=[]),
    dict(what="Tab to the hexadecimal field, 01 typed and converted: the new value once",
         keys=[("Tab", [f"Przelicz z dziesiętnych{BUTTON}"]), ("Tab", [f"Heksadecymalnie{TEXT}"]), ("0", []),
               ("1", []), ("Tab", [f"Przelicz z hex'ów{BUTTON}"]), ("space", [value(1)])],
         values=[value(1)]),
    dict(what="Shift+Tab back to the decimal field: its text as the screen shows it, 001",
         keys=[("orca cache", []), ("shift+Tab", [f"Heksadecymalnie{TEXT}"]),
               ("shift+Tab", [f"Przelicz z dziesiętnych{BUTTON}"]), ("shift+Tab", [description("0000 0001", 1)])],
         said=[f"Dziesiętnie{TEXT}", r"\b001\b"], never=[r"\b123\b"], values=[]),
    dict(what="Tab to the button, 7 typed there: the focus goes to the decimal field, and is heard there",
         keys=[("Tab", [f"Przelicz z dziesiętnych{BUTTON}"]), ("7", [f"Dziesiętnie{TEXT}"])],
         once=[f"Dziesiętnie{TEXT}"], values=[]),
    dict(what="Shift+Tab back to bit 0, Home to bit 7: the bit's name, EN, with its weight",
         keys=[("shift+Tab", [f"Zakończ{BUTTON}"]), ("shift+Tab", [f"Wyczyść{BUTTON}"]),
               ("shift+Tab", [bit(0, "checked")]), ("Home", [bit(7, "not checked")])],
         once=[re.escape("EN, waga 128 (0x80)")], values=[]),
    dict(what="Shift+F10 there, and Down through the byte menu to an item that is off: heard, as the keys reach it",
         keys=[("shift+F10", [])] + [("Down", [])] * 6 + [("Down", ["Znak sterujący SOH"]),
                                                           ("Escape", [bit(7, "not checked")])],
         once=["Znak sterujący SOH"], said=["Kopiuj 1", "Kopiuj 0x01"], values=[]),
    dict(what="Tab on to the decimal field, which holds the 7 typed",
         keys=[("orca cache", [])] + [("Tab", [bit(n, "checked" if n == 0 else "not checked")]) for n in range(6, -1, -1)]
         + [("Tab", [f"Wyczyść{BUTTON}"]), ("Tab", [f"Zakończ{BUTTON}"]), ("Tab", [f"Dziesiętnie{TEXT}"])],
         said=[r"\b7\b"], values=[]),
    # Last, so that anything said late for a step before shows up here.
    dict(what="Tab to its button",
         keys=[("Tab", [f"Przelicz z dziesiętnych{BUTTON}"])],
         never=[TOO_LONG], values=[]),
]



def main():
    listener = Listener(sys.argv[1])
    # The window's own announcement ends with the focused bit's weight.
    wait_for(lambda: any("waga 128 (0x80)" in u for u in listener.utterances()), 15)
    return listener.run(STEPS)


if __name__ == "__main__":
    sys.exit(main())
