// The window's colours follow the desktop's preference for dark, where the
// toolkit's palette stays light: GNOME tells Qt (from 6.5 on, through its
// settings portal) that it prefers dark, and Qt darkens the title bar it
// draws there, but takes its widgets' colours from the GTK theme, which
// stays light. Plasma's platform theme gives dark colours itself, and those
// stay. The Unix side of platform::FollowDesktopColours.
#pragma once

#include <QPalette>

namespace bitconv {

// GNOME's own dark colours (a window and its title bar as GNOME's programs
// have them, its accent blue), for every role a widget paints with.
QPalette DarkPalette();

// The application's palette for the desktop's preference as it now stands:
// where the desktop prefers dark and the palette is light, DarkPalette;
// when it goes light again, the platform theme's own palette back. A dark
// palette of the theme's own is left as it is.
void FollowColourScheme(bool desktopPrefersDark);

} // namespace bitconv
