// The frame Qt draws itself on Wayland, where the compositor leaves it to
// the program (GNOME's does): drawn by a decoration plugin of Qt's,
// "bradient" (Qt's own) or "adwaita" (Qt's choice on GNOME from 6.8 on).
#pragma once

#include <QMargins>
#include <QString>

namespace bitconv {

// The name of Qt's Wayland decoration plugin this process has loaded,
// "adwaita" for .../wayland-decoration-client/libadwaita.so; empty where it
// has loaded none.
QString LoadedWaylandDecoration();

// The part of the `frame` Qt reports that a user sees, where `decoration`
// drew it. Adwaita draws a 1 px border and its title bar in room that it
// keeps on every side of the window and paints nothing in (for the pointer
// to resize the window by, and for a shadow): Qt counts the room in the
// frame, but no user sees it, so it comes off. A maximised window has no
// room. Every other frame shows whole.
QMargins FrameShown(QMargins frame, const QString& decoration);

} // namespace bitconv
