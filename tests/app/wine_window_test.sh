#!/usr/bin/env bash
# The Windows program under Wine, on Xvfb with openbox: its window appears
# with its caption and the stored layout's size, a click on a bit box
# changes both fields, a text that is not a number shows the message box,
# and "Zakończ" ends it with 0. Wine gives no accessibility bus, so the
# controls are found at their places in the stored layout (read from it by
# layout_place.py), and a field is read by copying its text to the
# clipboard, which Wine shares with X11.
# Usage: wine_window_test.sh BITCONV.EXE RUN_IN_WINE
set -euo pipefail

exe=$1
wine=$2
. "$(dirname "$0")/x_session.sh"
start_x wm

# A Wine server left running by a program without a display (a "wine reg"
# just before, say) would serve this one too, and its desktop has no X
# display: the window would never appear. Wait for it to end first.
WINEPREFIX="${BITCONV_WINEPREFIX:-/var/cache/bitconv-windows/wineprefix}" timeout 60 /usr/lib/wine/wineserver -w || true

"$wine" "$exe" >"$work/wine.log" 2>&1 &
pid=$!
pids+=($pid)
FIND_WINDOW_SECONDS=60 win=$(find_window "Przeliczanie bitów")
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true

# The client area's place on the screen, and the outer frame's size.
read -r cx cy cw ch <<<"$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                                                    /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}')"
read -r fl fr ft fb <<<"$(frame_extents "$win")"
echo "client $cw x $ch at $cx,$cy; frame $fl $fr $ft $fb"
# Wine sizes the frame by Windows' own measures, while openbox draws its
# own around the window: the outer size comes within a few pixels of the
# stored 303 x 193, not to the pixel as on Windows.
ow=$((cw + fl + fr)) oh=$((ch + ft + fb))
[ "$ow" -ge 299 ] && [ "$ow" -le 307 ] && [ "$oh" -ge 189 ] && [ "$oh" -le 197 ] ||
    fail "outer size ${ow}x$oh, not within 4 pixels of 303x193"
echo "ok: outer size ${ow}x$oh, the stored 303x193 within Wine's frame"

# A control's centre on the screen, from its stored place in the client area.
at() { echo "$((cx + $1 + $3 / 2)) $((cy + $2 + $4 / 2))"; }
click() { # click LEFT TOP WIDTH HEIGHT
    read -r x y <<<"$(at "$@")"
    xdotool mousemove "$x" "$y" click 1
}
field() { # field LEFT TOP WIDTH HEIGHT: its text, copied
    printf '' | xclip -selection clipboard
    click "$@"
    # Copied again until the clipboard holds it: keys that came before the
    # field had the focus copied nothing.
    for _ in $(seq 30); do
        xdotool key ctrl+a ctrl+c
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.1
    done
    echo "$text"
}
place() { "$(dirname "$0")/layout_place.py" "$1"; }
decimal=$(place Edit1)
hexadecimal=$(place Edit2)

# Bit 0 and bit 7.
click $(place c0)
click $(place c7)
check "decimal after bits 0 and 7" "$(field $decimal)" "129"
check "hexadecimal after bits 0 and 7" "$(field $hexadecimal)" "81"

# A text that is not a number: the message box, closed with Enter.
click $decimal
xdotool key ctrl+a
xdotool type --delay 50 "abc"
click $(place Button4) # "Przelicz z dziesiętnych"
box=$(find_window "bitconv")
echo "ok: the message box is shown"
xdotool windowactivate --sync "$box" key Return >/dev/null 2>&1 || xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^bitconv$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^bitconv$' >/dev/null && fail "Enter did not close the box"
check "bits kept after the refusal (hexadecimal)" "$(field $hexadecimal)" "81"

import -window root "$work/wine.png" 2>/dev/null && cp "$work/wine.png" "${BITCONV_WINE_SCREENSHOT:-/dev/null}" || true

# "Zakończ" ends it with 0.
click $(place Button2)
EXIT_SECONDS=30 wait_for_exit "$pid"
check "exit code after Zakończ" "$exit_code" "0"
echo "1 passed, 0 failed"
