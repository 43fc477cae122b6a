"""Uses the running bitconv on a real desktop as a person does, by keyboard,
and judges it as a screen reader reads it (AT-SPI) and as the screen shows
it (a screenshot): the window's size within the desktop's frame, every
control inside the client area, a tick, a conversion, the error box, the
byte menu; or, with --dark, that the window and its title bar are dark.
Leaves the screenshot of the window in PICTURE.

Usage: drive_window.py --keys xdotool|mutter --shot import|gnome-shell
                       --frame "LEFT RIGHT TOP BOTTOM"|seen|none [--dark] PICTURE
  --frame  the frame the window manager states (X11); "seen" for a frame
           only the screenshot shows (Qt's own, on Wayland); "none" where
           the compositor draws a frame that no client is told of (KWin on
           Wayland): there the client area keeps the stored size whole."""
import argparse
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import byte_menu_test  # noqa: E402
from byte_menu_test import wait_for  # noqa: E402
from screen_reader_test import fail, find, text_of  # noqa: E402

STORED_OUTER = (303, 193)
# The controls' extent in the client area, and the least room the window
# keeps beyond it, right and below.
CONTROLS = (291, 153)
LEAST_ROOM = 4

KEYSYMS = {"space": 0x20, "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "F10": 0xFFC7,
           "shift": 0xFFE1, "ctrl": 0xFFE3, "Home": 0xFF50, "Down": 0xFF54, "Menu": 0xFF67}


class Mutter:
    """Keys through GNOME's remote desktop interface, which its compositor
    has on Wayland in place of XTEST."""

    # GNOME's compositor on Wayland (mutter 48, Qt 6.8): a menu opened by
    # Shift+F10 sent through this interface is taken away again when the
    # keys come at once, and shows without taking the arrow keys when they
    # come at a person's pace; the Menu key's menu takes them (README, "On
    # Plasma and GNOME").
    menu_key = "Menu"

    def __init__(self):
        from gi.repository import Gio, GLib
        self.glib = GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                                 "CreateSession").unpack()[0]
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        # The compositor drops the first key of a session: a Shift, which
        # does nothing, is that one.
        self.key("shift")
        time.sleep(0.3)

    def call(self, path, interface, method, args=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None, 0, -1, None)

    def key(self, combination):
        syms = [KEYSYMS.get(part, ord(part) if len(part) == 1 else None) for part in combination.split("+")]
        if None in syms:
            fail(f"no key sym for {combination!r}")
        for pressed, order in ((True, syms), (False, reversed(syms))):
            for sym in order:
                self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeysym",
                          self.glib.Variant("(ub)", (sym, pressed)))
        time.sleep(0.05)


class Xdotool:
    menu_key = "shift+F10"

    def key(self, combination):
        if combination == "shift+F10":
            # As a keyboard sends it: with xkb-data 2.48 (Debian unstable)
            # xdotool holds Alt down with every function key.
            subprocess.run(["xte", "keydown Shift_L", "key F10", "keyup Shift_L"], check=True)
        else:
            subprocess.run(["xdotool", "key", combination], check=True)
        time.sleep(0.05)


def take_screenshot(how, path):
    """The whole screen into PATH (PNG)."""
    if how == "import":
        subprocess.run(["import", "-window", "root", path], check=True)
        return
    # GNOME Shell hands its screenshots to a few of its own programs only,
    # known by the bus name they own: this one takes the screenshot tool's.
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                  GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), None, 0, -1, None)
    bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                  "Screenshot", GLib.Variant("(bbs)", (False, False, path)), None, 0, -1, None)


