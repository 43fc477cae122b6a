"""Drives the running bitconv as a screen reader would, over AT-SPI: finds its
window, the eight bit boxes and the fields by their names, toggles a bit and
presses buttons through their actions, and reads the fields' text."""
import sys
import time

import pyatspi


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(name, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"no application named {name!r} on the accessibility bus")


def find(root, role, name):
    found = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
    if found is None:
        fail(f"no {role} named {name!r}")
    return found


def do_action(accessible, *names):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail(f"{accessible.name!r} has none of the actions {names}")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def expect_text(field, expected, seconds=5):
    end = time.monotonic() + seconds
    while text_of(field) != expected and time.monotonic() < end:
        time.sleep(0.05)
    if text_of(field) != expected:
        fail(f"{field.name!r} reads {text_of(field)!r}, expected {expected!r}")
    print(f"ok: {field.name} reads {expected}")


def expect_description(accessible, expected, seconds=5):
    end = time.monotonic() + seconds
    while accessible.description != expected and time.monotonic() < end:
        time.sleep(0.05)
    if accessible.description != expected:
        fail(f"{accessible.name!r} is described as {accessible.description!r}, expected {expected!r}")


def main():
    app = find_application(sys.argv[1])
    window = find(app, pyatspi.ROLE_FRAME, "Przeliczanie bitów")
    print("ok: window found")

    bits = {n: find(window, pyatspi.ROLE_CHECK_BOX, f"Bit {n}") for n in range(8)}
    print("ok: all eight bit boxes found by name")
    for n, box in bits.items():
        expect_description(box, f"waga {1 << n} (0x{1 << n:02X})")
    print("ok: every bit box tells its weight")
    decimal = find(window, pyatspi.ROLE_TEXT, "Dziesiętnie")
    hexadecimal = find(window, pyatspi.ROLE_TEXT, "Heksadecymalnie")
    expect_text(decimal, "000")

    # From the start, hex "01" converted: the decimal field reads "001" as
    # the screen shows it, whole and by line, as a screen reader reads it.
    hexadecimal.queryEditableText().setTextContents("01")
    expect_text(hexadecimal, "01")
    do_action(find(window, pyatspi.ROLE_PUSH_BUTTON, "Przelicz z hex'ów"), "Press", "press", "click")
    expect_text(decimal, "001")
    text = decimal.queryText()
    line = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    if text.characterCount != 3 or text.getText(0, text.characterCount) != "001" or line != "001":
        fail(f"the decimal field reads {text.characterCount} characters, "
             f"{text.getText(0, text.characterCount)!r}, line {line!r}; the screen shows 001")
    expect_text(hexadecimal, "01")
    print("ok: hex 01 converted from the start reads 001 and 01, whole and by line")
    do_action(find(window, pyatspi.ROLE_PUSH_BUTTON, "Wyczyść"), "Press", "press", "click")
    expect_text(decimal, "000")

    do_action(bits[5], "Toggle", "Press", "press", "click")
    expect_text(decimal, "032")
    expect_text(hexadecimal, "20")
    if not bits[5].getState().contains(pyatspi.STATE_CHECKED):
        fail("bit 5 is not announced as checked")
    print("ok: bit 5 announced as checked")
    for field in (decimal, hexadecimal):
        expect_description(field, "Zaznaczone bity: 0010 0000, ze znakiem: 32")
    print("ok: both fields tell the value's other forms")

    do_action(find(window, pyatspi.ROLE_PUSH_BUTTON, "Wyczyść"), "Press", "press", "click")
    expect_text(decimal, "000")

    do_action(find(window, pyatspi.ROLE_PUSH_BUTTON, "Zakończ"), "Press", "press", "click")


if __name__ == "__main__":
    main()
