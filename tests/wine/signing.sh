#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The build's Authenticode signatures, end to end. A throwaway certificate
# authority and a code-signing certificate issued by it (made here with
# openssl, in a PKCS#12 file with a password file) are handed to the
# build's own signing and packaging rules, as someone who distributes the
# program would hand theirs: the build's target SIGNED_TARGET signs a copy
# of its quadratik.exe and packs that copy into a setup, an MSI and a zip
# in SIGNED_DIR (tests/wine/CMakeLists.txt). Then, checked with
# `osslsigncode verify -CAfile` against that authority:
#   - every file signed carries a valid signature: the program, the
#     program inside the zip, the setup, the MSI, and, installed silently
#     under Wine from that setup, the program and the uninstaller;
#   - each of those files, changed by one byte after signing, is rejected;
#   - the signed program without its signature is the build's program,
#     byte for byte;
#   - the program and the setup of the ordinary build (no certificate)
#     carry no signature at all.
#   signing.sh BUILD_DIR CA_DIR SIGNED_TARGET SIGNED_DIR BUILD_EXE UNSIGNED_BUILD_DIR
# UNSIGNED_BUILD_DIR is "-" when the build has a certificate of its own.
# WINEPREFIX names the prepared Wine prefix.
set -euo pipefail

build=$1
ca=$2
signed_target=$3
signed_dir=$4
build_exe=$5
unsigned_build=$6
here=$(cd "$(dirname "$0")" && pwd)
work=$(dirname "$signed_dir")/work

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$ca" "$signed_dir" "$work"
mkdir -p "$ca" "$work"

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

echo "== The build's program, signed and packed by the build's rules"
cmake --build "$build" --target "$signed_target" > "$work/build.log" ||
    { cat "$work/build.log"; fail "the signed copies were not made"; }

# What a school downloads, and what lands on its computers.
signed=("$signed_dir/quadratik.exe" "$signed_dir"/quadratik-*-setup.exe "$signed_dir"/quadratik-*.msi)
mkdir -p "$work/from-zip"
unzip -q -d "$work/from-zip" "$signed_dir"/quadratik-*-portable.zip
signed+=("$work/from-zip/Quadratik/quadratik.exe")

. "$here/../lib/wine-private-prefix.sh"
trap stop_private_prefix EXIT
wine "$signed_dir"/quadratik-*-setup.exe /S '/D=C:\Signiert'
wineserver -w
installed=$WINEPREFIX/drive_c/Signiert
[ -f "$installed/uninstall.exe" ] || fail "the setup installed no uninstaller"
mkdir -p "$work/installed"
cp "$installed/quadratik.exe" "$installed/uninstall.exe" "$work/installed/"
signed+=("$work/installed/quadratik.exe" "$work/installed/uninstall.exe")

verify() { osslsigncode verify -CAfile "$ca/ca.crt" -in "$1" 2>&1; }

for file in "${signed[@]}"; do
    name=${file#"$(dirname "$signed_dir")"/}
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

echo "== The signed program without its signature is the build's program"
osslsigncode remove-signature -in "$signed_dir/quadratik.exe" -out "$work/unsigned.exe" > /dev/null
if [ "$unsigned_build" = - ]; then
    osslsigncode remove-signature -in "$build_exe" -out "$work/build-unsigned.exe" > /dev/null
    build_exe=$work/build-unsigned.exe
fi
cmp "$work/unsigned.exe" "$build_exe" || fail "the signed program differs from the build's beyond its signature"
echo "   $(sha256sum < "$work/unsigned.exe" | cut -d' ' -f1) both"

[ "$unsigned_build" != - ] || { echo "== Every signed file passed"; exit 0; }
echo "== Without a certificate nothing is signed"
for file in "$unsigned_build/bin/quadratik.exe" "$unsigned_build"/quadratik-*-setup.exe; do
    output=$(verify "$file") && fail "${file#"$unsigned_build"/} of the build without a certificate is signed"
    grep -q 'No signature found' <<<"$output" || { echo "$output"; fail "unexpected answer for $file"; }
    echo "   ${file#"$unsigned_build"/}: no signature"
done
echo "== Every signed file passed"
