#!/usr/bin/env bash
# Builds the Debian package as Debian builds it (dpkg-buildpackage in a copy
# of the source tree), checks it with lintian and hardening-check, unpacks
# it and checks that every part is where the desktop and man look for it,
# then starts the unpacked binary under Xvfb and ends it with "Zakończ".
# The package stays in BUILD_DIR/deb for the autopkgtests.
# Usage: deb_package_test.sh SOURCE_DIR BUILD_DIR APP_ID
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
id=$3
# A session bus of its own, for the accessibility bus that finds the controls.
own_session_bus=1
. "$(dirname "$0")/x_session.sh"

# The source files as they stand in the work tree, and nothing built: in a
# git checkout the files git tracks or would track; in a tree without git
# (a source package, an exported tarball) every file but the build folders
# that .gitignore names and this build's own.
source_files() {
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh)
    else
        (cd "$source_dir" && find . \( -path "./build*" -o -path ./obj-\* -o -path "./${build#"$source_dir"/}" \
            -o -path ./debian/.debhelper -o -path ./debian/bitconv -o -path ./debian/bitconv-dbgsym \
            -o -path ./debian/tmp \) -prune -o \( -type f -o -type l \) \
            ! -path ./debian/debhelper-build-stamp ! -path ./debian/files ! -name '*.substvars' \
            ! -name '*.debhelper.log' -print0)
    fi
}
out="$build/deb"
rm -rf "$out"
mkdir -p "$out/src"
source_files | (cd "$source_dir" && tar --null -cf - -T -) | tar -xf - -C "$out/src"
[ -f "$out/src/debian/control" ] && [ -f "$out/src/CMakeLists.txt" ] || fail "the source files were not found"
(cd "$out/src" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
    { tail -n 40 "$out/build.log" >&2; fail "dpkg-buildpackage"; }
deb=$(ls "$out"/bitconv_*.deb)
echo "ok: built $(basename "$deb")"

# No error, no warning, and no hardening tag at any level.
lintian --fail-on error,warning --pedantic -E -I "$out"/bitconv_*.changes >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; fail "lintian"; }
if grep -E '^[EWIP]: .*hardening' "$out/lintian.log"; then fail "lintian names missing hardening"; fi
echo "ok: lintian: $(grep -cE '^[EWIPX]: ' "$out/lintian.log" || true) tags"
sed 's/^/  /' "$out/lintian.log" | grep -E '^  [EWIPX]: ' || true

root="$work/root"
dpkg-deb -x "$deb" "$root"
# hardening-check as each release has it, with these options:
# --nocfprotection: the C start files of Debian 12 and 13 (crt1.o, crti.o)
#   carry no CET note, so the linker marks no program built there as
#   protected, whatever it was compiled with.
# --nobranchprotection, where hardening-check knows it (Debian 13 on) and the
#   machine is not arm64: branch protection is arm64's (BTI and PAC); other
#   architectures have none to find.
options=(--nocfprotection)
help=$(hardening-check --help 2>&1 || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$help"; then
    options+=(--nobranchprotection)
fi
hardening-check "${options[@]}" "$root/usr/bin/bitconv" >"$work/hardening" ||
    { cat "$work/hardening" >&2; fail "hardening-check ${options[*]}"; }
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
               "Read-only relocations" "Immediate binding"; do
    grep -q "^ $feature: yes" "$work/hardening" || fail "hardening: $(grep "$feature" "$work/hardening")"
done
# Stack clash probes are only found in functions with large frames, which
# bitconv may not have ("unknown"): the flag is checked where it is given,
# on every compiler line, once, whether dpkg or debian/rules adds it.
# The compiler as debhelper names it: c++, or x86_64-linux-gnu-g++ (unstable).
compiles=$(grep -E '^cd .* && [^ ]*(c|g|clang)\+\+ .* -c ' "$out/build.log" || true)
[ -n "$compiles" ] || fail "no compiler line in the build log"
if grep -v -- '-fstack-clash-protection' <<<"$compiles" | grep -q .; then fail "a compiler line lacks -fstack-clash-protection"; fi
if grep -E -- '-fstack-clash-protection.*-fstack-clash-protection' <<<"$compiles" | grep -q .; then
    fail "a compiler line repeats -fstack-clash-protection"
fi
echo "ok: hardened (hardening-check ${options[*]}), every compiler line with -fstack-clash-protection once:"
sed 's/^/  /' "$work/hardening"

field() { dpkg-deb -f "$deb" "$1"; }
check "Section" "$(field Section)" "utils"
[ -z "$(field Homepage)" ] || fail "Homepage names $(field Homepage)"
depends=$(field Depends)
for package in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
echo "ok: Depends: $(field Depends)"

for path in usr/bin/bitconv \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/man/man1/bitconv.1.gz \
            usr/share/man/pl/man1/bitconv.1.gz \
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
grep -q 'http' "$root/usr/share/metainfo/$id.metainfo.xml" && fail "the metainfo names a web address"
zcat "$root/usr/share/man/pl/man1/bitconv.1.gz" | grep -q '^\.SH OPIS' || fail "the Polish manual page is not Polish"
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
