#!/usr/bin/env bash
# The program on a headless Wayland compositor: it starts natively (not
# through XWayland), gives its window its caption and app id, draws it, and
# ends cleanly with exit code 0 when the session asks it to (SIGTERM). Then
# in the frame of each decoration Qt draws itself with (weston leaves the
# frame to the program): the part of the window a user sees, as Qt tells
# the compositor, is the stored outer width, and no lower than stored.
# Usage: wayland_smoke_test.sh BITCONV
set -euo pipefail

bitconv=$1
. "$(dirname "$0")/x_session.sh" # its helpers; no X server is started
runtime=$work
chmod 700 "$runtime"
fail() { echo "FAIL: $*" >&2; tail -n 20 "$runtime/bitconv.log" >&2 || true; exit 1; }

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY # no X server to fall back on
weston --backend=headless-backend.so --socket=wayland-bitconv --idle-time=0 >"$runtime/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/wayland-bitconv" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-bitconv" ] || fail "weston did not start"

WAYLAND_DISPLAY=wayland-bitconv QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$bitconv" >"$runtime/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)

# WAYLAND_DEBUG names an object wl_surface@13 up to libwayland 1.22 (Debian
# 12) and wl_surface#13 from 1.23 on (Debian 13): either is the same object.
object='[@#][0-9]+'
# Waits (20 s at most) for the first buffer the program PID commits after
# its toplevel was configured, as its LOG says: the window is up. WHERE says
# in which run, for the failure.
wait_drawn() {
    local log=$1 pid=$2 where=$3
    for _ in $(seq 200); do
        grep -qE "wl_surface$object\.attach\(wl_buffer" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || fail "bitconv ended early$where"
        sleep 0.1
    done
    fail "no window drawn$where"
}
wait_drawn "$runtime/bitconv.log" "$pid" ""
grep -qE "xdg_toplevel$object\.set_title\(\"Przeliczanie bitów\"\)" "$runtime/bitconv.log" || fail "caption"
grep -qE "xdg_toplevel$object\.set_app_id\(\"io\.github\.bitconv\.bitconv\"\)" "$runtime/bitconv.log" || fail "app id"
echo "ok: window shown with its caption and app id"

kill -TERM "$pid"
timeout 20 tail --pid="$pid" -f /dev/null || fail "still running after SIGTERM"
rc=0
wait "$pid" || rc=$?
[ "$rc" = 0 ] || fail "exit code $rc"
# Anything but protocol traffic is a warning or an error of the toolkit.
complaints=$(grep -v -e '^\[' -e '^QStandardPaths' "$runtime/bitconv.log" || true)
if [ -n "$complaints" ]; then
    echo "$complaints" >&2
    fail "the toolkit complained"
fi
echo "ok: ended cleanly with 0"

# The window's visible geometry (xdg_surface.set_window_geometry: shadows
# and room for resizing excluded) in each decoration plugin of the Qt it
# runs with, once the window is drawn; the last one stands.
qt_plugins=$(dirname "$(ldd "$bitconv" | sed -n 's/.*libQt6Gui\.so[^ ]* => \([^ ]*\).*/\1/p')")/qt6/plugins
decorations=0
for plugin in "$qt_plugins"/wayland-decoration-client/lib*.so; do
    [ -f "$plugin" ] || continue
    decoration=$(basename "$plugin" .so)
    decoration=${decoration#lib}
    log="$runtime/bitconv-$decoration.log"
    WAYLAND_DISPLAY=wayland-bitconv QT_QPA_PLATFORM=wayland QT_WAYLAND_DECORATION=$decoration WAYLAND_DEBUG=client \
        "$bitconv" >"$log" 2>&1 &
    pid=$!
    pids+=($pid)
    wait_drawn "$log" "$pid" " in $decoration's frame"
    kill -TERM "$pid"
    wait "$pid" || fail "exit code in $decoration's frame"
    geometry=$(sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(\(.*\))$/\1/p' "$log" | tail -n 1)
    IFS=', ' read -r _ _ width height <<<"$geometry"
    [ "${width:-}" = 303 ] && [ "${height:-0}" -ge 193 ] ||
        fail "in $decoration's frame the window a user sees is ${width:-?}x${height:-?}, not 303 wide and at least 193 high"
    echo "ok: in $decoration's frame the window a user sees is ${width}x${height}"
    decorations=$((decorations + 1))
done
[ "$decorations" -gt 0 ] || fail "no Wayland decoration plugin in $qt_plugins"
echo "$((2 + decorations)) passed, 0 failed"
