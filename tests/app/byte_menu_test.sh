#!/usr/bin/env bash
# The byte menu in the real program under Xvfb and openbox, driven by the
# keyboard and over the accessibility bus (byte_menu_test.py), with the
# clipboard read by xclip. Usage: byte_menu_test.sh BITCONV
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
own_session_bus=1
. "$here/x_session.sh"
bitconv=$1

start_x wm
start_accessibility
"$bitconv" >"$work/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
xdotool windowactivate --sync "$win" # the focus on bit 7, where it starts
/usr/bin/python3 "$here/byte_menu_test.py" "$(basename "$bitconv")" ||
    { cat "$work/bitconv.log" >&2; fail "the byte menu"; }
kill -TERM "$pid"
wait_for_exit "$pid"
check "exit code after SIGTERM" "$exit_code" 0
echo "1 passed, 0 failed"
