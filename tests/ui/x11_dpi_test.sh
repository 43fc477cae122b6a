#!/usr/bin/env bash
# The window on X11 at screen densities of 120, 144 and 192 dpi (Xft.dpi, as
# a desktop sets it): every caption fits and nothing scrolls at the scale
# the density gives, and the program's outer frame opens at the stored
# place in the screen's own pixels. Usage: x11_dpi_test.sh LOOK_TEST BITCONV
set -euo pipefail
look_test=$1
bitconv=$2
. "$(dirname "$0")/../app/x_session.sh"

for dpi in 120 144 192; do
    start_x wm
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    QT_QPA_PLATFORM=xcb "$look_test" captionsFitAndNothingScrolls >"$work/look.log" 2>&1 ||
        { cat "$work/look.log" >&2; fail "at $dpi dpi"; }
    scale=$(sed -n 's/.*scale factor \([0-9.]*\).*/\1/p' "$work/look.log")
    check "scale factor at $dpi dpi" "$scale" "$(awk -v d="$dpi" 'BEGIN { printf "%.2f", d / 96 }')"

    DBUS_SESSION_BUS_ADDRESS=disabled: "$bitconv" >"$work/bitconv.log" 2>&1 &
    pids+=($!)
    win=$(find_window "Przeliczanie bitów")
    place=
    for _ in $(seq 50); do # until framed and placed
        read -r x y <<<"$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')"
        read -r left _ top _ <<<"$(frame_extents "$win")"
        [ "$top" -gt 0 ] && place="$((x - left)),$((y - top))"
        [ "$place" = "106,177" ] && break
        sleep 0.1
    done
    check "outer frame's place at $dpi dpi" "$place" "106,177"
    kill_ours "$xvfb_pid" "${pids[@]}" >/dev/null
    pids=()
    unset DISPLAY
done

# With no window manager nothing frames the window, and the place the
# program first asks for is the last word: at 192 dpi (scale 2) its 106,177
# is asked for in scaled pixels, as 53,89, within a pixel of it.
start_x
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
DBUS_SESSION_BUS_ADDRESS=disabled: "$bitconv" >"$work/bitconv.log" 2>&1 &
pids+=($!)
win=$(find_window "Przeliczanie bitów")
read -r x y <<<"$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')"
[ "$x" -ge 105 ] && [ "$x" -le 107 ] && [ "$y" -ge 176 ] && [ "$y" -le 178 ] ||
    fail "with no window manager at 192 dpi the window opened at $x,$y, not within a pixel of 106,177"
echo "ok: with no window manager at 192 dpi the window opened at $x,$y"
echo "1 passed, 0 failed"
