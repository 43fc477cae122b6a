# Linux and the other Unix desktops, on X11 and Wayland.

# The family that draws the layout's "MS Sans Serif": freely packaged
# (fonts-liberation) and within a few pixels of the stored text widths.
set(BITCONV_WINDOW_FONT_FAMILY "Liberation Sans")
# Qt's Polish texts come from the system (qt6-translations-l10n).
set(BITCONV_EMBED_QT_TRANSLATIONS OFF)
# The X11 extras (the icon name, the frame on its exact pixel, the desktop's
# "above" state) go through the display connection Qt uses.
set(BITCONV_X11 ON)
# The seam's side for Unix (app/platform.h), with the parts of a Unix
# process it draws on.
set(BITCONV_PLATFORM_SOURCES platform_unix.cpp desktop_colours.cpp desktop_colours.h session_bus.cpp session_bus.h
                             termination_signals.cpp termination_signals.h wayland_decoration.cpp
                             wayland_decoration.h)
