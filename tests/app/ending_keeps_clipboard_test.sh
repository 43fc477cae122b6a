#!/usr/bin/env bash
# What the user keeps when the program ends, however it is ended: a value
# copied just before is handed over to the desktop's clipboard manager, and
# can be pasted after the program is gone. A program that left by _exit on
# a signal would take its copy with it. Under Xvfb and openbox, with a
# clipboard manager of the test's own. Usage: ending_keeps_clipboard_test.sh BITCONV
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
bitconv=$1
start_x wm
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:

/usr/bin/python3 "$here/clipboard_manager.py" >"$work/manager.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q '^ready$' "$work/manager.log" && break; sleep 0.1; done
grep -q '^ready$' "$work/manager.log" || fail "the clipboard manager did not start: $(cat "$work/manager.log")"

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# copy_then_end VALUE HOW: ticks bits up to VALUE (a power of two, from
# bit 7 down: Space, then Right), copies it by the byte menu's "Kopiuj"
# (Shift+F10, then its letter k), ends the program HOW, and checks that the
# copy outlives it.
copy_then_end() {
    local value=$1 how=$2 rights
    "$bitconv" >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=($pid)
    win=$(find_window "Przeliczanie bitów")
    xdotool windowactivate --sync "$win"
    rights=$(awk -v v="$value" 'BEGIN { n = 0; while (v < 128) { v *= 2; n++ } print n }')
    for _ in $(seq "$rights"); do xdotool key Right; done
    xdotool key space
    open_byte_menu
    xdotool key k
    for _ in $(seq 50); do [ "$(clipboard)" = "$value" ] && break; sleep 0.1; done
    check "$how: copied while the program runs" "$(clipboard)" "$value"
    case "$how" in
    SIG*) kill -"${how#SIG}" "$pid" ;;
    Zakończ) xdotool key Tab Tab space ;; # from bit 0 past "Wyczyść" to "Zakończ"
    esac
    wait_for_exit "$pid"
    check "$how: exit code" "$exit_code" 0
    grep -qx "saved $value" "$work/manager.log" || fail "$how: the copy was not handed to the clipboard manager"
    check "$how: pasted after the program ended" "$(clipboard)" "$value"
}
copy_then_end 128 SIGTERM
copy_then_end 64 SIGINT
copy_then_end 32 SIGHUP
copy_then_end 1 Zakończ
echo "1 passed, 0 failed"
