"""A clipboard manager, as desktops run one: it owns CLIPBOARD_MANAGER, and
when a program that owns the clipboard ends and asks it to (SAVE_TARGETS),
it takes a copy of the clipboard's text and serves it from then on. Prints
"ready" once it owns CLIPBOARD_MANAGER, and "saved TEXT" for each copy taken.
Usage: clipboard_manager.py (on the X display of $DISPLAY)"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event as xevent


def main():
    d = display.Display()
    atom = lambda name: d.intern_atom(name)
    CLIPBOARD, MANAGER, SAVE_TARGETS = atom("CLIPBOARD"), atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
    TARGETS, UTF8, TEXT, INCOMING = atom("TARGETS"), atom("UTF8_STRING"), atom("TEXT"), atom("_BITCONV_TEST_COPY")
    win = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
    win.set_selection_owner(MANAGER, X.CurrentTime)
    d.flush()
    if d.get_selection_owner(MANAGER) != win:
        sys.exit("clipboard_manager.py: CLIPBOARD_MANAGER is someone else's")
    print("ready", flush=True)
    saved = None

    def reply(request, prop):
        notify = xevent.SelectionNotify(time=request.time, requestor=request.requestor,
                                        selection=request.selection, target=request.target, property=prop)
        request.requestor.send_event(notify)
        d.flush()

    def take_copy():
        """The clipboard's text from its owner, or None."""
        win.convert_selection(CLIPBOARD, UTF8, INCOMING, X.CurrentTime)
        d.flush()
        while True:
            e = d.next_event()
            if e.type == X.SelectionNotify and e.selection == CLIPBOARD:
                if e.property == X.NONE:
                    return None
                data = win.get_full_property(INCOMING, X.AnyPropertyType)
                win.delete_property(INCOMING)
                return data.value.decode() if data else None
            if e.type == X.SelectionRequest:  # nothing to serve while the copy comes
                reply(e, X.NONE)

    while True:
        e = d.next_event()
        if e.type != X.SelectionRequest:
            continue
        if e.selection == MANAGER and e.target == SAVE_TARGETS:
            text = take_copy()
            if text is not None:
                saved = text
                win.set_selection_owner(CLIPBOARD, X.CurrentTime)
                print(f"saved {saved}", flush=True)
            reply(e, e.property if text is not None else X.NONE)
        elif e.selection == MANAGER and e.target == TARGETS:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [TARGETS, SAVE_TARGETS])
            reply(e, e.property)
        elif e.selection == CLIPBOARD and saved is not None and e.target in (UTF8, Xatom.STRING, TEXT):
            e.requestor.change_property(e.property, UTF8 if e.target != Xatom.STRING else Xatom.STRING, 8,
                                        saved.encode("utf-8" if e.target != Xatom.STRING else "latin-1"))
            reply(e, e.property)
        elif e.selection == CLIPBOARD and saved is not None and e.target == TARGETS:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [TARGETS, UTF8, Xatom.STRING, TEXT])
            reply(e, e.property)
        else:
            reply(e, X.NONE)


if __name__ == "__main__":
    main()
