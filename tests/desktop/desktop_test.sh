#!/usr/bin/env bash
# The real program on a real desktop, headless: KDE Plasma's window manager
# with Plasma's platform theme and style (X11, and Wayland), or GNOME's
# compositor (Wayland, and X11). In light colours it is used by keyboard
# (drive_window.py: the size, a tick, a conversion, the error box, the byte
# menu), then started again with the desktop dark, where the window and its
# title bar must be dark too. Leaves a screenshot of each in SHOTS.
# Skips (77) where the desktop is not installed, or fails there when
# BITCONV_REQUIRE_DESKTOPS=1 (where they were installed to be tested).
# Usage: desktop_test.sh plasma-x11|plasma-wayland|gnome-wayland|gnome-x11 BITCONV SHOTS
set -euo pipefail

desktop=$1
bitconv=$2
shots=$3
here=$(cd "$(dirname "$0")" && pwd)

case $desktop in
plasma-x11) needs=(kwin_x11) ;;
plasma-wayland) needs=(kwin_wayland) ;;
gnome-*) needs=(gnome-shell /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gnome) ;;
*) echo "usage: desktop_test.sh plasma-x11|plasma-wayland|gnome-wayland|gnome-x11 BITCONV SHOTS" >&2; exit 2 ;;
esac
skip() {
    [ "${BITCONV_REQUIRE_DESKTOPS:-}" = 1 ] && { echo "FAIL: $1" >&2; exit 1; }
    echo "SKIP: $1"
    exit 77
}
for program in "${needs[@]}" Xvfb xdotool xte import dbus-daemon dbus-update-activation-environment gsettings gdbus; do
    command -v "$program" >/dev/null || skip "$program is not installed"
done
# The desktops of Debian 13 and later, which these checks were made on:
# Plasma 6, with its platform theme for Qt 6 programs; GNOME 48.
case $desktop in
plasma-*)
    ls /usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so >/dev/null 2>&1 ||
        skip "no Plasma 6 platform theme for Qt 6 (plasma-integration)"
    ;;
gnome-*)
    shell_version=$(gnome-shell --version | grep -oE '[0-9]+' | head -n1)
    [ "$shell_version" -ge 48 ] || skip "GNOME Shell $shell_version, older than 48"
    ;;
esac

own_session_bus=1
. "$here/../app/x_session.sh"
mkdir -p "$shots"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The desktop's portal may start its document store, which mounts a file
# system there: undone before the clean-up removes what the test made.
trap '{ fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" || umount -l "$XDG_RUNTIME_DIR/doc"; } 2>/dev/null; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# What the session bus starts (dconf's service, which keeps the desktop's
# settings) keeps them in this home too.
dbus-update-activation-environment HOME XDG_RUNTIME_DIR

# The desktop's colours, light or dark, for what starts after.
scheme() { # scheme light|dark
    case $desktop in
    plasma-*)
        # Plasma keeps its colours in kdeglobals, which its platform theme
        # and its window decoration read.
        local colours=/usr/share/color-schemes/Breeze$([ "$1" = dark ] && echo Dark || echo Light).colors
        [ -f "$colours" ] || fail "no $colours"
        mkdir -p "$HOME/.config"
        cp "$colours" "$HOME/.config/kdeglobals"
        ;;
    gnome-*)
        gsettings set org.gnome.desktop.interface color-scheme "$([ "$1" = dark ] && echo prefer-dark || echo default)"
        [ -z "${portal_pid:-}" ] || portal_says "$1"
        ;;
    esac
}

# Waits until the portal, where programs learn it, has GNOME's colours:
# portal_says light|dark (1 is dark; Read, as Debian 12's portal has no
# ReadOne).
portal_says() {
    local want
    want=$([ "$1" = dark ] && echo 1 || echo 0)
    for _ in $(seq 100); do
        gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
            --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme 2>/dev/null |
            grep -q "uint32 $want" && return
        sleep 0.1
    done
    fail "the portal does not say the desktop is $1"
}

case $desktop in
plasma-*)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6
    scheme light
    start_x
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    ;;
gnome-*)
    # GNOME's compositor wants a system bus: a private one, with nothing to
    # start on it (logind, which would fail here, least of all).
    cat >"$work/system.conf" <<EOF
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>
EOF
    dbus-daemon --config-file="$work/system.conf" --nofork --nopidfile >"$work/system-bus.log" 2>&1 &
    pids+=($!)
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus
    for _ in $(seq 50); do [ -S "$work/system_bus" ] && break; sleep 0.1; done
    export XDG_CURRENT_DESKTOP=GNOME
    # A plain black desktop, so that the window is all that stands out.
    for key in picture-uri picture-uri-dark; do gsettings set org.gnome.desktop.background "$key" ''; done
    gsettings set org.gnome.desktop.background picture-options none
    gsettings set org.gnome.desktop.background primary-color '#000000'
    scheme light
    if [ "$desktop" = gnome-x11 ]; then start_x; fi
    ;;
esac

