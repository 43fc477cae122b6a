#!/usr/bin/env bash
# The real program where its world is hostile: no display to open, a session
# bus that does not answer, a storm of termination signals, a closed stderr
# pipe, a nonsense scale factor. Each case checks the exit code, that the
# program ended within a bound, and what it wrote to stderr.
# Usage: hostile_conditions_test.sh BITCONV
set -euo pipefail

bitconv=$1
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own: one case stops a bus of the test's own.
own_session_bus=1
. "$here/x_session.sh"

# runs ENV... : the program without a display, within 10 s
no_display() {
    local rc=0 started=$SECONDS
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout -s KILL 10 "$bitconv" 2>"$work/err" || rc=$?
    check "exit code with $*" "$rc" 1
    [ $((SECONDS - started)) -le 5 ] || fail "took $((SECONDS - started)) s"
    check "stderr lines with $*" "$(wc -l <"$work/err")" 1
    grep -q '^bitconv: nie można otworzyć ekranu: ' "$work/err" || fail "stderr: $(cat "$work/err")"
    echo "ok: $(cat "$work/err")"
}
no_display X=1
no_display DISPLAY=:987
no_display QT_QPA_PLATFORM=nonsense
no_display QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR="$work"

start_x

# start ENV... : the program in the background, its pid in $pid
start() {
    env "$@" "$bitconv" >"$work/out" 2>"$work/err" &
    pid=$!
    pids+=($pid)
}
ends_with() { # ends_with CODE SECONDS WHAT
    EXIT_SECONDS=$2 wait_for_exit "$pid"
    check "$3: exit code" "$exit_code" "$1"
}

# A session bus that takes connections but stops answering: start-up waits
# a second for it, then goes on without it. A termination signal while it
# waits ends the program at once.
dbus-daemon --session --nofork --address="unix:path=$work/bus" >/dev/null 2>&1 &
frozen_pid=$!
pids+=($frozen_pid)
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
kill -STOP "$frozen_pid"
frozen="unix:path=$work/bus"

caught_sigterm() { # the program's own SIGTERM handler is in place
    local mask
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}
start DBUS_SESSION_BUS_ADDRESS="$frozen"
for _ in $(seq 200); do caught_sigterm "$pid" && break; sleep 0.005; done
kill -TERM "$pid"
ends_with 0 2 "SIGTERM while start-up waits for the bus"
xdotool search --onlyvisible --name '^Przeliczanie bitów$' >/dev/null && fail "the window showed before the signal"
echo "ok: ended before the window showed"

start DBUS_SESSION_BUS_ADDRESS="$frozen"
FIND_WINDOW_SECONDS=10 find_window "Przeliczanie bitów" >/dev/null
kill -TERM "$pid"
ends_with 0 10 "a frozen session bus"
grep -q '^bitconv: szyna sesji D-Bus nie odpowiada; działam bez niej$' "$work/err" || fail "stderr: $(cat "$work/err")"
echo "ok: $(grep szyna "$work/err")"
kill -CONT "$frozen_pid"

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
ends_with 0 10 "30,000 SIGTERMs"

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
ends_with 0 10 "stderr a closed pipe"

# A nonsense scale factor is dropped with one warning.
start QT_SCALE_FACTOR=0
find_window "Przeliczanie bitów" >/dev/null
kill -TERM "$pid"
ends_with 0 10 "QT_SCALE_FACTOR=0"
grep -q '^bitconv: pomijam QT_SCALE_FACTOR=0' "$work/err" || fail "no warning: $(cat "$work/err")"
echo "ok: $(grep QT_SCALE_FACTOR "$work/err")"
echo "1 passed, 0 failed"
