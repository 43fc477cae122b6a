#!/usr/bin/env bash
# The Windows program under Wine, on Xvfb with openbox: its window appears
# with its caption and the stored layout's size, a click on a bit box
# changes both fields, a text that is not a number shows the message box, a
# field's own menu is in Polish (Qt's texts built in), "Zawsze na wierzchu"
# is kept in the Windows home of settings and read back at the next start,
# QT_SCALE_FACTOR scales the window (and a nonsense one is dropped), and
# "Zakończ" ends it with 0. Wine gives no accessibility bus, so the
# controls are found at their places in the stored layout (read from it by
# layout_place.py), and a field is read by copying its text to the
# clipboard, which Wine shares with X11.
# Usage: wine_window_test.sh BITCONV.EXE RUN_IN_WINE
set -euo pipefail

exe=$1
wine=$2
. "$(dirname "$0")/x_session.sh"
start_x wm
prefix=${BITCONV_WINEPREFIX:-$(dirname "$0")/../../build-windows/wineprefix}
# %LOCALAPPDATA%\bitconv\bitconv.conf of Wine's user, none at the start.
conf="$prefix/drive_c/users/$(id -un)/AppData/Local/bitconv/bitconv.conf"
rm -f "$conf"

# A Wine server left running by a program without a display (a "wine reg"
# just before, say) would serve this one too, and its desktop has no X
# display: the window would never appear. Wait for it to end first.
WINEPREFIX="$prefix" timeout 60 /usr/lib/wine/wineserver -w || true

# start [NAME=VALUE]: the program, with NAME set in its Windows environment
# (Wine keeps Unix's QT_ variables from Windows programs, so cmd sets it),
# its pid in $pid, its window in $win, the client area's place and size in
# $cx $cy $cw $ch.
start() {
    if [ $# -gt 0 ]; then
        "$wine" cmd /c "set $1&& $("$wine" winepath -w "$exe" 2>/dev/null)" >"$work/wine.log" 2>&1 &
    else
        "$wine" "$exe" >"$work/wine.log" 2>&1 &
    fi
    pid=$!
    pids+=($pid)
    FIND_WINDOW_SECONDS=60 win=$(find_window "Przeliczanie bitów")
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    read -r cx cy cw ch <<<"$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                                                        /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}')"
}
kept() { tr -d '\r' <"$conf" 2>/dev/null | grep StaysOnTop; } # the file has Windows' line ends
above() { xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo above || echo normal; }

# A control's centre on the screen, from its stored place in the client
# area, at the window's scale.
place() { "$(dirname "$0")/layout_place.py" "$1"; }
scale=1
at() { echo "$((cx + ($1 + $3 / 2) * scale)) $((cy + ($2 + $4 / 2) * scale))"; }
click() { # click LEFT TOP WIDTH HEIGHT [BUTTON]
    read -r x y <<<"$(at "$@")"
    xdotool mousemove "$x" "$y" click "${5:-1}"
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
decimal=$(place Edit1)
hexadecimal=$(place Edit2)
zakoncz() { # "Zakończ" ends it with 0
    click $(place Button2)
    EXIT_SECONDS=30 wait_for_exit "$pid"
    check "exit code after Zakończ" "$exit_code" "0"
}

start
read -r fl fr ft fb <<<"$(frame_extents "$win")"
echo "client $cw x $ch at $cx,$cy; frame $fl $fr $ft $fb"
# Wine sizes the frame by Windows' own measures, while openbox draws its
# own around the window: the outer size comes within a few pixels of the
# stored 303 x 193, not to the pixel as on Windows.
ow=$((cw + fl + fr)) oh=$((ch + ft + fb))
[ "$ow" -ge 299 ] && [ "$ow" -le 307 ] && [ "$oh" -ge 189 ] && [ "$oh" -le 197 ] ||
    fail "outer size ${ow}x$oh, not within 4 pixels of 303x193"
echo "ok: outer size ${ow}x$oh, the stored 303x193 within Wine's frame"
check "at the first start, with nothing kept" "$(above)" normal
client_width=$cw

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

# The decimal field's own menu (a right click) in Polish: its letter k is
# "S&kopiuj", where the English "&Copy" has none.
click $decimal
xdotool key ctrl+a
printf '' | xclip -selection clipboard
click $decimal 3
wait_for_menu
xdotool key k
for _ in $(seq 50); do [ "$(xclip -o -selection clipboard 2>/dev/null)" = abc ] && break; sleep 0.1; done
check "the field's text copied by its menu's letter k (Polish 'S&kopiuj')" "$(xclip -o -selection clipboard)" abc

# "Zawsze na wierzchu" from the byte menu (its letter s), from bit 0: the
# window is above at once, and the choice is kept in the Windows home.
xdotool key shift+Tab shift+Tab shift+Tab # from the field past "Zakończ" and "Wyczyść"
open_byte_menu
xdotool key s
for _ in $(seq 50); do [ "$(above)" = above ] && [ "$(kept)" = StaysOnTop=true ] && break; sleep 0.1; done
check "after 'Zawsze na wierzchu'" "$(above)" above
check "kept in %LOCALAPPDATA%" "$(kept)" "StaysOnTop=true"
zakoncz

# The next start reads it back: on top from the start.
start
for _ in $(seq 50); do [ "$(above)" = above ] && break; sleep 0.1; done
check "at the next start" "$(above)" above
zakoncz

# A scale factor scales the whole window with its content; one that is not
# a positive number is dropped (silently: a Windows program has no terminal).
start QT_SCALE_FACTOR=2
echo "client at QT_SCALE_FACTOR=2: $cw x $ch"
[ "$cw" -ge $((2 * client_width - 4)) ] && [ "$cw" -le $((2 * client_width + 4)) ] ||
    fail "client width $cw at QT_SCALE_FACTOR=2, not twice the $client_width at 1"
echo "ok: twice as wide at QT_SCALE_FACTOR=2"
scale=2 zakoncz
start QT_SCALE_FACTOR=abc
check "client width at QT_SCALE_FACTOR=abc" "$cw" "$client_width"
zakoncz
rm -f "$conf"
echo "1 passed, 0 failed"
