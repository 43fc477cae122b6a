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

# Each step: what it is, the keys (xdotool key names; "type:TEXT" types),
# and every utterance Orca makes for it, in order.
STEPS = [
    ("Tab from bit 7 to bit 6: the bit's name, state and weight, each once",
     ["Tab"],
     ["Bit 6 check box not checked.", "waga 64 (0x40)"]),
    ("Space ticks bit 6: the new value once, then the box's state",
     ["space"],
     ["notification Wartość 64, szesnastkowo 40.", "checked"]),
    ("Tab on to the decimal field: its name and its whole text",
     ["Tab"] * 9,
     ["Bit 5 check box not checked.", "waga 32 (0x20)",
      "Bit 4 check box not checked.", "waga 16 (0x10)",
      "Bit 3 check box not checked.", "waga 8 (0x08)",
      "Bit 2 check box not checked.", "waga 4 (0x04)",
      "Bit 1 check box not checked.", "waga 2 (0x02)",
      "Bit 0 check box not checked.", "waga 1 (0x01)",
      "Wyczyść push button.", "Zakończ push button.",
      "064", "selected", "Dziesiętnie text.", "064 selected.",
      "Zaznaczone bity: 0100 0000, ze znakiem: 64."]),
    ("200 typed and converted from decimal: the new value once",
     ["type:200", "Tab", "space"],
     ["Selection deleted.", "Przelicz z dziesiętnych push button.",
      "notification Wartość 200, szesnastkowo C8."]),
    ("Tab into the hexadecimal field: its name and its whole text",
     ["Tab"],
     ["C8", "selected", "Heksadecymalnie text.", "C8 selected.",
      "Zaznaczone bity: 1100 1000, ze znakiem: -56."]),
    ("ff typed and converted from hexadecimal: the new value once",
     ["type:ff", "Tab", "space"],
     ["Selection deleted.", "Przelicz z hex'ów push button.",
      "notification Wartość 255, szesnastkowo FF."]),
    ("g typed and converted: the error box, and no value",
     ["shift+Tab", "type:g", "Tab", "space"],
     ["FF", "selected", "Heksadecymalnie text.", "FF", "selected.",
      "Zaznaczone bity: 1111 1111, ze znakiem: -1.",
      "Selection deleted.", "Przelicz z hex'ów push button.",
      "alert bitconv.", "Błąd formatu liczby!", "OK push button."]),
    ("Enter closes the box; back to its button",
     ["Return"],
     ["Przeliczanie bitów frame.", "Przelicz z hex'ów push button."]),
    ("Shift+Tab back to Wyczyść and Space: the new value once",
     ["shift+Tab"] * 5 + ["space"],
     ["g", "selected", "Heksadecymalnie text.", "g selected.",
      "Zaznaczone bity: 1111 1111, ze znakiem: -1.", "Text unselected.",
      "Przelicz z dziesiętnych push button.",
      "255", "selected", "Dziesiętnie text.", "255 selected.",
      "Zaznaczone bity: 1111 1111, ze znakiem: -1.", "Text unselected.",
      "Zakończ push button.", "Wyczyść push button.",
      "notification Wartość 0, szesnastkowo 00."]),
]

# Orca's echo of the keys pressed and the letters typed.
ECHO = re.compile(r"^(tab|left shift|shift|space|return|enter|[a-z0-9]) $", re.IGNORECASE)


def utterances():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in map(SPEECH.search, log) if m]


def settled(before, quiet=2.0, limit=15.0):
    """Orca's utterances after the first `before`, once it has been quiet for `quiet` s."""
    end = time.monotonic() + limit
    seen, last_change = len(utterances()), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.1)
        now = len(utterances())
        if now != seen:
            seen, last_change = now, time.monotonic()
        elif now > before and time.monotonic() - last_change >= quiet:
            break
    return utterances()[before:]


def press(keys):
    for key in keys:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "60", key[5:]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)


def main():
    settled(0)  # the window's own announcement, until Orca is quiet
    failed = 0
    for what, keys, expected in STEPS:
        before = len(utterances())
        press(keys)
        heard = [u for u in settled(before) if not ECHO.match(u)]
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
