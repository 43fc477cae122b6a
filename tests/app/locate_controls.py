"""Prints where the controls of a running bitconv are on the screen, as a
screen reader sees them over AT-SPI: one line per named control, its name,
a tab, and the screen coordinates of its centre. Tests click there rather
than at coordinates copied from the layout, so a control that moved is
still found, and a control that is gone fails the test.
Usage: locate_controls.py APPLICATION_NAME"""
import sys
import time

import pyatspi

ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT}


def find_frame(app_name, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                for child in app:
                    if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                        return child
        time.sleep(0.2)
    sys.exit(f"FAIL: no window of {app_name!r} on the accessibility bus")


def main():
    frame = find_frame(sys.argv[1])
    controls = pyatspi.findAllDescendants(
        frame, lambda a: a.getRole() in ROLES and a.name and a.getState().contains(pyatspi.STATE_SHOWING))
    for control in controls:
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{control.name}\t{box.x + box.width // 2}\t{box.y + box.height // 2}")


if __name__ == "__main__":
    main()
