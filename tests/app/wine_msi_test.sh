#!/usr/bin/env bash
# The installer under Wine, as a user or an administrator runs it: a silent
# install for the user alone puts the program and its read-me in
# %LOCALAPPDATA%\Programs\bitconv, a Start-menu shortcut that starts it, and
# an "Apps" entry with the version; a silent uninstall takes all of that
# away and leaves the user's own setting alone.
# Usage: wine_msi_test.sh BITCONV.MSI RUN_IN_WINE VERSION
set -euo pipefail

msi=$1
wine=$2
version=$3
. "$(dirname "$0")/x_session.sh"
[ -f "$msi" ] || fail "no installer $msi (scripts/build-windows makes it before it runs the tests)"
start_x wm
prefix=${BITCONV_WINEPREFIX:-$(dirname "$0")/../../build-windows/wineprefix}
# No desktop entries of Wine's for the shortcut, on this machine.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
WINEPREFIX="$prefix" timeout 60 /usr/lib/wine/wineserver -w || true

user="$prefix/drive_c/users/$(id -un)"
installed="$user/AppData/Local/Programs/bitconv"
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Przeliczanie bitów.lnk"
setting="$user/AppData/Local/bitconv/bitconv.conf"
code=$(msiinfo export "$msi" Property | awk '$1 == "ProductCode" { print $2 }' | tr -d '\r')
windows_msi=$("$wine" winepath -w "$msi" 2>/dev/null | tr -d '\r')
# The "Apps" entry's version, or nothing. Wine keeps it where Windows keeps a
# machine's; Windows keeps a user's install under HKCU.
apps_entry() {
    local hive
    for hive in HKCU HKLM; do
        "$wine" reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" /v DisplayVersion \
            2>/dev/null | tr -d '\r' | awk '$1 == "DisplayVersion" { print $3 }'
    done
}
# An install a run of this test left behind, where it failed before its
# uninstall, goes first; and whatever this run installs goes with it,
# however it ends.
[ -z "$(apps_entry)" ] || "$wine" msiexec /x "$windows_msi" /qn >/dev/null 2>&1 || true
uninstall_and_clean_up() {
    local status=$?
    [ -z "${installing:-}" ] || "$wine" msiexec /x "$windows_msi" /qn >/dev/null 2>&1 || true
    cleanup
    exit "$status"
}
trap uninstall_and_clean_up EXIT
rm -rf "$installed" "$shortcut"
# The user's own setting, from an earlier run of the program.
mkdir -p "$(dirname "$setting")"
printf '[General]\r\nStaysOnTop=false\r\n' >"$setting"

installing=1
"$wine" msiexec /i "$windows_msi" /qn >"$work/install.log" 2>&1 || fail "msiexec /i: $(cat "$work/install.log")"
for f in bitconv.exe README.txt LICENSE.txt THIRD-PARTY-LICENSES.txt bitconv-source.tar.gz; do
    [ -f "$installed/$f" ] || fail "$f not installed in $installed"
done
echo "ok: installed in %LOCALAPPDATA%\\Programs\\bitconv"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
echo "ok: the Start-menu shortcut"
check "the Apps entry's version" "$(apps_entry)" "$version"

# Started from the shortcut, as the Start menu starts it; ended by closing it.
"$wine" start /wait /unix "$shortcut" >"$work/program.log" 2>&1 &
pid=$!
pids+=($pid)
FIND_WINDOW_SECONDS=60 win=$(find_window "Przeliczanie bitów")
echo "ok: the shortcut started the program"
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 >/dev/null 2>&1 || xdotool windowclose "$win"
EXIT_SECONDS=30 wait_for_exit "$pid"
check "exit code after closing the window" "$exit_code" 0

"$wine" msiexec /x "$windows_msi" /qn >"$work/uninstall.log" 2>&1 || fail "msiexec /x: $(cat "$work/uninstall.log")"
installing=""
[ ! -e "$installed" ] || fail "left after the uninstall: $(ls -A "$installed")"
[ ! -e "$shortcut" ] || fail "the shortcut is left after the uninstall"
check "the Apps entry after the uninstall" "$(apps_entry)" ""
check "the user's setting, left alone" "$(tr -d '\r' <"$setting")" "$(printf '[General]\nStaysOnTop=false')"
echo "ok: uninstalled, the user's setting left alone"
rm -f "$setting"
echo "1 passed, 0 failed"