# The desktop's compositor, or its window manager. Plasma's is started
# again for the dark colours: KWin's reconfigure leaves the title bars'
# colours as they were.
start_desktop() {
    # What the session bus starts (the portal, which GNOME's compositor asks
    # for as it starts) knows the desktop, and its display.
    dbus-update-activation-environment XDG_CURRENT_DESKTOP ${DISPLAY:+DISPLAY}
    case $desktop in
    plasma-x11)
        kwin_x11 --replace >>"$work/kwin.log" 2>&1 &
        desktop_pid=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "KWin did not start: $(tail -n 5 "$work/kwin.log")"
        keys=xdotool shot=import
        ;;
    plasma-wayland)
        # KWin on Wayland, shown in a window of its own on the X server: its
        # picture and its keyboard are then the X server's (a virtual KWin
        # composites in software, where it cannot take screenshots).
        rm -f "$XDG_RUNTIME_DIR/wayland-bitconv"
        kwin_wayland --x11-display "$DISPLAY" --width 1024 --height 768 --no-lockscreen \
            --socket wayland-bitconv >>"$work/kwin.log" 2>&1 &
        desktop_pid=$!
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-bitconv" ] && break; sleep 0.1; done
        [ -S "$XDG_RUNTIME_DIR/wayland-bitconv" ] || fail "KWin did not start: $(tail -n 5 "$work/kwin.log")"
        # The keys go to the window under the pointer: KWin's, which fills the screen.
        xdotool mousemove 1000 10
        export WAYLAND_DISPLAY=wayland-bitconv QT_QPA_PLATFORM=wayland
        keys=xdotool shot=import
        ;;
    gnome-wayland)
        unset DISPLAY
        gnome-shell --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display wayland-bitconv \
            >"$work/shell.log" 2>&1 &
        desktop_pid=$!
        for _ in $(seq 300); do grep -q "GNOME Shell started" "$work/shell.log" && break; sleep 0.1; done
        grep -q "GNOME Shell started" "$work/shell.log" || fail "GNOME Shell did not start: $(tail -n 5 "$work/shell.log")"
        export WAYLAND_DISPLAY=wayland-bitconv QT_QPA_PLATFORM=wayland
        keys=mutter shot=gnome-shell
        ;;
    gnome-x11)
        gnome-shell --x11 --replace >"$work/shell.log" 2>&1 &
        desktop_pid=$!
        for _ in $(seq 300); do grep -q "GNOME Shell started" "$work/shell.log" && break; sleep 0.1; done
        grep -q "GNOME Shell started" "$work/shell.log" || fail "GNOME Shell did not start: $(tail -n 5 "$work/shell.log")"
        export QT_QPA_PLATFORM=xcb
        keys=xdotool shot=import
        ;;
    esac
    pids+=("$desktop_pid")
    [ -z "${WAYLAND_DISPLAY:-}" ] || dbus-update-activation-environment WAYLAND_DISPLAY
}
start_desktop
if [[ $desktop == gnome-* ]]; then
    # The portal tells Qt the desktop's colours, and its frame the buttons
    # to draw (without it, no close button).
    /usr/libexec/xdg-desktop-portal >"$work/portal.log" 2>&1 &
    portal_pid=$!
    pids+=("$portal_pid")
    portal_says light
    # The shell starts in its overview: Escape leaves it for the desktop.
    if [ "$keys" = mutter ]; then
        python3 -c "import sys; sys.path.insert(0, '$here'); from drive_window import Mutter; Mutter().key('Escape')"
    else
        xdotool key Escape
    fi
fi

# The frame the program is to count: on X11 the window manager's, as it
# states it; on GNOME's Wayland the one Qt draws, which the screenshot
# shows; on KWin's Wayland one that no client learns of.
frame_of() {
    case $desktop in
    *-x11)
        # By its class: GNOME's frames on X11 are a program's windows of
        # the same name.
        local win
        win=$(timeout 20 xdotool search --sync --onlyvisible --class '^bitconv$' | head -n1) || true
        [ -n "$win" ] || fail "no bitconv window"
        for _ in $(seq 50); do [ "$(frame_extents "$win")" != "0 0 0 0" ] && break; sleep 0.1; done
        frame_extents "$win" | awk '{print $1, $2, $3, $4}'
        ;;
    gnome-wayland) echo seen ;;
    plasma-wayland) echo none ;;
    esac
}

run() { # run light|dark
    "$bitconv" >"$work/bitconv-$1.log" 2>&1 &
    local pid=$!
    pids+=($pid)
    local frame
    frame=$(frame_of)
    python3 "$here/drive_window.py" --keys "$keys" --shot "$shot" --frame "$frame" \
        $([ "$1" = dark ] && echo --dark) "$shots/$desktop-$1.png" ||
        { cat "$work/bitconv-$1.log" >&2; fail "$desktop, $1"; }
    kill -TERM "$pid"
    wait_for_exit "$pid"
    check "exit code after SIGTERM ($1)" "$exit_code" 0
}

run light
scheme dark
if [[ $desktop == plasma-* ]]; then
    kill -TERM "$desktop_pid"
    wait "$desktop_pid" 2>/dev/null || true
    start_desktop
fi
run dark
echo "$desktop: passed"
