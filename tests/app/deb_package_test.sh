#!/usr/bin/env bash
# Builds the .deb, unpacks it into a temporary root, checks that every part
# is where the desktop looks for it and that the control fields are right,
# then starts the unpacked binary under Xvfb and ends it with "Zakończ".
# Usage: deb_package_test.sh BUILD_DIR APP_ID
set -euo pipefail

build=$(cd "$1" && pwd)
id=$2
# A session bus of its own, for the accessibility bus that finds the controls.
own_session_bus=1
. "$(dirname "$0")/x_session.sh"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
echo "ok: built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
check "Section" "$(field Section)" "utils"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for package in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
echo "ok: Depends: $(field Depends)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for path in usr/bin/bitconv \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/doc/bitconv/copyright; do
    [ -f "$root/$path" ] || fail "missing /$path"
done
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "missing ${size}x${size} icon"
    check "${size}x${size} icon size" "$(identify -format '%wx%h' "$icon")" "${size}x${size}"
done
[ -x "$root/usr/bin/bitconv" ] || fail "bitconv not executable"
grep -q "^Icon=$id\$" "$root/usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
grep -q '^License: MIT$' "$root/usr/share/doc/bitconv/copyright" || fail "copyright file names no MIT licence"
echo "ok: every file in place"

start_x wm
start_accessibility
"$root/usr/bin/bitconv" >"$work/bitconv.log" 2>&1 &
pid=$!
pids+=($pid)
find_window "Przeliczanie bitów" >/dev/null
locate_controls bitconv
click_control "Zakończ"
wait_for_exit "$pid"
check "installed binary's exit code after Zakończ" "$exit_code" "0"
echo "1 passed, 0 failed"
