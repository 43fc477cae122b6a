#!/usr/bin/env bash
# Runs a Qt test program in a desktop session of its own: a session bus, an
# X server with a window manager, and the accessibility bus with
# accessibility on, as a screen reader would have it. The offscreen platform
# has no accessibility. Usage: on_desktop.sh PROGRAM [ARGUMENTS]
set -euo pipefail

# A session bus of its own, for the accessibility bus.
own_session_bus=1
. "$(dirname "$0")/../app/x_session.sh"
start_x wm
start_accessibility

rc=0
QT_QPA_PLATFORM=xcb "$@" || rc=$?
exit "$rc"
