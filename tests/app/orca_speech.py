"""Drives the running bitconv by keyboard alone while Orca listens, and checks
what Orca says after each step against what it said when this test was
written: a change in the program, in Qt or in Orca shows as a diff of one
step. Key echo ("tab", "space", typed letters) is left out.
Usage: orca_speech.py ORCA_DEBUG_LOG"""
import re
import subprocess
import sys
import time

LOG = sys.argv[1]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")

# Each step: what it is, then its keys (xdotool key names), each with every
# utterance Orca makes for it, in order. The next key is pressed once Orca
# has said all of those: pressed sooner, Orca drops the speech of a focus it
# has not finished. A typed character that Orca says nothing of is pressed
# once Orca has echoed the one before.
BIT = [["Bit %d check box not checked." % n, "waga %d (0x%02X)" % (1 << n, 1 << n)] for n in range(8)]
STEPS = [
    ("Tab from bit 7 to bit 6: the bit's name, state and weight, each once",
     [("Tab", BIT[6])]),
    ("Space ticks bit 6: the new value once, then the box's state",
     [("space", ["notification Wartość 64, szesnastkowo 40.", "checked"])]),
    ("Tab on to the decimal field: its name and its whole text",
     [("Tab", BIT[n]) for n in range(5, -1, -1)]
     + [("Tab", ["Wyczyść push button."]), ("Tab", ["Zakończ push button."]),
        ("Tab", ["064", "selected", "Dziesiętnie text.", "064 selected.",
                 "Zaznaczone bity: 0100 0000, ze znakiem: 64."])]),
    ("200 typed and converted from decimal: the new value once",
     [("2", ["Selection deleted."]), ("0", []), ("0", []),
      ("Tab", ["Przelicz z dziesiętnych push button."]),
      ("space", ["notification Wartość 200, szesnastkowo C8."])]),
    ("Tab into the hexadecimal field: its name and its whole text",
     [("Tab", ["C8", "selected", "Heksadecymalnie text.", "C8 selected.",
               "Zaznaczone bity: 1100 1000, ze znakiem: -56."])]),
    ("ff typed and converted from hexadecimal: the new value once",
     [("f", ["Selection deleted."]), ("f", []), ("Tab", ["Przelicz z hex'ów push button."]),
      ("space", ["notification Wartość 255, szesnastkowo FF."])]),
    ("g typed and converted: the error box, and no value",
     [("shift+Tab", ["FF", "selected", "Heksadecymalnie text.", "FF", "selected.",
                     "Zaznaczone bity: 1111 1111, ze znakiem: -1."]),
      ("g", ["Selection deleted."]), ("Tab", ["Przelicz z hex'ów push button."]),
      ("space", ["alert bitconv.", "Błąd formatu liczby!", "OK push button."])]),
    ("Enter closes the box; back to its button",
     [("Return", ["Przeliczanie bitów frame.", "Przelicz z hex'ów push button."])]),
    ("Shift+Tab to bit 0 and Space: after the refused conversion, the tick's value once",
     [("shift+Tab", ["g", "selected", "Heksadecymalnie text.", "g selected.",
                     "Zaznaczone bity: 1111 1111, ze znakiem: -1."]),
      ("shift+Tab", ["Text unselected.", "Przelicz z dziesiętnych push button."]),
      ("shift+Tab", ["255", "selected", "Dziesiętnie text.", "255 selected.",
                     "Zaznaczone bity: 1111 1111, ze znakiem: -1."]),
      ("shift+Tab", ["Text unselected.", "Zakończ push button."]),
      ("shift+Tab", ["Wyczyść push button."]),
      ("shift+Tab", ["Bit 0 check box checked.", "waga 1 (0x01)"]),
      ("space", ["notification Wartość 254, szesnastkowo FE.", "not checked"])]),
    ("Left, Home and End along the bits; Ctrl+Z on a bit box: the value back, once",
     [("Left", ["Bit 1 check box checked.", "waga 2 (0x02)"]),
      ("ctrl+z", ["notification Wartość 255, szesnastkowo FF."]),
      ("Home", ["Bit 7 check box checked.", "waga 128 (0x80)"]),
      ("End", ["Bit 0 check box checked.", "waga 1 (0x01)"])]),
    ("Tab to Wyczyść and Space: the new value once",
     [("Tab", ["Wyczyść push button."]), ("space", ["notification Wartość 0, szesnastkowo 00."])]),
    ("Tab to Zakończ",
     [("Tab", ["Zakończ push button."])]),
    ("1234 pasted into the decimal field: refused, and why, once",
     [("Tab", ["000", "selected", "Dziesiętnie text.", "000 selected.",
               "Zaznaczone bity: 0000 0000, ze znakiem: 0."]),
      ("clipboard:1234", []),
      ("ctrl+v", ["notification Za długie: najwyżej 3 znaki."])]),
    ("1234 typed: the fourth key, beyond the field's room, is not taken, silently",
     [("1", ["Selection deleted."]), ("2", []), ("3", []), ("4", [])]),
    # Last, so that anything said late for a step before shows up here.
    ("Tab to its button",
     [("Tab", ["Przelicz z dziesiętnych push button."])]),
]

# Orca's echo of the keys pressed and the letters typed.
ECHO = re.compile(r"^(tab|left shift|shift|left control|control|space|return|enter|left|right|home|end|[a-z0-9]) $",
                  re.IGNORECASE)


def utterances():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in map(SPEECH.search, log) if m]


def said(before):
    """What Orca has said after its first `before` utterances, key echo left out."""
    return [u for u in utterances()[before:] if not ECHO.match(u)]


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while not condition() and time.monotonic() < end:
        time.sleep(0.02)


def press(key, expected):
    before = len(utterances())
    if key.startswith("clipboard:"):  # not a key: nothing to hear, but the clipboard to read back
        subprocess.run(["xclip", "-selection", "clipboard"], input=key[10:], text=True, check=True)
        wait_for(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                        text=True).stdout == key[10:], 5)
        return
    subprocess.run(["xdotool", "key", key], check=True)
    if expected:
        wait_for(lambda: len(said(before)) >= len(expected), 15)
    else:  # nothing but the echo to wait for
        wait_for(lambda: len(utterances()) > before, 5)


def main():
    # The window's own announcement ends with the focused bit's weight.
    wait_for(lambda: "waga 128 (0x80)" in utterances(), 15)
    failed = 0
    for what, keys in STEPS:
        before = len(utterances())
        for key, expected in keys:
            press(key, expected)
        heard = said(before)
        expected = [u for _, utterances_of_key in keys for u in utterances_of_key]
        if heard == expected:
            print(f"ok: {what}")
            for u in heard:
                print(f"      {u}")
            continue
        failed += 1
        print(f"FAIL: {what}")
        print("  expected:")
        for u in expected:
            print(f"    {u}")
        print("  heard:")
        for u in heard:
            print(f"    {u}")
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
