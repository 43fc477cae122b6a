#!/usr/bin/env bash
# A session of the real program under valgrind's memcheck in Xvfb: a few
# hundred scripted actions (bits, typing, every button, malformed numbers
# and their message box) on controls found by name over the accessibility
# bus, then "Zakończ". Any memory error, or memory
# definitely, indirectly or possibly lost, fails the test; valgrind.supp
# lists the toolkit's own one-time allocations, each with its reason.
# Usage: leak_session_test.sh BITCONV
set -euo pipefail

bitconv=$1
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own, as a desktop has: without one, the toolkit's
# D-Bus library tries to start one and keeps what it read of that attempt.
own_session_bus=1
. "$here/x_session.sh"
# Under memcheck the program starts and ends tens of times slower.
FIND_WINDOW_SECONDS=120 EXIT_SECONDS=120
start_x wm
start_accessibility

# valgrind 3.19 (Debian 12) names a writev parameter vector[...], and from
# 3.24 on (Debian 13) the element itself, vector[0] and on: the entries of
# valgrind.supp for writev hold for each of its first eight elements too.
supp="$work/valgrind.supp"
awk '/^\{/ { entry = "" } { entry = entry $0 "\n" }
     /^\}/ { printf "%s", entry; if (entry ~ /writev\(vector\[\.\.\.\]\)/)
                 for (i = 0; i < 8; i++) { e = entry; sub(/vector\[\.\.\.\]/, "vector[" i "]", e); printf "%s", e } }' \
    "$here/valgrind.supp" >"$supp"
valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --child-silent-after-fork=yes \
    --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
    --suppressions="$supp" --num-callers=40 --log-file="$work/valgrind.log" \
    "$bitconv" >"$work/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)
find_window "Przeliczanie bitów" >/dev/null
locate_controls bitconv

actions=0
click() { click_control "$1"; actions=$((actions + 1)); }
type_into() { # type_into FIELD TEXT: select the field's text and type over it
    click "$1"
    xdotool key ctrl+a type --delay 5 -- "$2"
    actions=$((actions + 1))
}
press_return_on_box() {
    local box
    box=$(find_window bitconv)
    xdotool windowactivate --sync "$box" key Return
    actions=$((actions + 1))
}

decimals=(255 7 0 128 999 -1 x1F 300 '$FF' 42)
hexes=(ff A 0 7f 1 c3 80 10 Ee 5)
for round in $(seq 0 29); do
    for bit in 0 3 5 7; do click "Bit $bit"; done
    type_into "Dziesiętnie" "${decimals[round % 10]}"
    click "Przelicz z dziesiętnych"
    type_into "Heksadecymalnie" "${hexes[round % 10]}"
    click "Przelicz z hex'ów"
    if [ $((round % 5)) = 0 ]; then # a malformed number
        type_into "Dziesiętnie" "1a"
        click "Przelicz z dziesiętnych"
        press_return_on_box
    fi
    click "Wyczyść"
done
click "Zakończ"
wait_for_exit "$pid"
echo "actions: $actions"
grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY' "$work/valgrind.log" || true
if [ "$exit_code" != 0 ]; then
    cat "$work/valgrind.log" >&2
    fail "exit code $exit_code (99: valgrind found errors or leaks)"
fi
echo "ok: no leak and no memory error in $actions actions"
echo "1 passed, 0 failed"
