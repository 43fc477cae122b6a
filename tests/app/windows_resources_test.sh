#!/bin/sh
# The resources of the built bitconv.exe as tools outside Windows read them:
# the icon at 16, 32, 48 and 256 pixels, the version, the manifest with its
# execution level and its DPI awareness, and the resource section itself.
# Usage: windows_resources_test.sh BITCONV.EXE
set -eu
exe=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
resources=$(wrestool -l "$exe")
echo "$resources"
for type in 3 14 16 24; do # icon, group icon, version, manifest
    echo "$resources" | grep -q -- "--type=$type " || fail "no resource of type $type"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x -t14 --name=MAINICON "$exe" >"$work/bitconv.ico"
sizes=$(icotool -l "$work/bitconv.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 256 " ] || fail "icon sizes: $sizes"
echo "ok: the icon at 16, 32, 48 and 256 pixels"
manifest=$(wrestool --raw -x -t24 "$exe")
echo "$manifest" | grep -q 'level="asInvoker"' || fail "the manifest asks for no asInvoker"
echo "$manifest" | grep -q '>PerMonitorV2<' || fail "the manifest is not per-monitor v2 aware"
echo "ok: the manifest runs the program as its user, per-monitor v2 aware"
x86_64-w64-mingw32-objdump -p "$exe" | grep -q 'Resource Directory \[.rsrc\]' || fail "no resource section"
echo "ok: the resource section"
echo "1 passed, 0 failed"
