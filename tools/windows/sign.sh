#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs one Windows file (the .exe or the .msi) in place with Authenticode,
# by Debian's osslsigncode, with the certificate the environment names:
#   LAB_SIGN_PKCS12          the PKCS#12 file (.p12, .pfx) with the
#                            certificate, its chain and the private key;
#                            it must lie outside the source tree;
#   LAB_SIGN_PASSWORD        its password;
#   LAB_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamp server (optional): with
#                            it the signature is time-stamped, so it stays
#                            valid after the certificate expires.
# The password never appears on a command line or in a log: it goes to
# osslsigncode in a file of mode 600 in a private folder, removed however
# the script ends. The build calls this only when LAB_SIGN_PKCS12 was set
# at configure time (cmake/windows_sign.cmake); nothing here is called for
# an unsigned build. The file is replaced only by a signed one.
# Usage: sign.sh FILE SOURCE_DIR
set -euo pipefail
set +x  # whatever the caller set: the password is read below
file=$1
source_dir=$(cd "$2" && pwd)
name=$(basename "$file")

die() {
  echo "sign: $name: $*" >&2
  exit 1
}

command -v osslsigncode >/dev/null || die "osslsigncode is missing; run tools/setup_debian.sh"
certificate=${LAB_SIGN_PKCS12:-}
[ -n "$certificate" ] || die "LAB_SIGN_PKCS12 is not set (this build was configured to sign)"
[ -f "$certificate" ] && [ -r "$certificate" ] || die "the certificate $certificate cannot be read"
certificate=$(cd "$(dirname "$certificate")" && pwd)/$(basename "$certificate")
case $certificate in
  "$source_dir"/*) die "the certificate lies in the source tree; keep it outside" ;;
esac
[ -n "${LAB_SIGN_PASSWORD+set}" ] || die "LAB_SIGN_PASSWORD is not set"

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
chmod 700 "$private"
(umask 077 && printf '%s' "$LAB_SIGN_PASSWORD" >"$private/password")
signing=(sign -pkcs12 "$certificate" -readpass "$private/password" -h sha256
  -n "Параллельное соединение проводников" -in "$file" -out "$private/signed")
if [ -n "${LAB_SIGN_TIMESTAMP_URL:-}" ]; then
  signing+=(-ts "$LAB_SIGN_TIMESTAMP_URL")
fi
if ! osslsigncode "${signing[@]}" >"$private/log" 2>&1; then
  # osslsigncode's own messages name the file and what failed, never the
  # password.
  sed 's/^/  /' "$private/log" >&2
  die "not signed (a wrong password, a certificate without its key, or the time-stamp server unreachable)"
fi
cat "$private/signed" >"$file"
echo "sign: $name signed${LAB_SIGN_TIMESTAMP_URL:+ and time-stamped}"
