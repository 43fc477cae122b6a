#!/usr/bin/env bash
# The real program in a real X server under a window manager: its caption,
# taskbar title and icon, its place and outer size, the number format box,
# and both ways of ending it. Usage: x11_session_test.sh BITCONV SCREENSHOT
set -euo pipefail

bitconv=$1
screenshot=$2
# A session bus of its own, for the accessibility bus that finds the controls.
own_session_bus=1
. "$(dirname "$0")/x_session.sh"
start_x wm
start_accessibility

prop() { xprop -id "$1" "$2" | sed -E 's/^[^=]*= //'; }
# A text property as its type and its text, as a taskbar decodes it:
# 'WM_ICON_NAME(STRING) = "bitconv"'.
typed_prop() { LC_ALL=C.UTF-8 xprop -id "$1" "$2"; }

# The client area's place, and the frame the window manager put around it.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}'
}

# 1. Installed name, with arguments that the toolkit would otherwise obey.
"$bitconv" -platform nonsense -style windows --help -geometry 10x10+0+0 >"$work/run1.log" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
check "caption" "$(prop "$win" _NET_WM_NAME)" '"Przeliczanie bitów"'
check "icon name (taskbar title)" "$(prop "$win" _NET_WM_ICON_NAME)" '"bitconv"'
# ICCCM's WM_ICON_NAME is Latin-1 (STRING) where the name fits in it.
check "ICCCM icon name" "$(typed_prop "$win" WM_ICON_NAME)" 'WM_ICON_NAME(STRING) = "bitconv"'
check "class hint" "$(prop "$win" WM_CLASS)" '"bitconv", "bitconv"'
# The icon comes once the window has first been drawn: up to 5 s for it.
for _ in $(seq 50); do
    icons=$(xprop -id "$win" _NET_WM_ICON) # read whole: grep -q would end xprop early, failing the pipe
    grep -q "Icon (64 x 64)" <<<"$icons" && break
    sleep 0.1
done
for size in 16 32 48 64; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "no ${size}x$size icon"
done
echo "ok: icons of 16, 32, 48 and 64 pixels"

# The outer frame, once framed, fitted and placed: up to 5 s for the place
# and size the layout stores, then whatever it is.
outer() {
    read -r x y w h <<<"$(client_geometry "$win")"
    read -r fl fr ft fb <<<"$(frame_extents "$win")"
    echo "$((x - fl)),$((y - ft)) $((w + fl + fr))x$((h + ft + fb))"
}
for _ in $(seq 50); do [ "$(outer)" = "106,177 303x193" ] && break; sleep 0.1; done
read -r x y w h <<<"$(client_geometry "$win")"
read -r fl fr ft fb <<<"$(frame_extents "$win")"
check "outer position" "$((x - fl)),$((y - ft))" "106,177"
check "outer size" "$((w + fl + fr))x$((h + ft + fb))" "303x193"

import -window root -crop "$((w + fl + fr + 20))x$((h + ft + fb + 20))+96+167" +repage "$screenshot"
echo "ok: screenshot in $screenshot"

# The number format box: over "abc", centred on the screen, closed with Enter.
locate_controls bitconv
click_control "Dziesiętnie" 3 # selects the whole text
xdotool type --delay 20 "abc"
click_control "Przelicz z dziesiętnych"
box=$(find_window "bitconv")
# Its outer frame, once the window manager has framed it and the box has
# placed itself, centred on the screen to a pixel: up to 5 s for that.
box_centred() { # within a pixel, the doubled centre within 2
    local bx by bw bh bl br bt bb
    read -r bx by bw bh <<<"$(client_geometry "$box")"
    read -r bl br bt bb <<<"$(frame_extents "$box")"
    local off_x=$(((bx - bl) * 2 + bw + bl + br - 1024)) off_y=$(((by - bt) * 2 + bh + bt + bb - 768))
    [ "$bt" -gt 0 ] && [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}
for _ in $(seq 50); do box_centred && break; sleep 0.1; done
read -r bx by bw bh <<<"$(client_geometry "$box")"
read -r bl br bt bb <<<"$(frame_extents "$box")"
centre_x=$(((bx - bl) * 2 + bw + bl + br)) centre_y=$(((by - bt) * 2 + bh + bt + bb)) # doubled
echo "box frame: $((bx - bl)),$((by - bt)) $((bw + bl + br))x$((bh + bt + bb)), doubled centre $centre_x,$centre_y"
[ $((centre_x - 1024)) -ge -2 ] && [ $((centre_x - 1024)) -le 2 ] || fail "box not centred across: $centre_x/2"
[ $((centre_y - 768)) -ge -2 ] && [ $((centre_y - 768)) -le 2 ] || fail "box not centred down: $centre_y/2"
echo "ok: message box centred"
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^bitconv$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^bitconv$' >/dev/null && fail "Enter did not close the box"
echo "ok: Enter closed the box"

# Closing through the window manager (Alt+F4) ends the program with 0.
xdotool windowactivate --sync "$win" key alt+F4
wait_for_exit "$pid"
check "exit code after Alt+F4" "$exit_code" "0"

# 2. A renamed copy: its own title; "Zakończ" ends it with 0.
cp "$bitconv" "$work/KONWERTER.EXE"
"$work/KONWERTER.EXE" >"$work/run2.log" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
check "renamed copy's icon name" "$(prop "$win" _NET_WM_ICON_NAME)" '"Konwerter"'
check "renamed copy's ICCCM icon name" "$(typed_prop "$win" WM_ICON_NAME)" 'WM_ICON_NAME(STRING) = "Konwerter"'
locate_controls Konwerter
click_control "Zakończ"
wait_for_exit "$pid"
check "exit code after Zakończ" "$exit_code" "0"

# 3. A copy whose name Latin-1 cannot hold: the ICCCM icon name in UTF-8,
# typed as such, so that a taskbar reads "Łódź", not a garbled one.
cp "$bitconv" "$work/ŁÓDŹ"
"$work/ŁÓDŹ" >"$work/run3.log" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
check "Polish copy's icon name" "$(prop "$win" _NET_WM_ICON_NAME)" '"Łódź"'
check "Polish copy's ICCCM icon name" "$(typed_prop "$win" WM_ICON_NAME)" 'WM_ICON_NAME(UTF8_STRING) = "Łódź"'
kill -TERM "$pid"
wait_for_exit "$pid"
check "exit code after SIGTERM" "$exit_code" "0"
echo "1 passed, 0 failed"
