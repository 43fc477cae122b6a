#!/usr/bin/env bash
# bitconv with a screen reader's view of it: a D-Bus session, the AT-SPI
# registry and Xvfb, then screen_reader_test.py drives the program through
# the accessibility bus and presses "Zakończ". Usage: screen_reader_test.sh BITCONV
set -euo pipefail

bitconv=$1
here=$(dirname "$0")
# A private session bus, so that nothing of the caller's desktop answers.
own_session_bus=1
. "$here/x_session.sh"
start_x
start_accessibility # on for this program whatever the desktop's setting

"$bitconv" >"$work/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)

# Debian's python, which has pyatspi.
/usr/bin/python3 "$here/screen_reader_test.py" "$(basename "$bitconv")" ||
    { cat "$work/bitconv.log" "$work/atspi.log" >&2; fail "the screen reader's view"; }
wait_for_exit "$pid"
check "exit code after Zakończ through the accessibility bus" "$exit_code" "0"
echo "1 passed, 0 failed"
