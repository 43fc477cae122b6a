#!/bin/sh
# scripts/sign-windows with a throw-away self-signed certificate: the
# program and the installer come out signed, and their signatures verify
# against that certificate; with no certificate given, both stay as they
# were, said to be unsigned.
# Usage: windows_signing_test.sh BITCONV.EXE BITCONV.MSI SIGN_WINDOWS
set -eu
exe=$1
msi=$2
sign=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$msi" ] || fail "no installer $msi (scripts/build-windows makes it before it runs the tests)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/bitconv.exe"
cp "$msi" "$work/bitconv.msi"

# Without a certificate: nothing changes.
before=$(sha256sum "$work/bitconv.exe" "$work/bitconv.msi" | cut -d' ' -f1)
said=$(env -u BITCONV_SIGN_PKCS12 "$sign" "$work/bitconv.exe" "$work/bitconv.msi")
[ "$(sha256sum "$work/bitconv.exe" "$work/bitconv.msi" | cut -d' ' -f1)" = "$before" ] || fail "unsigned files changed"
echo "$said" | grep -q "bitconv.exe unsigned" || fail "it did not say the program is unsigned: $said"
echo "ok: no certificate, nothing signed, and said so"

# A throw-away certificate for code signing, with a password.
printf 'a throw-away password\n' >"$work/password"
openssl req -x509 -newkey rsa:2048 -sha256 -days 1 -nodes -subj "/CN=bitconv test signing" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout "file:$work/password" \
    -out "$work/cert.p12"
BITCONV_SIGN_PKCS12="$work/cert.p12" BITCONV_SIGN_PASSWORD_FILE="$work/password" \
    "$sign" "$work/bitconv.exe" "$work/bitconv.msi"
for f in bitconv.exe bitconv.msi; do
    osslsigncode verify -CAfile "$work/cert.pem" -in "$work/$f" >"$work/verify.log" 2>&1 ||
        { cat "$work/verify.log" >&2; fail "$f: its signature does not verify"; }
    grep -q "Signature verification: ok" "$work/verify.log" || fail "$f: $(cat "$work/verify.log")"
    echo "ok: $f signed, and its signature verifies"
done
echo "1 passed, 0 failed"
