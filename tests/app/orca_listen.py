"""Listens to Orca as a test drives a program by keyboard alone: what Orca
said, read from its debug file, and each step's keys pressed once Orca has
said what the step waits for, its utterances then judged for their meaning
(a name, a role, a state, a value, "once"). Orca's wording differs between
releases (Debian 12 has Orca 43, 13 has 48, unstable 51): 43 says "push
button" where later ones say "button", 48 and later speak "notification"
and the notified text as two messages and echo more keys, and 51 ends no
utterance with a full stop. None of that changes what a user learns, so
none of it is judged.

Orca 48 and 51 also keep what they generated for an object until they next
clear their cache (every 2 s), and do not drop it when the object's
description changes: where a step goes back to a control that soon, it
first waits for Orca to clear its cache ("orca cache"), as any user slower
than a test does. Where Orca says nothing as the focus moves (a dialog
opening, in Orca 43 in Chromium), a step waits for Orca to have taken the
control named NAME as its focus ("orca focus:NAME"), as its log records it.

A step: what it is, its keys (xdotool key names) each with what Orca must
have said of it before the next key is pressed (pressed sooner, Orca drops
the speech of a focus it has not finished), and what the whole step must
say: `once` exactly once, `said` at least once, `never` not at all, and
`values` the results notified, in order. A key with nothing to wait for is
pressed once Orca has said anything of the one before, or after a second.
Patterns are regular expressions over the step's utterances, joined by
" / ", with the key echo and any final full stop left out."""
import re
import subprocess
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
# What Orca 48 and 51 log as they clear what they generated (see above).
CACHE_CLEARED = re.compile(r"GENERATOR: Clearing cache\.|AXCacheManager: Invalidating caches Generator\.description")
# Orca's release: "43.1" from Orca 43, "Orca version 51.1, …" from later ones.
ORCA = int(re.search(r"(\d+)\.", subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout).group(1))
# Orca 43 keeps no such cache.
ORCA_KEEPS_CACHE = ORCA >= 48
# What Orca logs as it takes an object named NAME as its focus, spoken or
# not: "to [push button | OK]" from Orca 43, "to [button: 'OK']" from 48,
# "to [button: 'OK' (0x…)]" from 51.
FOCUS_TAKEN = r"Changing locus ?[oO]f ?[fF]ocus from .* to \[[^]|:]*(?: \| |: '){name}'?[] ]"

# Roles as every release words them, each after the name it follows: in the
# same utterance, or in one of its own (Orca 51 in a browser says a name in
# the page's language apart from its role).
CHECK_BOX = "(?: / | )check box"
BUTTON = "(?: / | )(?:push )?button"
TEXT = "(?: / | )text"
# A result as the program tells it; a step hears exactly the values it expects.
VALUE = re.compile(r"Wartość \d+, szesnastkowo [0-9A-F]{2}")
# Shift+F10 as a keyboard sends it: xdotool holds Alt down with every
# function key under xkb-data 2.48 (Debian unstable; byte_menu_test.py).
SHIFT_F10 = ("xte", "keydown Shift_L", "key F10", "keyup Shift_L")
# Orca's echo of the keys pressed and the letters typed.
ECHO = re.compile(r"^(tab|left shift|shift|left control|control|space|return|enter|left|right|home|end|[a-z0-9])\s*$",
                  re.IGNORECASE)


def value(decimal):
    return f"Wartość {decimal}, szesnastkowo {decimal:02X}"


def bit(n, state="not checked"):
    return f"Bit {n}{CHECK_BOX} {state}"


class Listener:
    def __init__(self, log):
        self.log = log
        self.log_at_key = 0  # how much of the log there was as the last key was pressed

    def utterances(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in map(SPEECH.search, log) if m]

    def cache_clears(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return len(CACHE_CLEARED.findall(log.read()))

    def log_text(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def heard(self, before):
        """What Orca has said after its first `before` utterances, key echo
        left out, as one text."""
        return " / ".join(u.strip().removesuffix(".") for u in self.utterances()[before:] if not ECHO.match(u))

    def press(self, key, waits):
        before = len(self.utterances())
        if key == "orca cache":  # not a key: Orca's cache cleared (see above), where Orca keeps one
            if ORCA_KEEPS_CACHE:  # the next clear, the first one too (Orca 51 starts clearing 2 s after its start)
                cleared = self.cache_clears()
                wait_for(lambda: self.cache_clears() > cleared, 10)
            return
        if key.startswith("orca focus:"):  # not a key: Orca's focus on the control named so, since the last key
            taken = re.compile(FOCUS_TAKEN.format(name=re.escape(key[11:])))
            wait_for(lambda: taken.search(self.log_text(), self.log_at_key), 15)
            return
        if key.startswith("clipboard:"):  # not a key: nothing to hear, but the clipboard to read back
            subprocess.run(["xclip", "-selection", "clipboard"], input=key[10:], text=True, check=True)
            wait_for(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                            text=True).stdout == key[10:], 5)
            return
        self.log_at_key = len(self.log_text())
        if key == "shift+F10":
            subprocess.run(SHIFT_F10, check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        if waits:
            wait_for(lambda: all(re.search(w, self.heard(before)) for w in waits), 15)
        else:
            wait_for(lambda: len(self.utterances()) > before, 1)

    def run(self, steps):
        """Every step in turn, each judged; prints what was heard, and gives
        the exit code."""
        failed = 0
        for step in steps:
            before = len(self.utterances())
            for key, waits in step["keys"]:
                self.press(key, waits)
            text = self.heard(before)
            complaints = judge(step, text)
            print(f"{'FAIL' if complaints else 'ok'}: {step['what']}")
            print(f"      heard: {text}")
            for complaint in complaints:
                print(f"      {complaint}")
            failed += bool(complaints)
        print(f"{len(steps) - failed} passed, {failed} failed")
        return 1 if failed else 0


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while not condition() and time.monotonic() < end:
        time.sleep(0.02)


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
