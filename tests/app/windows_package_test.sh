#!/bin/sh
# What a Windows user finds beside the program, in the zip and the
# installer alike: the read-me in Polish first and English after, in UTF-8
# with the mark Notepad knows it by and Windows' line ends, every blank of
# it filled in; the licences, Qt's LGPL among them.
# Usage: windows_package_test.sh PACKAGE_FOLDER ZIP
set -eu
package=$1
zip=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
readme="$package/README.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no UTF-8 mark"
for f in README.txt LICENSE.txt THIRD-PARTY-LICENSES.txt; do
    [ -z "$(sed -n "/[^\r]$/p; /^$/p" "$package/$f" | head -n 1)" ] ||
        fail "$f has a line without Windows' line end"
done
echo "ok: the texts end their lines as Windows does; the read-me is marked UTF-8"
polish=$(grep -n '^\[Polski\]' "$readme" | cut -d: -f1)
english=$(grep -n '^\[English\]' "$readme" | cut -d: -f1)
[ -n "$polish" ] && [ -n "$english" ] && [ "$polish" -lt "$english" ] || fail "not Polish first, then English"
grep -q 'Przeliczanie bitów' "$readme" || fail "the read-me lost its ó"
grep -q 'Więcej informacji' "$readme" && grep -q 'More info' "$readme" || fail "no word of SmartScreen"
# Each language names the setting's place, and the folder to remove, where
# the program keeps it: the user's local folder, never the roaming one.
polish_part=$(sed -n "${polish},$((english - 1))p" "$readme")
english_part=$(sed -n "${english},\$p" "$readme")
for part in "$polish_part" "$english_part"; do
    printf '%s' "$part" | grep -q '%LOCALAPPDATA%\\bitconv\\bitconv.conf' || fail "the setting's place is not named"
    printf '%s' "$part" | grep -q 'folder %LOCALAPPDATA%\\bitconv\.' || fail "the folder to remove is not named"
done
if grep -q '%APPDATA%' "$readme"; then fail "the read-me names the roaming %APPDATA%"; fi
if grep -q '@[A-Z_]*@' "$readme"; then fail "a blank left: $(grep -o '@[A-Z_]*@' "$readme" | head -n 1)"; fi
echo "ok: the read-me, in Polish and then English, names SmartScreen's way and the setting's place"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$package/THIRD-PARTY-LICENSES.txt" || fail "no LGPL among the licences"
contents=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$contents" = "bitconv/ bitconv/LICENSE.txt bitconv/README.txt bitconv/THIRD-PARTY-LICENSES.txt bitconv/bitconv-source.tar.gz bitconv/bitconv.exe " ] ||
    fail "the zip holds $contents"
echo "ok: the zip holds the program, its read-me, its licences and its source"
echo "1 passed, 0 failed"
