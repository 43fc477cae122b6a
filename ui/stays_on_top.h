// "Zawsze na wierzchu": the whole feature, but for the X11 code that hears
// the desktop change the state (StaysOnTopWatcher in app/platform_unix.cpp,
// behind the platform seam, wired to FollowDesktop in main.cpp).
//
// - The state is the window's own Qt::WindowStaysOnTopHint, which Qt turns
//   into the desktop's: _NET_WM_STATE_ABOVE on X11, topmost on Windows.
// - The byte menu's item shows it and changes it (Choose); on Wayland the
//   compositor decides which window is above, and the item is off and says
//   why (Unavailable).
// - The choice is kept for the next start (stored_settings.h) and read back
//   before the window is first shown. A choice that cannot be kept is told
//   (not_kept_note.h).
// - Where the desktop changes the state itself (a pager, the window
//   manager's menu), the item and the kept choice follow it, so the next
//   start matches what the user last saw.
#pragma once

#include <QString>

class QWidget;

namespace bitconv {

class NotKeptNote;

class StaysOnTop {
public:
    // For `window`, not shown yet: it takes the kept choice where the platform
    // allows one. A choice that cannot be kept is told by `notKept`.
    StaysOnTop(QWidget* window, NotKeptNote& notKept);

    // Why a window cannot be kept on top on the named platform (Qt's platform
    // name); empty where it can.
    static QString Unavailable(const QString& platform);

    // Whether the window stays above the others.
    bool On() const;
    // The user's choice from the menu: the window's state, kept for the next start.
    void Choose(bool on);
    // The desktop's own change of the state: the window's flag and the kept
    // choice follow it; the echo of the window's own request changes nothing.
    void FollowDesktop(bool above);

private:
    // Sets the window's flag: on its native window once that exists, as the
    // widget's flags would hide the window to change.
    void SetWindowFlag(bool on);
    // Keeps `on` for the next start, or tells the user once that it cannot.
    void Remember(bool on);

    QWidget* window_;
    NotKeptNote& notKept_;
};

} // namespace bitconv
