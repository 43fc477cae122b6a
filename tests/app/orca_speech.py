"""Drives the running bitconv by keyboard alone while Orca listens, and checks
what Orca says after each step for its meaning: the control's name, its role
and state, the value, and that each result is said once. Orca's wording
differs between releases (Debian 12 has Orca 43, 13 has 48, unstable 51):
43 says "push button" where later ones say "button", 48 and later speak
"notification" and the notified text as two messages and echo more keys,
and 51 ends no utterance with a full stop and gives the window no "frame".
None of that changes what a user learns, so none of it is judged here.

Orca 48 and 51 also keep what they generated for an object until they next
clear their cache (every 2 s), and do not drop it when the object's
description changes: a field tabbed back into that soon after a conversion
is described as it was before. That is Orca's cache, not the program's
description, which has changed by then (Orca logs the change); where a step
goes back to a field that soon, it first waits for Orca to clear its cache,
as any user slower than a test does.
Usage: orca_speech.py ORCA_DEBUG_LOG"""
import re
import subprocess
import sys
import time

LOG = sys.argv[1]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")


# What Orca 48 and 51 log as they clear what they generated (see above).
CACHE_CLEARED = re.compile(r"GENERATOR: Clearing cache\.|AXCacheManager: Invalidating caches Generator\.description")
# Orca 43 keeps no such cache. "43.1" from Orca 43, "Orca version 51.1, …" from later ones.
ORCA_KEEPS_CACHE = int(re.search(r"(\d+)\.", subprocess.run(["orca", "--version"], capture_output=True,
                                                             text=True).stdout).group(1)) >= 48


# Roles as every release words them.
CHECK_BOX = "check box"
BUTTON = "(?:push )?button"
TEXT = "text"
# A result as the program notifies it; a step hears exactly the values it expects.
VALUE = re.compile(r"Wartość \d+, szesnastkowo [0-9A-F]{2}")
TOO_LONG = "Za długie: najwyżej 3 znaki"
# Shift+F10 as a keyboard sends it: xdotool holds Alt down with every
# function key under xkb-data 2.48 (Debian unstable; byte_menu_test.py).
SHIFT_F10 = ("xte", "keydown Shift_L", "key F10", "keyup Shift_L")
# Orca's echo of the keys pressed and the letters typed.
ECHO = re.compile(r"^(tab|left shift|shift|left control|control|space|return|enter|left|right|home|end|[a-z0-9])\s*$",
                  re.IGNORECASE)


def value(decimal):
    return f"Wartość {decimal}, szesnastkowo {decimal:02X}"


def bit(n, state="not checked"):
    return f"Bit {n} {CHECK_BOX} {state}"


def description(bits, signed):
    return f"Zaznaczone bity: {bits}, ze znakiem: {signed}"


