#!/usr/bin/env bash
# Signs Windows programs and libraries in place with the maker's code-signing
# certificate: an Authenticode signature with a SHA-256 digest, time-stamped
# when a time-stamp server is named.
#   sign.sh DESCRIPTION ADDRESS FILE...
# DESCRIPTION and ADDRESS are the program's name and web address that Windows
# shows with the signature. From the environment:
#   CORVANE_SIGNING_CERTIFICATE  the PKCS#12 file with the certificate, its chain and key
#   CORVANE_TIMESTAMP_SERVER     an RFC 3161 time-stamp server's address; empty for none
#   CORVANE_SIGNING_PASSWORD     the PKCS#12 file's password; empty for none
# The password reaches osslsigncode through a pipe: it is on no command line,
# in no file and in no output. setup.sh runs this for the staged programs,
# and makensis for the setup program and its uninstaller once it has written
# each (the !finalize and !uninstfinalize commands of corvane.nsi).
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
description=$1 address=$2; shift 2
certificate=${CORVANE_SIGNING_CERTIFICATE:?names no certificate to sign with}
password=${CORVANE_SIGNING_PASSWORD:-}
# Nothing this script starts needs to see it.
unset CORVANE_SIGNING_PASSWORD

options=(-pkcs12 "$certificate" -h sha256 -n "$description" -i "$address")
if [ -n "${CORVANE_TIMESTAMP_SERVER:-}" ]; then options+=(-ts "$CORVANE_TIMESTAMP_SERVER"); fi
# osslsigncode refuses an empty password file; a key without a password needs none.
if [ -n "$password" ]; then options+=(-readpass /dev/fd/3); fi

signed=""
trap 'rm -f "$signed"' EXIT
for file in "$@"; do
  # Written beside the file and renamed over it: a file is signed or left as it was.
  signed=$(mktemp "$file.signing.XXXXXX")
  rm -f "$signed"
  report=$(osslsigncode sign "${options[@]}" -in "$file" -out "$signed" 2>&1 3< <(printf '%s' "$password")) ||
    { echo "$report" >&2; echo "could not sign $file" >&2; exit 1; }
  chmod --reference="$file" "$signed"
  mv -f "$signed" "$file"
done