class Picture:
    """A screenshot's pixels, as ImageMagick hands them over."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
        self.width, self.height = map(int, size.stdout.split())
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout

    def lightness(self, x, y):
        i = 3 * (y * self.width + x)
        r, g, b = self.data[i:i + 3]
        return (max(r, g, b) + min(r, g, b)) // 2

    def window_box(self, seed):
        """The box of the window at SEED (x, y), frame included: all that
        stands out from the desktop's black background and hangs together
        with it (x, y, width, height). A shell's notice apart from the
        window is no part of it."""
        if self.lightness(*seed) <= 20:
            fail(f"no window at {seed} on the screenshot")
        seen = bytearray(self.width * self.height)
        todo = [seed]
        seen[seed[1] * self.width + seed[0]] = 1
        left, top, right, bottom = seed[0], seed[1], seed[0], seed[1]
        while todo:
            x, y = todo.pop()
            left, top, right, bottom = min(left, x), min(top, y), max(right, x), max(bottom, y)
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < self.width and 0 <= ny < self.height and not seen[ny * self.width + nx]:
                    seen[ny * self.width + nx] = 1
                    if self.lightness(nx, ny) > 20:
                        todo.append((nx, ny))
        return left, top, right - left + 1, bottom - top + 1


def main_window():
    """The program's window, and the application it is of. A desktop may
    list an application more than once (GNOME does, the first time with no
    window): the one with the window counts."""

    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "bitconv":
                continue
            for child in app:
                if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == "Przeliczanie bitów":
                    return app, child
        return None

    return wait_for("window 'Przeliczanie bitów' of bitconv's on the accessibility bus", found, 30)


def settled_screenshot(how, path):
    """The whole screen into PATH once it has stopped changing (the window
    fitted to its frame, drawn, in its colours): two screenshots alike."""
    shots = []

    def alike():
        take_screenshot(how, path)
        shots.append(Picture(path))
        return shots[-1] if len(shots) > 1 and shots[-1].data == shots[-2].data else None

    return wait_for("screen that stays as it is", alike)


def box(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def focused(app):
    return pyatspi.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))


def press_until_focused(keys, app, key, name, most=14):
    for _ in range(most):
        now = focused(app)
        if now is not None and now.name == name:
            return now
        keys.key(key)
        time.sleep(0.15)
    fail(f"{key} never reached {name!r}")


def check(what, actual, expected):
    if actual != expected:
        fail(f"{what}: got {actual}, expected {expected}")
    print(f"ok: {what} = {expected}")


def judge_size(frame_arg, client, outer):
    """The client area: the stored outer size less the frame that shows,
    or the controls and the least room where that is more."""
    if frame_arg == "none":
        expected = STORED_OUTER
        shown = "no frame the program is told of"
    else:
        if frame_arg == "seen":
            _, _, outer_w, outer_h = outer
            left_right, top_bottom = outer_w - client[2], outer_h - client[3]
        else:
            left, right, top, bottom = map(int, frame_arg.split())
            left_right, top_bottom = left + right, top + bottom
        expected = (max(STORED_OUTER[0] - left_right, CONTROLS[0] + LEAST_ROOM),
                    max(STORED_OUTER[1] - top_bottom, CONTROLS[1] + LEAST_ROOM))
        shown = f"a frame of {left_right} px across and {top_bottom} px down"
    check(f"client area in {shown}", (client[2], client[3]), expected)


def judge_controls(window, client):
    """Every control whole inside the client area, with room to spare."""
    roles = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL}
    controls = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() in roles and a.getState().contains(pyatspi.STATE_SHOWING))
    if len(controls) < 16:
        fail(f"only {len(controls)} controls showing")
    cx, cy, cw, ch = client
    for control in controls:
        x, y, w, h = box(control)
        if x < cx or y < cy or x + w + LEAST_ROOM > cx + cw or y + h + LEAST_ROOM > cy + ch:
            fail(f"{control.name or control.getRoleName()!r} at {x - cx},{y - cy} {w}x{h} "
                 f"leaves less than {LEAST_ROOM} px to the edge of the client area {cw}x{ch}")
    print(f"ok: all {len(controls)} controls inside the client area, {LEAST_ROOM} px or more from its edges")


def use_by_keyboard(keys, app, window, keep_screen):
    edit1 = find(window, pyatspi.ROLE_TEXT, "Dziesiętnie")
    edit2 = find(window, pyatspi.ROLE_TEXT, "Heksadecymalnie")
    wait_for("focus on bit 7 at the start", lambda: focused(app) is not None and focused(app).name == "Bit 7")
    keys.key("space")
    wait_for("128 in the decimal field after Space on bit 7", lambda: text_of(edit1) == "128")
    print("ok: Space ticks bit 7, the decimal field reads 128")

    press_until_focused(keys, app, "Tab", "Dziesiętnie")
    keys.key("ctrl+a")
    for digit in "200":
        keys.key(digit)
    press_until_focused(keys, app, "Tab", "Przelicz z dziesiętnych")
    keys.key("space")
    wait_for("C8 in the hexadecimal field after 200 is converted", lambda: text_of(edit2) == "C8")
    ticked = [n for n in range(8)
              if find(window, pyatspi.ROLE_CHECK_BOX, f"Bit {n}").getState().contains(pyatspi.STATE_CHECKED)]
    check("bits ticked after 200 is converted", ticked, [3, 6, 7])

    press_until_focused(keys, app, "Tab", "Heksadecymalnie")
    keys.key("ctrl+a")
    keys.key("g")
    press_until_focused(keys, app, "Tab", "Przelicz z hex'ów")
    keys.key("space")
    message = wait_for("error box", lambda: pyatspi.findDescendant(app, lambda a: a.name == "Błąd formatu liczby!"))
    print(f"ok: the error box says {message.name!r}")
    keep_screen("message") # the buttons that the desktop gives it
    keys.key("Return")
    wait_for("end of the error box on Enter",
             lambda: pyatspi.findDescendant(app, lambda a: a.name == "Błąd formatu liczby!") is None)
    wait_for("focus back on the button", lambda: focused(app) is not None and focused(app).name == "Przelicz z hex'ów")
    check("decimal field after the refused conversion", text_of(edit1), "200")
    print("ok: Enter closes the box, the focus is back on its button, nothing changed")

    press_until_focused(keys, app, "shift+Tab", "Bit 0")
    menu = open_menu(keys)
    if pyatspi.findDescendant(menu, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "Kopiuj 200") is None:
        fail(f"the byte menu has no 'Kopiuj 200': {[c.name for c in menu]}")
    print(f"ok: {keys.menu_key} on bit 0 opens the byte menu, the arrow keys go through it, 'Kopiuj 200' in it")
    keys.key("Escape")
    wait_for("focus back on bit 0 after Escape", lambda: focused(app) is not None and focused(app).name == "Bit 0")
    print("ok: Escape closes it, the focus back on bit 0")


def open_menu(keys):
    """The byte menu, opened by its key and entered by Down."""
    return byte_menu_test.open_menu("Cofnij", lambda: keys.key(keys.menu_key), keys.key)


def judge_dark(picture, outer):
    """The client area's background and the title bar above it are dark."""
    x, y, w, h = outer
    background = picture.lightness(x + w - 30, y + h - 40) # right of "Wyczyść", above "Zakończ"
    title = sorted(picture.lightness(i, y + 4) for i in range(x + 10, x + w - 10))[(w - 20) // 2]
    if background > 80 or title > 80:
        fail(f"not dark: the window's background is {background}, its title bar {title} of 255")
    print(f"ok: dark: the window's background {background}, its title bar {title} of 255")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--keys", choices=["xdotool", "mutter"], required=True)
    parser.add_argument("--shot", choices=["import", "gnome-shell"], required=True)
    parser.add_argument("--frame", required=True)
    parser.add_argument("--dark", action="store_true")
    parser.add_argument("picture")
    args = parser.parse_args()

    app, window = main_window()
    with tempfile.TemporaryDirectory() as scratch:
        whole = os.path.join(scratch, "screen.png")
        picture = settled_screenshot(args.shot, whole)
        client = box(window)
        # Where the window is: on X11 where the program says; on Wayland no
        # program knows, but a new window is put in the middle of the screen.
        seed = ((client[0] + client[2] // 2, client[1] + client[3] // 2) if args.keys == "xdotool"
                and "WAYLAND_DISPLAY" not in os.environ else (picture.width // 2, picture.height // 2))
        try:
            outer = picture.window_box(seed)
        except SystemExit:
            subprocess.run(["cp", whole, args.picture], check=True)
            print(f"the whole screen in {args.picture}")
            raise
        # Kept before it is judged, to be looked at when it fails.
        x, y, w, h = outer
        subprocess.run(["convert", whole, "-crop", f"{w + 24}x{h + 24}+{max(x - 12, 0)}+{max(y - 12, 0)}",
                        "+repage", args.picture], check=True)
        print(f"screenshot in {args.picture}")
        judge_size(args.frame, client, outer)
        judge_controls(window, client)
        if args.dark:
            judge_dark(picture, outer)
        else:
            def keep_screen(what):
                path = args.picture.replace(".png", f"-{what}.png")
                settled_screenshot(args.shot, path)
                print(f"screenshot in {path}")

            use_by_keyboard(Mutter() if args.keys == "mutter" else Xdotool(), app, window, keep_screen)


if __name__ == "__main__":
    main()