# Each step: what it is, its keys (xdotool key names) each with what Orca
# must have said of it before the next key is pressed (pressed sooner, Orca
# drops the speech of a focus it has not finished), and what the whole step
# must say: `once` exactly once, `said` at least once, `never` not at all,
# and `values` the results notified, in order. A key with nothing to wait
# for is pressed once Orca has said anything of the one before, or after a
# second. Patterns are regular expressions over the step's utterances,
# joined by " / ", with the key echo and any final full stop left out.
STEPS = [
    dict(what="Tab from bit 7 to bit 6: the bit's name, role, state and weight, each once",
         keys=[("Tab", [re.escape("waga 64 (0x40)")])],
         once=[bit(6), re.escape("waga 64 (0x40)")], values=[]),
    dict(what="Space ticks bit 6: the new value once, and the box's state",
         keys=[("space", [value(64), r"(?<!not )checked"])],
         said=[r"(?<!not )checked"], values=[value(64)]),
    dict(what="Tab on to the decimal field: each control once, the field's name and whole text",
         keys=[("Tab", [bit(n)]) for n in range(5, -1, -1)]
         + [("Tab", [f"Wyczyść {BUTTON}"]), ("Tab", [f"Zakończ {BUTTON}"]),
            ("Tab", [description("0100 0000", 64)])],
         once=[bit(n) for n in range(5, -1, -1)] + [description("0100 0000", 64)],
         said=[f"Wyczyść {BUTTON}", f"Zakończ {BUTTON}", f"Dziesiętnie {TEXT}", r"\b064\b"], values=[]),
    dict(what="200 typed and converted from decimal: the new value once",
         keys=[("2", []), ("0", []), ("0", []), ("Tab", [f"Przelicz z dziesiętnych {BUTTON}"]),
               ("space", [value(200)])],
         values=[value(200)]),
    dict(what="Tab into the hexadecimal field: its name and its whole text",
         keys=[("Tab", [description("1100 1000", -56)])],
         once=[description("1100 1000", -56)], said=[f"Heksadecymalnie {TEXT}", r"\bC8\b"], values=[]),
    dict(what="ff typed and converted from hexadecimal: the new value once",
         keys=[("f", []), ("f", []), ("Tab", [f"Przelicz z hex'ów {BUTTON}"]), ("space", [value(255)])],
         values=[value(255)]),
    dict(what="g typed and converted: the error box, and no value",
         keys=[("orca cache", []), ("shift+Tab", [description("1111 1111", -1)]), ("g", []),
               ("Tab", [f"Przelicz z hex'ów {BUTTON}"]),
               ("space", ["Błąd formatu liczby!", f"OK {BUTTON}"])],
         once=["Błąd formatu liczby!", description("1111 1111", -1)], said=[r"\bbitconv\b", r"\bFF\b"],
         values=[]),
    dict(what="Enter closes the box; back to the window and its button",
         keys=[("Return", [f"Przelicz z hex'ów {BUTTON}"])],
         said=["Przeliczanie bitów"], never=["Błąd formatu liczby!"], values=[]),
    dict(what="Shift+Tab to bit 0 and Space: after the refused conversion, the tick's value once",
         keys=[("shift+Tab", [f"Heksadecymalnie {TEXT}"]),
               ("shift+Tab", [f"Przelicz z dziesiętnych {BUTTON}"]),
               ("shift+Tab", [f"Dziesiętnie {TEXT}"]),
               ("shift+Tab", [f"Zakończ {BUTTON}"]),
               ("shift+Tab", [f"Wyczyść {BUTTON}"]),
               ("shift+Tab", [bit(0, "checked")]),
               ("space", [value(254), "not checked"])],
         once=[bit(0, "checked")], said=[r"\b255\b", r"\bg\b"], values=[value(254)]),
    dict(what="Left, Home and End along the bits; Ctrl+Z on a bit box: the value back, once",
         keys=[("Left", [bit(1, "checked")]), ("ctrl+z", [value(255)]),
               ("Home", [bit(7, "checked")]), ("End", [bit(0, "checked")])],
         values=[value(255)]),
    dict(what="Tab to Wyczyść and Space: the new value once",
         keys=[("Tab", [f"Wyczyść {BUTTON}"]), ("space", [value(0)])],
         values=[value(0)]),
    dict(what="Tab to Zakończ",
         keys=[("Tab", [f"Zakończ {BUTTON}"])], values=[]),
    dict(what="1234 pasted into the decimal field: refused, and why, once",
         keys=[("orca cache", []), ("Tab", [description("0000 0000", 0)]), ("clipboard:1234", []),
               ("ctrl+v", [TOO_LONG])],
         once=[TOO_LONG, description("0000 0000", 0)], values=[]),
    dict(what="1234 typed: the fourth key, beyond the field's room, is not taken, silently",
         keys=[("1", []), ("2", []), ("3", []), ("4", [])],
         never=[TOO_LONG], values=[]),
    dict(what="Tab to the hexadecimal field, 01 typed and converted: the new value once",
         keys=[("Tab", [f"Przelicz z dziesiętnych {BUTTON}"]), ("Tab", [f"Heksadecymalnie {TEXT}"]), ("0", []),
               ("1", []), ("Tab", [f"Przelicz z hex'ów {BUTTON}"]), ("space", [value(1)])],
         values=[value(1)]),
    dict(what="Shift+Tab back to the decimal field: its text as the screen shows it, 001",
         keys=[("orca cache", []), ("shift+Tab", [f"Heksadecymalnie {TEXT}"]),
               ("shift+Tab", [f"Przelicz z dziesiętnych {BUTTON}"]), ("shift+Tab", [description("0000 0001", 1)])],
         said=[f"Dziesiętnie {TEXT}", r"\b001\b"], never=[r"\b123\b"], values=[]),
    dict(what="Tab to the button, 7 typed there: the focus goes to the decimal field, and is heard there",
         keys=[("Tab", [f"Przelicz z dziesiętnych {BUTTON}"]), ("7", [f"Dziesiętnie {TEXT}"])],
         once=[f"Dziesiętnie {TEXT}"], values=[]),
    dict(what="Shift+Tab back to bit 0, Home to bit 7: the bit's name, EN, with its weight",
         keys=[("shift+Tab", [f"Zakończ {BUTTON}"]), ("shift+Tab", [f"Wyczyść {BUTTON}"]),
               ("shift+Tab", [bit(0, "checked")]), ("Home", [bit(7, "not checked")])],
         once=[re.escape("EN, waga 128 (0x80)")], values=[]),
    dict(what="Shift+F10 there, and Down through the byte menu to an item that is off: heard, as the keys reach it",
         keys=[("shift+F10", [])] + [("Down", [])] * 6 + [("Down", ["Znak sterujący SOH"]),
                                                           ("Escape", [bit(7, "not checked")])],
         once=["Znak sterujący SOH"], said=["Kopiuj 1", "Kopiuj 0x01"], values=[]),
    dict(what="Tab on to the decimal field, which holds the 7 typed",
         keys=[("orca cache", [])] + [("Tab", [bit(n, "checked" if n == 0 else "not checked")]) for n in range(6, -1, -1)]
         + [("Tab", [f"Wyczyść {BUTTON}"]), ("Tab", [f"Zakończ {BUTTON}"]), ("Tab", [f"Dziesiętnie {TEXT}"])],
         said=[r"\b7\b"], values=[]),
    # Last, so that anything said late for a step before shows up here.
    dict(what="Tab to its button",
         keys=[("Tab", [f"Przelicz z dziesiętnych {BUTTON}"])],
         never=[TOO_LONG], values=[]),
]


