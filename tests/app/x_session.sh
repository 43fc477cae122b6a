# Helpers for tests that run the real program in a real X server: sourced by
# the test scripts. Everything started here ends with the script.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
check() { # check WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
    echo "ok: $1 = $3"
}

# An X display of our own; with "wm", a window manager on it too. The
# number is picked at random, not the lowest free one: a server that is
# shutting down removes its socket late, and would take away the socket of a
# new server on the same number, started by a test running alongside.
start_x() {
    local display pid
    unset DISPLAY
    for _ in $(seq 20); do
        display=$((100 + RANDOM % 900))
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        pid=$!
        for _ in $(seq 100); do
            xdpyinfo -display ":$display" >/dev/null 2>&1 && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null && xdpyinfo -display ":$display" >/dev/null 2>&1; then
            pids+=("$pid")
            export DISPLAY=":$display"
            break
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
    if [ "${1:-}" = wm ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
            sleep 0.1
        done
        fail "openbox did not start: $(cat "$work/openbox.log")"
    fi
}

# The id of the visible window with exactly this name, within 20 seconds.
find_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) || true
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
}

# Waits up to 20 seconds for process PID, a child of this shell, to end and
# sets exit_code to its exit code.
wait_for_exit() {
    timeout 20 tail --pid="$1" -f /dev/null || fail "process $1 is still running"
    exit_code=0
    wait "$1" || exit_code=$?
}
