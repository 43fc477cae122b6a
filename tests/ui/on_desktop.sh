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
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

rc=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || rc=$?
exit "$rc"
