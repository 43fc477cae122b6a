#!/usr/bin/env bash
# "Zawsze na wierzchu" in the real program under Xvfb and openbox: the item
# asks the window manager to keep the window above others, the choice is
# kept in the user's configuration and holds for the next start, also when
# the desktop's side changes it; a
# configuration that cannot be read or written, or no home at all, changes
# nothing else and says so in one line. Usage: stays_on_top_test.sh BITCONV
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
own_session_bus=1
. "$here/x_session.sh"
bitconv=$1

start_x wm
start_accessibility
export HOME="$work/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
# As a desktop session has it, so that the toolkit warns of nothing else.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
conf="$HOME/.config/bitconv/bitconv.conf"

# start ENV...: the program with its window activated, its pid in $pid and its window in $win
start() {
    env "$@" "$bitconv" >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=($pid)
    win=$(find_window "Przeliczanie bitów")
    xdotool windowactivate --sync "$win"
}
above() { xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo above || echo normal; }
item() { # item [--read]: the menu item's state before it is pressed, or only read
    /usr/bin/python3 "$here/toggle_on_top.py" "$@" "$(basename "$bitconv")"
}
# expect_above WHAT above|normal: the window manager's state, within 5 s; and
# it holds: once the program has taken in every event up to then (its menu
# read), its item agrees and the state is still the same.
expect_above() {
    for _ in $(seq 50); do [ "$(above)" = "$2" ] && break; sleep 0.1; done
    check "$1" "$(above)" "$2"
    check "$1: the item" "$(item --read)" "$([ "$2" = above ] && echo checked || echo "not checked")"
    check "$1: still" "$(above)" "$2"
}
toggle() { # toggle WAS: presses the item, which was checked or not
    check "the item before it is pressed" "$(item)" "$1"
}
# What the program wrote on stderr. Qt 6.11's accessibility bridge (Debian
# unstable) warns of its own when the accessibility registry asks it for a
# method it lacks; that line is the toolkit's and says nothing of the program.
stderr_of_program() {
    grep -v '^qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress"' \
        "$work/err" || true
}
stop() { # stop WHAT STDERR: ends with 0 and wrote STDERR (one line, or nothing)
    kill -TERM "$pid"
    wait_for_exit "$pid"
    check "$1: exit code" "$exit_code" 0
    check "$1: stderr" "$(stderr_of_program)" "$2"
}

# Nothing stored: a normal window. The item puts it on top and keeps that.
start
expect_above "at the first start" normal
toggle "not checked"
expect_above "after 'Zawsze na wierzchu'" above
check "what is kept" "$(grep StaysOnTop "$conf")" "StaysOnTop=true"
# The message box for a number that is not one comes and goes with its own
# window states: the main window's stay as they were.
locate_controls "$(basename "$bitconv")"
click_control Dziesiętnie
xdotool key ctrl+a type abc
click_control "Przelicz z dziesiętnych"
box=$(find_window bitconv)
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^bitconv$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^bitconv$' >/dev/null && fail "Enter did not close the message box"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab # from the button back to bit 0, for the menu
expect_above "after the message box" above
check "what is kept after the message box" "$(grep StaysOnTop "$conf")" "StaysOnTop=true"
stop "first start" ""

# The next start, the same home: on top from the start; the item clears it.
start
expect_above "at the next start" above
toggle "checked"
expect_above "after 'Zawsze na wierzchu' again" normal
check "what is kept" "$(grep StaysOnTop "$conf")" "StaysOnTop=false"
stop "next start" ""

# The start after: the kept "false" read back, a normal window.
start
expect_above "at the start after 'false' was kept" normal
stop "the start after" ""

# The desktop's side (a pager, the window manager's menu) puts the window
# above and takes it away again: the item and the kept setting follow.
kept() { # kept WHAT true|false: within 5 s
    for _ in $(seq 50); do grep -qx "StaysOnTop=$2" "$conf" && break; sleep 0.1; done
    check "$1" "$(grep StaysOnTop "$conf")" "StaysOnTop=$2"
}
start
wmctrl -i -r "$win" -b add,above
expect_above "after the desktop put it above" above
kept "what is kept after the desktop put it above" true
stop "put above by the desktop" ""
start
expect_above "at the start after the desktop put it above" above
wmctrl -i -r "$win" -b remove,above
expect_above "after the desktop took it away" normal
kept "what is kept after the desktop took it away" false
# The item says so, and its first choice puts the window above at once.
toggle "not checked"
expect_above "after 'Zawsze na wierzchu' once the desktop had taken it away" above
kept "what is kept after that" true
stop "taken away by the desktop" ""

# A file that makes no sense: as if nothing were stored, one line said.
printf '\377\376[[[\nStaysOnTop=maybe\n' >"$conf"
start
expect_above "with a corrupt file" normal
stop "a corrupt file" "bitconv: pomijam ustawienia z $conf, których nie można odczytać"

# A file that reads well, with a value that is neither true nor false.
printf '[General]\nStaysOnTop=yes\n' >"$conf"
start
expect_above "with a value that is neither true nor false" normal
stop "a value that is neither true nor false" "bitconv: pomijam ustawienia z $conf, których nie można odczytać"

# A file that cannot be read (a folder where it should be): the same, and
# the item still works for the run.
rm "$conf"
mkdir "$conf"
start
expect_above "with an unreadable file" normal
toggle "not checked"
expect_above "after 'Zawsze na wierzchu' with an unreadable file" above
stop "an unreadable file" "bitconv: pomijam ustawienia z $conf, których nie można odczytać" # once a run
rmdir "$conf"

# A configuration that cannot be written (a read-only place): the window on
# top for the run, one line said.
start XDG_CONFIG_HOME=/proc/bitconv-read-only
toggle "not checked"
expect_above "after 'Zawsze na wierzchu' with nowhere to write" above
stop "a read-only configuration" "bitconv: nie można zapisać ustawień w /proc/bitconv-read-only/bitconv/bitconv.conf"

# No home at all, nor the folders that would be in it. Fontconfig keeps a
# cache of its own where the system's is out of date for a font folder (a
# fresh system's may be), and with no home it would say on stderr, which
# this case judges, that it has nowhere to write one: it is given the
# test's folder.
start -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME XDG_CACHE_HOME="$work/cache"
expect_above "with no home" normal
toggle "not checked"
expect_above "after 'Zawsze na wierzchu' with no home" above
stop "no home" "bitconv: nie ma katalogu domowego, w którym można zapisać ustawienia"
echo "1 passed, 0 failed"
