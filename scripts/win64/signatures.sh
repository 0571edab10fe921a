# shellcheck shell=bash
# The Windows leg's code signing: a CA, a code-signing and a time-stamping
# certificate made for the run, a time-stamp server, and checks that files
# carry a signature of that CA, or none at all.

# Makes a certificate of the run's CA in DIR: DIR/NAME.pem and DIR/NAME.key,
# for SUBJECT and the extended key usage USAGE.
win64_test_certificate() {
  local dir=$1 name=$2 subject=$3 usage=$4
  openssl req -new -newkey rsa:2048 -nodes -keyout "$dir/$name.key" -out "$dir/$name.csr" -subj "$subject" 2>/dev/null
  openssl x509 -req -in "$dir/$name.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" -CAcreateserial -days 2 \
    -out "$dir/$name.pem" -extfile <(printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=%s\n' "$usage") 2>/dev/null
}

# Makes in DIR the run's CA (ca.pem), a code-signing certificate of COMPANY
# with its chain and key in signing.p12, locked with CORVANE_SIGNING_PASSWORD
# (read from the environment, as the signing script reads it), and the
# time-stamp server's certificate and key: win64_test_certificates DIR COMPANY
win64_test_certificates() {
  local dir=$1 company=$2
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$dir/ca.key" -out "$dir/ca.pem" -days 2 \
    -subj "/CN=Corvane test CA" -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null
  win64_test_certificate "$dir" signing "/O=$company/CN=$company" codeSigning
  openssl pkcs12 -export -inkey "$dir/signing.key" -in "$dir/signing.pem" -certfile "$dir/ca.pem" \
    -out "$dir/signing.p12" -passout env:CORVANE_SIGNING_PASSWORD
  rm "$dir/signing.key"
  win64_test_certificate "$dir" tsa "/CN=Corvane test time-stamps" critical,timeStamping
}

# Starts the time-stamp server of the certificates in DIR and waits until it
# listens; its address is then in DIR/timestamp-server.txt. The caller ends
# it by the process id left in win64_timestamp_server_pid.
win64_start_timestamp_server() {
  local dir=$1 tries
  python3 scripts/win64/timestamp_server.py "$dir" >/dev/null &
  win64_timestamp_server_pid=$!
  for tries in $(seq 50); do
    [ -f "$dir/timestamp-server.txt" ] && return
    kill -0 "$win64_timestamp_server_pid" 2>/dev/null || { echo "the time-stamp server ended at once" >&2; return 1; }
    sleep 0.2
  done
  echo "the time-stamp server did not start in $tries tries" >&2
  return 1
}

# Fails unless each FILE carries an Authenticode signature with a SHA-256
# digest that osslsigncode verifies against the CA certificate CA, and, with
# --timestamped, a time-stamp that it verifies against CA too:
#   win64_check_signed [--timestamped] CA FILE...
win64_check_signed() {
  local timestamped=""
  if [ "$1" = --timestamped ]; then timestamped=1; shift; fi
  local ca=$1 file report; shift
  for file in "$@"; do
    if ! report=$(osslsigncode verify -CAfile "$ca" -TSA-CAfile "$ca" -in "$file" 2>&1) ||
       ! grep -q '^Message digest algorithm *: SHA256' <<<"$report" ||
       { [ -n "$timestamped" ] && ! grep -q '^Timestamp Server Signature verification: ok' <<<"$report"; } ||
       { [ -z "$timestamped" ] && ! grep -q '^Timestamp is not available' <<<"$report"; }; then
      echo "$report" >&2
      echo "$file is not signed as it must be (by the run's CA, SHA-256, ${timestamped:+with}${timestamped:-without} a time-stamp)" >&2
      return 1
    fi
  done
}

# Fails when any FILE carries a signature.
win64_check_unsigned() {
  local file scratch
  scratch=$(mktemp -d)
  for file in "$@"; do
    if osslsigncode extract-signature -in "$file" -out "$scratch/signature" >/dev/null 2>&1; then
      rm -rf "$scratch"
      echo "$file is signed, by a build given no certificate" >&2
      return 1
    fi
  done
  rm -rf "$scratch"
}
