#!/usr/bin/env bash
# The update of an installed Corvane, end to end, as a user meets it: the
# maker's server (a local HTTPS server with a CA made here) publishes a newer
# version's setup program with update information signed by a key made here;
# the installed program, pointed at that server, finds it on its scheduled
# check, the user says Yes and presses Update, and afterwards the installed
# program is the newer version and the user's settings and project are as
# they were. A tampered setup program is refused first and nothing installed.
# Runs in the caller's WINEPREFIX, where the older version is installed.
#   update_e2e.sh INSTALLED_FOLDER_ON_HOST OLD_VERSION NEW_SETUP NEW_VERSION SIGNING_KEY SIGN_TOOL
set -euo pipefail
installed=$1 old_version=$2 new_setup=$3 new_version=$4 key=$5 sign_tool=$6
work=$(mktemp -d /tmp/corvane-update.XXXXXX)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
folder=/media/software/corvane

fail() { echo "update (Windows): $*" >&2; exit 1; }
installed_version() { wine "$installed/corvane-cli.exe" --version | tr -d '\r'; }

# The maker's server.
mkdir -p "$work/root$folder"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=Corvane Test CA' \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
printf 'basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' >"$work/server.ext"
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
openssl x509 -req -days 2 -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial \
  -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null
python3 tests/update/https_server.py --root "$work/root" --cert "$work/server.pem" --key "$work/server.key" \
  --port-file "$work/port" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || fail "the test server did not start"
server=https://127.0.0.1:$(cat "$work/port")

# Publishes SETUP_BYTES_FILE under the signed information of NEW_SETUP.
publish() {
  local served=$1
  cp "$new_setup" "$work/setup.exe"
  printf 'Version: %s\nThe newer version.\nVersion: %s\nThe installed version.\n' "$new_version" "$old_version" \
    >"$work/notes.txt"
  "$sign_tool" --key "$key" --setup "$work/setup.exe" --version "$new_version" \
    --address "$server$folder/Corvane-$new_version-setup.exe" --notes "$work/notes.txt" \
    --output "$work/root$folder/Corvane.inf" >/dev/null
  cp "$served" "$work/root$folder/Corvane-$new_version-setup.exe"
}

# The user's own state, which the update must leave alone: a project, a
# companion program's folder, and the server to ask (the scheduled check runs
# at every start).
(cd "$installed" && env -u CORVANE_HOME wine ./corvane-cli.exe set 'Name=Kept North' 'Folder=C:\Surveys\Kept North' \
   Tessaly.Use=1 >/dev/null)
project="$installed/Project/Kept North.prj"
[ -f "$project" ] || fail "the installed program did not save the user's project"
cat >>"$installed/corvane.ini" <<INI

[APPLICATION]
UpdateCheckFrequency=0
UpdateServer=$server
UpdateCaCertificates=Z:$(echo "$work/ca.pem" | tr / '\\\\')
INI
project_sum=$(sha256sum <"$project")

# One start of the installed program under an X server: answers Yes to the
# question, presses Update, and waits for what follows (RESULT: refused or
# installed).
update_session() {
  local installed=$1 expected=$2 shots=$3
  openbox >/dev/null 2>&1 &
  wine "$installed/corvane.exe" &
  local question window
  question=$(timeout 90 xdotool search --sync --onlyvisible --name '^Information$' | head -n 1) ||
    { echo "no question about a new version appeared" >&2; return 1; }
  sleep 1
  xdotool windowactivate --sync "$question" key --clearmodifiers Return
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quillfen Web Update' | head -n 1) ||
    { echo "the update window did not appear" >&2; return 1; }
  sleep 2
  import -window root "$shots-window.png"
  # The Update button, at its place in the window.
  xdotool mousemove --window "$window" 480 132 click 1
  if [ "$expected" = refused ]; then
    timeout 60 xdotool search --sync --onlyvisible --name '^Error$' >/dev/null ||
      { echo "the tampered setup program was not refused" >&2; return 1; }
    import -window root "$shots-refused.png"
  else
    # Corvane closes for the setup program, which installs and starts the new version.
    for _ in $(seq 180); do
      wine "$installed/corvane-cli.exe" --version 2>/dev/null | grep -q "$4" && return 0
      sleep 1
    done
    echo "the newer version was not installed" >&2
    return 1
  fi
}
run_session() {
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f update_session); update_session \"\$@\"" \
    update_session "$installed" "$1" "$work/$1" "$new_version"
  wineserver -k 2>/dev/null || true
  wineserver -w
}

head -c "$(stat -c %s "$new_setup")" /dev/zero >"$work/tampered.exe"
publish "$work/tampered.exe"
run_session refused || fail "the tampered download was not refused"
[[ $(installed_version) == *"$old_version"* ]] || fail "a tampered setup program changed the installed version"

publish "$new_setup"
run_session installed || fail "the update did not install the newer version"
[[ $(installed_version) == *"$new_version"* ]] || fail "the installed program is not $new_version"
[ "$(sha256sum <"$project")" = "$project_sum" ] || fail "the update changed the user's project file"
grep -q "^UpdateServer=$server" "$installed/corvane.ini" || fail "the update lost the user's settings"
grep -q "Kept North.prj" "$installed/corvane.ini" || fail "the update lost the current project"
echo "update (Windows): $old_version found $new_version, refused a tampered setup program, installed the signed one; settings and project kept"
