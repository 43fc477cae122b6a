#!/usr/bin/env bash
# Qt's own texts in the window are Polish like the program's: the decimal
# field's context menu has "S&kopiuj" (its letter k), where the English
# "&Copy" has none. Tab into the field (which selects its "000"), the Menu
# key, then k: "000" is on the clipboard only if the menu is Polish. Needs
# only Xvfb, xdpyinfo, xdotool and xclip beside the program, none of which
# brings anything of Qt's: scripts/test-in-debian runs it in a root with the
# run command's packages alone. Usage: qt_texts_test.sh BITCONV
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
bitconv=$1
start_x
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:

"$bitconv" >"$work/out" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
xdotool windowfocus --sync "$win"
# From bit 7 past the other bits, "Wyczyść" and "Zakończ" into the decimal field.
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
printf '' | xclip -selection clipboard
xdotool key Menu
wait_for_menu
xdotool key k
for _ in $(seq 50); do [ "$(xclip -o -selection clipboard 2>/dev/null)" = 000 ] && break; sleep 0.1; done
check "the decimal field's text copied by its menu's letter k (Polish 'S&kopiuj')" \
    "$(xclip -o -selection clipboard 2>/dev/null)" 000
kill -TERM "$pid"
wait_for_exit "$pid"
check "exit code" "$exit_code" 0
echo "1 passed, 0 failed"
