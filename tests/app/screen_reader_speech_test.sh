#!/usr/bin/env bash
# bitconv with Debian's screen reader listening: Xvfb, openbox, a session
# bus and the accessibility bus of the test's own, Orca writing what it says
# to a debug file, and orca_speech.py driving the program by keyboard alone.
# Usage: screen_reader_speech_test.sh BITCONV
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
own_session_bus=1
. "$here/x_session.sh"
bitconv=$1

start_x wm
start_accessibility
# A home of its own: Orca's settings, and the desktop's screen reader switch.
export HOME="$work/home"
mkdir -p "$HOME"
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true

# Another Orca of this user (the user's own screen reader, another test's):
# left alone, and no hindrance to this one.
cp "$(command -v sleep)" "$work/orca"
"$work/orca" 600 &
other_orca=$!
pids+=("$other_orca")

# No speech server: Orca writes what it would say to its debug file either
# way, while a speech server (speech-dispatcher, on a desktop that has a
# screen reader) with no sound device falls silent after a few utterances
# and outlives the test. An address nothing listens on, and no server to
# start in its place.
export SPEECHD_ADDRESS="unix_socket:$work/no-speech-server" SPEECHD_CMD="$work/no-speech-dispatcher"
/usr/bin/python3 "$here/orca_line_buffered.py" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Ready once it has said that it is on.
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || { tail -n 20 "$work/orca.log" >&2; fail "Orca did not start"; }

# Bit 7 named after a register, as kept from an earlier run: Orca hears
# its name with the bit.
mkdir -p "$HOME/.config/bitconv"
printf '[General]\nBitNames=7=EN\n' >"$HOME/.config/bitconv/bitconv.conf"

"$bitconv" >"$work/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)
win=$(find_window "Przeliczanie bitów")
# Until Orca has announced the window: by its caption, with its role
# ("frame") up to Orca 48, without from Orca 51 on.
for _ in $(seq 150); do grep -q "SPEECH OUTPUT: 'Przeliczanie bitów" "$work/orca.log" && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Przeliczanie bitów" "$work/orca.log" ||
    { grep 'SPEECH OUTPUT' "$work/orca.log" >&2; fail "Orca did not announce the window"; }

rc=0
/usr/bin/python3 "$here/orca_speech.py" "$work/orca.log" || rc=$?
# ORCA_LOG_COPY=FILE keeps Orca's whole log.
[ -z "${ORCA_LOG_COPY:-}" ] || cp "$work/orca.log" "$ORCA_LOG_COPY"
[ "$rc" = 0 ] || { cat "$work/bitconv.log" >&2; fail "what Orca said"; }
kill -TERM "$pid"
wait_for_exit "$pid"
check "exit code after SIGTERM" "$exit_code" 0
kill -0 "$other_orca" 2>/dev/null || fail "the other Orca was ended"
