// The window's colours where the desktop prefers dark but the toolkit's
// palette is light, as GNOME's is to Qt: Qt reads that GNOME prefers dark,
// and darkens the title bar it draws there, but takes its widgets' colours
// from the GTK theme, which stays light.
#pragma once

#include <QPalette>

namespace bitconv {

// GNOME's own dark colours (a window and its title bar as GNOME's programs
// have them, its accent blue), for every role a widget paints with.
QPalette DarkPalette();

} // namespace bitconv
