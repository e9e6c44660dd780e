#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The build's Authenticode signatures, end to end. A throwaway certificate
# authority and a code-signing certificate issued by it (made here with
# openssl, in a PKCS#12 file with a password file) are handed to a build of
# this source of its own, as someone who distributes the program would
# hand theirs. Then, checked with `osslsigncode verify -CAfile` against that
# authority:
#   - every file the build signs carries a valid signature: quadratik.exe,
#     the program inside the zip, the setup, every MSI, and, installed
#     silently under Wine from that setup, the program and the uninstaller;
#   - each of those files, changed by one byte after signing, is rejected;
#   - the program and the setup of the ordinary build (no certificate)
#     carry no signature at all.
#   signing.sh SOURCE_DIR WORK_DIR UNSIGNED_BUILD_DIR -- CMAKE_OPTION...
# UNSIGNED_BUILD_DIR is "-" when that build has a certificate of its own.
# CMAKE_OPTION are the options the Windows build was configured with
# (toolchain, Qt for Windows); WINEPREFIX names the prepared Wine prefix.
set -euo pipefail

source_dir=$(realpath "$1")
work=$(realpath -m "$2")
unsigned_build=$3
shift 3
[ "${1:-}" = -- ] && shift
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/ca"
ca=$work/ca

# The authority (self-signed, allowed to issue certificates) and the
# signer's certificate: for code signing only, valid for two days.
echo "== A throwaway certificate authority and code-signing certificate"
openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Quadratik Test CA" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
    -keyout "$ca/ca.key" -out "$ca/ca.crt" 2>/dev/null
openssl req -newkey rsa:3072 -nodes -subj "/CN=Quadratik Test Signer" \
    -keyout "$ca/signer.key" -out "$ca/signer.csr" 2>/dev/null
printf '%s\n' basicConstraints=critical,CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning > "$ca/signer.ext"
openssl x509 -req -days 2 -in "$ca/signer.csr" -CA "$ca/ca.crt" -CAkey "$ca/ca.key" \
    -CAcreateserial -extfile "$ca/signer.ext" -out "$ca/signer.crt" 2>/dev/null
echo "Ein Kennwort mit Leerzeichen" > "$ca/password"
openssl pkcs12 -export -inkey "$ca/signer.key" -in "$ca/signer.crt" -certfile "$ca/ca.crt" \
    -passout file:"$ca/password" -out "$ca/signer.p12"

echo "== A signed build"
start=$SECONDS
cmake -S "$source_dir" -B "$work/build" -G Ninja "$@" -DBUILD_TESTING=OFF \
    -DQUADRATIK_SIGN_PKCS12="$ca/signer.p12" -DQUADRATIK_SIGN_PASSWORD_FILE="$ca/password" \
    > "$work/configure.log" || { cat "$work/configure.log"; fail "the signed build did not configure"; }
cmake --build "$work/build" -j2 > "$work/build.log" || { cat "$work/build.log"; fail "the signed build failed"; }
echo "   built in $((SECONDS - start)) s"

# What a school downloads, and what lands on its computers.
signed=("$work/build/bin/quadratik.exe")
for file in "$work/build"/quadratik-*.exe "$work/build"/quadratik-*.msi; do
    if [ -e "$file" ]; then signed+=("$file"); fi
done
mkdir -p "$work/from-zip"
unzip -q -d "$work/from-zip" "$work/build"/quadratik-*-portable.zip
signed+=("$work/from-zip/Quadratik/quadratik.exe")

. "$here/../lib/wine-private-prefix.sh"
trap stop_private_prefix EXIT
setup=$(ls "$work/build"/quadratik-*-setup.exe)
wine "$setup" /S '/D=C:\Signiert'
wineserver -w
installed=$WINEPREFIX/drive_c/Signiert
[ -f "$installed/uninstall.exe" ] || fail "the setup installed no uninstaller"
mkdir -p "$work/installed"
cp "$installed/quadratik.exe" "$installed/uninstall.exe" "$work/installed/"
signed+=("$work/installed/quadratik.exe" "$work/installed/uninstall.exe")

verify() { osslsigncode verify -CAfile "$ca/ca.crt" -in "$1" 2>&1; }

for file in "${signed[@]}"; do
    name=${file#"$work"/}
    echo "== osslsigncode verify -CAfile ca.crt $name"
    output=$(verify "$file") || { echo "$output"; fail "$name: the signature is not accepted"; }
    grep -E 'Subject: /CN=Quadratik Test Signer|Signing time|Message digest algorithm|Signature verification|Number of verified|^Succeeded' <<<"$output" \
        | sort -u | sed 's/^[[:space:]]*/   /'
    grep -q 'Message digest algorithm *: SHA256' <<<"$output" || fail "$name: not signed with SHA-256"

    # One byte in the middle of the file, well inside what the signature
    # covers, changed.
    changed=$work/changed-$(basename "$file")
    cp "$file" "$changed"
    offset=$(($(stat -c %s "$changed") / 2))
    byte=$(od -An -tu1 -j "$offset" -N1 "$changed" | tr -d ' ')
    printf "\\$(printf %03o $(((byte + 1) % 256)))" | dd of="$changed" bs=1 seek="$offset" conv=notrunc status=none
    # Rejected for the reason that matters: the digest no longer matches.
    if output=$(verify "$changed") || ! grep -q 'MISMATCH' <<<"$output"; then
        echo "$output"
        fail "$name: not rejected for its digest after a change at byte $offset"
    fi
    echo "   changed at byte $offset: $(grep -m1 'MISMATCH' <<<"$output" | tr -s ' \t' ' ')"
    echo "   $(grep -m1 'Signature verification' <<<"$output")"
done

[ "$unsigned_build" != - ] || { echo "== Every signed file passed"; exit 0; }
echo "== Without a certificate nothing is signed"
for file in "$unsigned_build/bin/quadratik.exe" "$unsigned_build"/quadratik-*-setup.exe; do
    output=$(verify "$file") && fail "${file#"$unsigned_build"/} of the build without a certificate is signed"
    grep -q 'No signature found' <<<"$output" || { echo "$output"; fail "unexpected answer for $file"; }
    echo "   ${file#"$unsigned_build"/}: no signature"
done
echo "== Every signed file passed"
