#!/usr/bin/env bash
# Installs into a temporary root and validates the desktop entry and the
# AppStream metainfo as installed (no error and no warning), and renders the
# manual pages without a warning.
# Usage: desktop_files_test.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null

out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$out" ] || { echo "FAIL: desktop-file-validate: $out" >&2; exit 1; }
echo "ok: desktop entry valid"

status=0
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$root/as.log" 2>&1 || status=$?
# AppStream 1.0 (Debian 13 on) warns of a missing home page, and the
# metainfo names none unless one is given: that one warning is no fault.
problems=$(grep -E '^[EW]:' "$root/as.log" || true)
if grep -q '<url type="homepage">' "$root/usr/share/metainfo/$id.metainfo.xml"; then expected=""; else
    expected=$(echo "$problems" | grep -E '^W: [^ ]+: url-homepage-missing$' || true)
fi
[ "$status" -eq 0 ] || [ -n "$problems" ] || { cat "$root/as.log" >&2; echo "FAIL: appstreamcli validate" >&2; exit 1; }
[ "$problems" = "$expected" ] || { echo "FAIL: metainfo has errors or warnings: $problems" >&2; exit 1; }
echo "ok: metainfo valid"
for page in man1/bitconv.1 pl/man1/bitconv.1; do
    [ -f "$root/usr/share/man/$page" ] || { echo "FAIL: no manual page $page" >&2; exit 1; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; exit 1; }
    echo "ok: $page renders without a warning"
done
echo "1 passed, 0 failed"
