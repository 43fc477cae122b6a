#!/usr/bin/env bash
# The real program where its world is hostile: no display to open, a session
# bus that does not answer, a display that does not answer, a storm of
# termination signals, closed standard streams, a closed stderr pipe, a
# nonsense scale factor, no thread to be had, and a signal while the message
# box is open. Each case checks the exit code, what the program did before
# it ended, and what it wrote to stderr. Bounds of time only end a program
# that would wait for good; none judges how soon it ended.
# Usage: hostile_conditions_test.sh BITCONV
set -euo pipefail

bitconv=$1
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own: one case stops a bus of the test's own.
own_session_bus=1
. "$here/x_session.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# runs ENV... : the program without a display ends by itself with 1, one
# line said (a program that waited for good would be killed, with 137).
no_display() {
    local rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout -s KILL 10 "$bitconv" 2>"$work/err" || rc=$?
    check "exit code with $*" "$rc" 1
    check "stderr lines with $*" "$(wc -l <"$work/err")" 1
    grep -q '^bitconv: nie można otworzyć ekranu: ' "$work/err" || fail "stderr: $(cat "$work/err")"
    echo "ok: $(cat "$work/err")"
}
no_display X=1
no_display DISPLAY=:987
no_display QT_QPA_PLATFORM=nonsense
no_display QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR="$work"

start_x
# As a desktop session has it, so that the toolkit warns of nothing else.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# start ENV... : the program in the background, its pid in $pid
start() {
    env "$@" "$bitconv" >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=($pid)
    started=$(now_ms)
}
# ends_with CODE WHAT: ends with CODE. A program that does not end on its
# own account waits for good, so the bound is only there to end the test:
# how soon it ends is judged by what it did before it ended, not by the
# clock, which a loaded machine stretches.
ends_with() {
    local from
    from=$(now_ms)
    EXIT_SECONDS=10 wait_for_exit "$pid"
    check "$2: exit code" "$exit_code" "$1"
    echo "    (ended after $(($(now_ms) - from)) ms)"
}
window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
caught_sigterm() { # the program's own SIGTERM handler is in place
    local mask
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}
wait_for_handler() {
    for _ in $(seq 2000); do caught_sigterm "$pid" && return; sleep 0.005; done
    fail "no SIGTERM handler in place"
}
stderr_is() { # stderr_is LINE: stderr holds exactly this line
    [ "$(cat "$work/err")" = "$1" ] || fail "stderr: '$(cat "$work/err")', expected '$1'"
    echo "ok: stderr: $1"
}

# A session bus that takes connections but stops answering, at each kind of
# address: start-up waits a second for it, then goes on without it, and the
# window shows soon after. A termination signal while it waits ends the
# program at once, before any window.
dbus-daemon --session --nofork --address="unix:path=$work/bus" >/dev/null 2>&1 &
frozen_pid=$!
pids+=($frozen_pid)
abstract="bitconv-test-$$-$RANDOM"
dbus-daemon --session --nofork --address="unix:abstract=$abstract" >/dev/null 2>&1 &
frozen_abstract_pid=$!
pids+=($frozen_abstract_pid)
# Both listening before they are frozen: else the program would find no bus
# at all, and the case would judge nothing.
buses_listen() { [ -S "$work/bus" ] && grep -q "@$abstract" /proc/net/unix; }
for _ in $(seq 300); do buses_listen && break; sleep 0.1; done
buses_listen || fail "the session buses did not start listening"
kill -STOP "$frozen_pid" "$frozen_abstract_pid"
escaped_dir=$(printf '%s' "$work" | sed 's|/|%2f|g')

for address in "unix:path=$work/bus" "unix:path=$escaped_dir%2fbus" "unix:abstract=$abstract"; do
    start DBUS_SESSION_BUS_ADDRESS="$address"
    wait_for_handler
    window_shown "Przeliczanie bitów" && fail "the window showed while the bus was being tried"
    kill -TERM "$pid"
    ends_with 0 "SIGTERM while start-up waits for the bus at $address"
    # At once: before the wait for the bus was over, which would have said so.
    if grep -q 'szyna sesji' "$work/err"; then fail "the wait for the bus ran its course first"; fi

    start DBUS_SESSION_BUS_ADDRESS="$address"
    FIND_WINDOW_SECONDS=10 find_window "Przeliczanie bitów" >/dev/null
    # Only after the wait for the bus had run its course and said so (and
    # not for good: find_window gives up after 10 s).
    grep -q 'szyna sesji' "$work/err" || fail "the window showed before the wait for the bus at $address was over"
    echo "ok: window after the wait for a frozen bus at $address ($(($(now_ms) - started)) ms)"
    kill -TERM "$pid"
    ends_with 0 "a frozen session bus at $address"
    stderr_is "bitconv: szyna sesji D-Bus nie odpowiada; działam bez niej"