def utterances():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in map(SPEECH.search, log) if m]


def cache_clears():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return len(CACHE_CLEARED.findall(log.read()))


def heard(before):
    """What Orca has said after its first `before` utterances, key echo left
    out, as one text."""
    return " / ".join(u.strip().removesuffix(".") for u in utterances()[before:] if not ECHO.match(u))


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while not condition() and time.monotonic() < end:
        time.sleep(0.02)


def press(key, waits):
    before = len(utterances())
    if key == "orca cache":  # not a key: Orca's cache cleared (see above), where Orca keeps one
        if ORCA_KEEPS_CACHE:  # the next clear, the first one too (Orca 51 starts clearing 2 s after its start)
            cleared = cache_clears()
            wait_for(lambda: cache_clears() > cleared, 10)
        return
    if key.startswith("clipboard:"):  # not a key: nothing to hear, but the clipboard to read back
        subprocess.run(["xclip", "-selection", "clipboard"], input=key[10:], text=True, check=True)
        wait_for(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                        text=True).stdout == key[10:], 5)
        return
    if key == "shift+F10":
        subprocess.run(SHIFT_F10, check=True)
    else:
        subprocess.run(["xdotool", "key", key], check=True)
    if waits:
        wait_for(lambda: all(re.search(w, heard(before)) for w in waits), 15)
    else:
        wait_for(lambda: len(utterances()) > before, 1)


def judge(step, text):
    """What the step's text lacks or has too much of: a list of complaints."""
    complaints = []
    for pattern in step.get("once", []):
        count = len(re.findall(pattern, text))
        if count != 1:
            complaints.append(f"said {count} times, expected once: {pattern}")
    for pattern in step.get("said", []) + [w for _, waits in step["keys"] for w in waits]:
        if not re.search(pattern, text):
            complaints.append(f"not said: {pattern}")
    for pattern in step.get("never", []):
        if re.search(pattern, text):
            complaints.append(f"said, expected never: {pattern}")
    values = VALUE.findall(text)
    if values != step["values"]:
        complaints.append(f"values said: {values}, expected: {step['values']}")
    return complaints


def main():
    # The window's own announcement ends with the focused bit's weight.
    wait_for(lambda: any("waga 128 (0x80)" in u for u in utterances()), 15)
    failed = 0
    for step in STEPS:
        before = len(utterances())
        for key, waits in step["keys"]:
            press(key, waits)
        text = heard(before)
        complaints = judge(step, text)
        print(f"{'FAIL' if complaints else 'ok'}: {step['what']}")
        print(f"      heard: {text}")
        for complaint in complaints:
            print(f"      {complaint}")
        failed += bool(complaints)
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
