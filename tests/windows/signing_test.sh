#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows files signed when the build is given a certificate: the test
# makes a throw-away code-signing certificate of its own (self-signed, a
# random password, outside the tree), builds a copy of the tree from
# scratch with LAB_SIGN_PKCS12 and LAB_SIGN_PASSWORD set, and checks that
#   the executable, the one in the zip and the MSI each carry a signature
#   that osslsigncode verifies against that certificate;
#   the password is nowhere: not in the build's output, not in any file of
#   the build folder;
# that with a time-stamp server named (a throw-away one of the test's own,
# time_stamp_server.py on 127.0.0.1, with its own TSA certificate) the
# signature carries its time stamp, which verifies against that TSA;
# and that tools/windows/sign.sh refuses, with its reason and the file
# left as it was, a wrong password, a missing one, a certificate inside
# the source tree and a time-stamp server that does not answer. (The
# unsigned build's reproducibility is reproducible_test's.)
# Usage: signing_test.sh windows SOURCE BUILD DEPS TOOLCHAIN [BUILD_TYPE]
set -euo pipefail
source "$(dirname "$0")/../support/tree_build.sh"
for tool in osslsigncode openssl; do
  command -v "$tool" >/dev/null ||
    { echo "signing_test: $tool is missing; run tools/setup_debian.sh" >&2; exit 1; }
done
scratch=$build/signing
tree=$scratch/tree
out=$scratch/build
rm -rf "$scratch"
mkdir -p "$scratch/certificate"
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The certificate: a code-signing one, valid for a day, and its PKCS#12
# file under a random password that only the environment carries.
certificate=$scratch/certificate
LAB_SIGN_PASSWORD=$(head -c 18 /dev/urandom | base64)
export LAB_SIGN_PASSWORD
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Test School/O=Signing test" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
  -keyout "$certificate/key.pem" -out "$certificate/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$certificate/key.pem" -in "$certificate/cert.pem" \
  -out "$certificate/school.p12" -passout env:LAB_SIGN_PASSWORD
rm "$certificate/key.pem"
export LAB_SIGN_PKCS12=$certificate/school.p12

copy_tree "$tree"
deliver "$tree" "$out"

verified() {  # file, what
  # Its exit status says it (its wording differs between versions).
  if osslsigncode verify -CAfile "$certificate/cert.pem" -in "$1" >"$scratch/verify.log" 2>&1; then
    echo "-- $2: signed by $(sed -n 's/^[[:space:]]*Subject: //p' "$scratch/verify.log" | head -n 1), verified"
  else
    sed 's/^/  /' "$scratch/verify.log" >&2
    fail "$2: no signature that verifies"
  fi
}
verified "$out/parallel_lab.exe" "parallel_lab.exe"
zips=("$out"/parallel_lab-*-win32.zip)
python3 -m zipfile -e "${zips[0]}" "$scratch/zip"
verified "$scratch/zip/parallel_lab.exe" "the zip's parallel_lab.exe"
msis=("$out"/parallel_lab-*.msi)
verified "${msis[0]}" "$(basename "${msis[0]}")"

if grep -qF -- "$LAB_SIGN_PASSWORD" "$out.log"; then
  fail "the build's output shows the password"
fi
if grep -rqaF -- "$LAB_SIGN_PASSWORD" "$out"; then
  fail "the build folder holds the password: $(grep -rlaF -- "$LAB_SIGN_PASSWORD" "$out" | head -n 3)"
fi

# A time stamp from the test's own time-stamp server.
tsa=$scratch/tsa
mkdir -p "$tsa"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Test time stamps" \
  -addext "extendedKeyUsage=critical,timeStamping" -addext "keyUsage=critical,digitalSignature" \
  -keyout "$tsa/tsa.key" -out "$tsa/tsa.pem" 2>/dev/null
echo 01 >"$tsa/serial"
cat >"$tsa/tsa.cnf" <<'CONF'
[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
serial = ./serial
signer_cert = ./tsa.pem
signer_key = ./tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
CONF
python3 "$(dirname "$0")/time_stamp_server.py" "$tsa/tsa.cnf" >"$tsa/port" 2>"$tsa/server.log" &
server=$!
for _ in $(seq 50); do [ -s "$tsa/port" ] && break; sleep 0.1; done
port=$(head -n 1 "$tsa/port")
[ -n "$port" ] || { cat "$tsa/server.log" >&2; echo "signing_test: the time-stamp server did not start" >&2; exit 1; }
cp "$out/parallel_lab.exe" "$scratch/signed.exe"
osslsigncode remove-signature -in "$scratch/signed.exe" -out "$scratch/stamped.exe" >/dev/null
if LAB_SIGN_TIMESTAMP_URL=http://127.0.0.1:$port bash "$tree/tools/windows/sign.sh" \
  "$scratch/stamped.exe" "$tree" >"$scratch/stamp.log" 2>&1; then
  if osslsigncode verify -CAfile "$certificate/cert.pem" -TSA-CAfile "$tsa/tsa.pem" \
    -in "$scratch/stamped.exe" >"$scratch/verify.log" 2>&1 &&
    grep -q "Timestamp time:" "$scratch/verify.log"; then
    echo "-- time-stamped: $(sed -n 's/^[[:space:]]*Timestamp time: //p' "$scratch/verify.log" | head -n 1), verified"
  else
    sed 's/^/  /' "$scratch/verify.log" >&2
    fail "the time-stamped executable does not verify with its time stamp"
  fi
else
  cat "$scratch/stamp.log" >&2
  fail "not signed with the time-stamp server named"
fi
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
server=

# Refusals: the file stays as it was, the reason is said, the password not.
refused() {  # what, expected words, environment...
  local what=$1 words=$2
  shift 2
  cp "$scratch/unsigned" "$scratch/file"
  if env "$@" bash "$tree/tools/windows/sign.sh" "$scratch/file" "$tree" >"$scratch/refusal.log" 2>&1; then
    fail "$what: signed"
  fi
  grep -q "$words" "$scratch/refusal.log" || fail "$what: the reason is not said: $(cat "$scratch/refusal.log")"
  ! grep -qF -- "$LAB_SIGN_PASSWORD" "$scratch/refusal.log" || fail "$what: the password is shown"
  cmp -s "$scratch/file" "$scratch/unsigned" || fail "$what: the file was changed"
}
osslsigncode remove-signature -in "$scratch/signed.exe" -out "$scratch/unsigned" >/dev/null
refused "a wrong password" "not signed" LAB_SIGN_PASSWORD="wrong-$LAB_SIGN_PASSWORD"
cp "$certificate/school.p12" "$tree/school.p12"
refused "a certificate in the tree" "in the source tree" LAB_SIGN_PKCS12="$tree/school.p12"
refused "no password" "LAB_SIGN_PASSWORD is not set" -u LAB_SIGN_PASSWORD
# The server is gone: nothing listens on its port now.
refused "a time-stamp server that does not answer" "not signed" \
  LAB_SIGN_TIMESTAMP_URL="http://127.0.0.1:$port"

[ "$failures" -eq 0 ] || exit 1
echo "signing_test: the executable, the zip's executable and the MSI signed and verified; a time stamp too"
