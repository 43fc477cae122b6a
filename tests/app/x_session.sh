# Helpers for tests that run the real program, most of them in a real X
# server: sourced by the test scripts. Everything started here ends with the
# script.

# A script that sets own_session_bus=1 before sourcing this runs itself again
# under a session bus of its own.
if [ -n "${own_session_bus:-}" ] && [ "${BITCONV_OWN_BUS:-}" != 1 ]; then
    exec env BITCONV_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi

# The test's own folder: its logs, its home; removed at the end, unless
# KEEP_WORK is set, to look at after a failure.
work=$(mktemp -d)
pids=()
# A home of the test's own: what the program keeps between runs (its
# settings) never touches the user's, nor one test's another's. The
# services its own session bus starts on demand (dconf's, which keeps what
# GSettings is told) live there too: they take the bus's environment, made
# before this home was.
export HOME="$work/home"
mkdir -p "$HOME"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
[ -z "${own_session_bus:-}" ] || dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME
# Only what is still ours: the number of a process that has ended may already
# belong to a process of another test.
# kill_ours [-SIGNAL] PID...; prints those it signalled.
kill_ours() {
    local signal=-TERM
    [[ ${1:-} == -* ]] && { signal=$1; shift; }
    for pid in "$@"; do
        local stat ppid
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        stat=${stat##*) } # after the command name: state, then the parent's number
        read -r state ppid _ <<<"$stat"
        [ "$ppid" = "$$" ] && [ "$state" != Z ] || continue
        # A stopped process takes the signal once continued.
        kill "$signal" "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null && echo "$pid"
    done
    return 0 # in the clean-up, whatever the last process did
}
cleanup() {
    local left
    left=$(kill_ours "${pids[@]}")
    # What a termination signal does not end within two seconds is killed.
    for _ in $(seq 20); do
        [ -n "$(kill_ours -0 $left)" ] || break
        sleep 0.1
    done
    kill_ours -KILL $left >/dev/null
    [ -n "${KEEP_WORK:-}" ] && echo "work kept in $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT
# A termination signal ends the script through its clean-up too.
trap 'exit 143' TERM INT HUP

# CTest kills a test outright when its TIMEOUT runs out, before the clean-up
# could end what the test started. Given BITCONV_TEST_SECONDS (CTest sets it
# somewhat below the TIMEOUT), the script ends itself first, clean-up and all.
if [ -n "${BITCONV_TEST_SECONDS:-}" ]; then
    (
        trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
        sleep "$BITCONV_TEST_SECONDS" &
        sleeper=$!
        wait "$sleeper" || exit 0
        echo "FAIL: out of time after $BITCONV_TEST_SECONDS s" >&2
        # The script takes the signal once its command in the foreground
        # ends: that command is ended too.
        kill -TERM $$
        for stat in /proc/[0-9]*/stat; do
            read -r pid _ _ ppid _ <"$stat" 2>/dev/null || continue
            [ "$ppid" = $$ ] && [ "$pid" != "$BASHPID" ] && kill -TERM "$pid" 2>/dev/null
        done
        exit 0
    ) &
    pids+=($!)
fi

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${xvfb_pid:-}" ]; then # what became of the X server
        kill -0 "$xvfb_pid" 2>/dev/null && echo "X server $DISPLAY running" >&2 || echo "X server $DISPLAY ended" >&2
        tail -n 5 "$work/xvfb.log" >&2
    fi
    exit 1
}
check() { # check WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
    echo "ok: $1 = $3"
}

# An X display of our own; with "wm", a window manager on it too. It listens
# on an abstract socket only, which ends with the server: a file socket of a
# server that is shutting down can be removed after a new server alongside
# took the same number. The number is random, and ours once the lock names us.
# No reset when the last client leaves: a client connecting meanwhile (the
# program after a helper such as xdpyinfo) would be refused.
start_x() {
    local display pid
    unset DISPLAY
    for _ in $(seq 20); do
        display=$((100 + RANDOM % 900))
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset >"$work/xvfb.log" 2>&1 &
        pid=$!
        for _ in $(seq 100); do
            xdpyinfo -display ":$display" >/dev/null 2>&1 && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if [ "$(tr -d ' ' <"/tmp/.X$display-lock" 2>/dev/null)" = "$pid" ] &&
            xdpyinfo -display ":$display" >/dev/null 2>&1; then
            pids+=("$pid")
            xvfb_pid=$pid
            export DISPLAY=":$display"
            break
        fi
        kill_ours "$pid" >/dev/null
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${DISPLAY:-}" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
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

# The id of the visible window with exactly this name, within 20 seconds
# (FIND_WINDOW_SECONDS, for a program that starts slowly).
find_window() {
    local id
    id=$(timeout "${FIND_WINDOW_SECONDS:-20}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) || true
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
}

# Waits up to 20 seconds (EXIT_SECONDS) for process PID, a child of this shell, to end (seen
# within 50 ms: tail looks once a second unless told otherwise) and
# sets exit_code to its exit code.
wait_for_exit() {
    timeout "${EXIT_SECONDS:-20}" tail -s 0.05 --pid="$1" -f /dev/null || fail "process $1 is still running"
    exit_code=0
    wait "$1" || exit_code=$?
}

# The accessibility bus, with accessibility on for the programs started
# after it whatever the desktop's setting, as a screen reader has it. Needs a
# session bus of the test's own (own_session_bus=1).
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Where the controls of the running program named APP are on the screen,
# found over the accessibility bus by their names; click_control clicks one.
locate_controls() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/locate_controls.py" "$1" >"$work/controls" ||
        fail "controls of $1 not found"
}
click_control() { # click_control NAME [CLICKS]
    local name x y
    while IFS=$'\t' read -r name x y; do
        if [ "$name" = "$1" ]; then
            xdotool mousemove "$x" "$y" click --repeat "${2:-1}" 1
            return
        fi
    done <"$work/controls"
    fail "no control named '$1'"
}

# The frame widths the window manager states for window WIN: "LEFT RIGHT TOP
# BOTTOM", or "0 0 0 0" while it has not framed it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d , | grep -E '^[0-9 ]+$' || echo 0 0 0 0
}

# Waits up to 5 seconds until field NAME of the running program APP reads
# TEXT, as a screen reader reads it.
expect_field() { # expect_field APP NAME TEXT
    local text
    for _ in $(seq 50); do
        text=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_field.py" "$1" "$2") || fail "$2 not readable"
        [ "$text" = "$3" ] && break
        sleep 0.1
    done
    check "$2" "$text" "$3"
}

# Waits up to 10 s for a menu of the running bitconv to show: a window of
# the program's own that no window manager frames.
wait_for_menu() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --class bitconv 2>/dev/null); do
            xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
        done
        sleep 0.1
    done
    fail "no menu of the program's showed"
}

# Opens the byte menu of the running bitconv by Shift+F10 on its focused bit
# box, as a keyboard sends it (xdotool cannot: see byte_menu_test.py), and
# waits for it. Its items are then chosen by their letters.
open_byte_menu() {
    xte "keydown Shift_L" "key F10" "keyup Shift_L"
    wait_for_menu
}
