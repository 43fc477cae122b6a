# 64-bit Windows, built with MinGW-w64 against a static Qt: one program that
# needs no DLL beside it (scripts/build-windows).

# Windows draws "MS Sans Serif" with its TrueType successor, of the same widths.
set(BITCONV_WINDOW_FONT_FAMILY "Microsoft Sans Serif")
# A static program has no Qt translations folder: Qt's Polish texts are
# built in.
set(BITCONV_EMBED_QT_TRANSLATIONS ON)
set(BITCONV_X11 OFF)
# The benchmark and the tests of the window drive an X server.
set(BITCONV_WITH_BENCH OFF CACHE BOOL "" FORCE)
set(BITCONV_WITH_WINDOW_TESTS OFF CACHE BOOL "" FORCE)
# The program's resources: its icon, version and manifest (app/windows/).
enable_language(RC)
# The seam's side for Windows (app/platform.h).
set(BITCONV_PLATFORM_SOURCES platform_windows.cpp)