done
kill -CONT "$frozen_pid" "$frozen_abstract_pid"

# An X server that takes the connection but does not answer: start-up is
# stuck in the toolkit, and SIGTERM still ends the program at once.
kill -STOP "$xvfb_pid"
start
wait_for_handler
kill -TERM "$pid"
# At once: it ends while the X server still does not answer.
ends_with 0 "SIGTERM while the X server does not answer"
kill -CONT "$xvfb_pid"

# 30,000 termination signals back to back: the handler never blocks.
start
find_window "Przeliczanie bitów" >/dev/null
python3 - "$pid" <<'PY'
import os, signal, sys
pid = int(sys.argv[1])
for _ in range(30000):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        break
PY
ends_with 0 "30,000 SIGTERMs"

# Started with its standard streams closed, as some launchers do, and with
# warnings to write: a nonsense scale factor, and no runtime folder, which
# the toolkit warns of once the display is open. Were a closed stream left
# closed, the display connection could take its place, and a warning
# written there would end the program.
env -u XDG_RUNTIME_DIR QT_SCALE_FACTOR=abc sh -c 'exec "$1" <&- >&- 2>&-' sh "$bitconv" &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
# Still there, and still taking input from the display: Space ticks bit 7,
# and the byte menu's "Kopiuj" (its letter k) copies 128.
printf '' | xclip -selection clipboard
xdotool windowfocus --sync "$win" key space
open_byte_menu
xdotool key k
for _ in $(seq 50); do [ "$(xclip -o -selection clipboard 2>/dev/null)" = 128 ] && break; sleep 0.1; done
check "copied after Space on bit 7, started with its streams closed" "$(xclip -o -selection clipboard 2>/dev/null)" 128
kill -0 "$pid" 2>/dev/null || fail "started with its streams closed, it ended by itself"
kill -TERM "$pid"
ends_with 0 "standard streams closed"

# stderr a pipe whose reader is gone: the window still shows.
python3 - "$bitconv" "$work/pid" <<'PY' &
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
env = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
child = subprocess.Popen([sys.argv[1]], stderr=write_end, stdout=subprocess.DEVNULL, env=env)
open(sys.argv[2], "w").write(str(child.pid))
sys.exit(child.wait())
PY
runner=$!
pids+=($runner)
find_window "Przeliczanie bitów" >/dev/null
kill -TERM "$(cat "$work/pid")"
pid=$runner
ends_with 0 "stderr a closed pipe"

# A scale factor that is not a positive number is dropped with one warning.
for factor in 0 nan inf -1 abc; do
    start QT_SCALE_FACTOR="$factor"
    find_window "Przeliczanie bitów" >/dev/null
    kill -TERM "$pid"
    ends_with 0 "QT_SCALE_FACTOR=$factor"
    stderr_is "bitconv: pomijam QT_SCALE_FACTOR=$factor, który nie jest liczbą dodatnią"
done

# SIGTERM while the number format box is open: Tab to the decimal field,
# type a letter, Tab to its button and press it.
start
win=$(find_window "Przeliczanie bitów")
xdotool windowfocus --sync "$win"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab x Tab space
find_window bitconv >/dev/null
kill -TERM "$pid"
ends_with 0 "SIGTERM with the message box open"

# No thread to be had (the user's process limit reached): one line, exit 1
# at once, where the toolkit would wait for good. Root is held to no process
# limit, so as root the program runs as nobody, from a folder nobody can read.
runnable=$(mktemp -d)
chmod 755 "$runnable"
cp "$bitconv" "$runnable/bitconv"
as_limited_user=()
[ "$(id -u)" -ne 0 ] || as_limited_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
rc=0
from=$(now_ms)
timeout -s KILL 10 "${as_limited_user[@]}" prlimit --nproc=1:1 "$runnable/bitconv" 2>"$work/err" || rc=$?
rm -rf "$runnable"
check "exit code with no thread to be had" "$rc" 1
echo "    (ended after $(($(now_ms) - from)) ms; the toolkit would have waited for good, until the KILL after 10 s)"
stderr_is "bitconv: nie można uruchomić wątku (Resource temporarily unavailable); bez niego okno się nie otworzy"
echo "1 passed, 0 failed"
