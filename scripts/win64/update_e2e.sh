#!/usr/bin/env bash
# The signed update of the installed program, end to end under Wine, as a
# user meets it. The maker's server is a local HTTPS server with a CA made
# here; it publishes NEW_SETUP with update information signed by KEY. The
# installed program (OLD_VERSION, built to trust KEY) is pointed at it in its
# settings and Help / Check For Updates is chosen. First the server is refused
# while the settings do not name its CA, and a tampered setup program is
# refused, nothing installed. Then the user says Yes, presses Update, the
# signed setup program installs and starts the newer version, and
# corvane.com reports it. The user's project file is unchanged, and the
# settings file but for the time of the last check. Runs in the caller's
# WINEPREFIX.
#   update_e2e.sh INSTALLED_FOLDER_ON_HOST OLD_VERSION NEW_SETUP NEW_VERSION KEY SIGN_TOOL
set -euo pipefail
installed=$1 old_version=$2 new_setup=$3 new_version=$4 key=$5 sign_tool=$6
source "$(dirname "$0")/desktop.sh"
work=$(mktemp -d /tmp/corvane-update.XXXXXX)
server_pid=
trap 'desktop_stop; [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
folder=/media/software/corvane
setup_name=Corvane-$new_version-setup.exe
# What the screen showed at each step, kept beside the setup program.
shots=$(dirname "$new_setup")/update-screens
rm -rf "$shots"; mkdir -p "$shots"

fail() {
  echo "update (Windows): $* (screens in $shots)" >&2
  [ -s "$work/program.log" ] && cat "$work/program.log" >&2
  [ -n "${DISPLAY:-}" ] && timeout 20 import -window root "$shots/failure.png" 2>/dev/null
  exit 1
}
installed_version() { wine "$installed/corvane.com" --version </dev/null | tr -d '\r'; }
# shellcheck disable=SC1003 # a backslash, not an escaped quote
windows_path() { echo "Z:$1" | tr / '\\'; }

# The maker's server. It sends the CA's certificate after its own: Wine
# cannot load the certificates the program names to Schannel (see README).
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=Corvane Test CA' \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
printf 'basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' >"$work/server.ext"
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
openssl x509 -req -days 2 -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial \
  -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null
cat "$work/server.pem" "$work/ca.pem" >"$work/chain.pem"
mkdir -p "$work/root$folder"
python3 "$(dirname "$0")/../../tests/update/https_server.py" --root "$work/root" --cert "$work/chain.pem" \
  --key "$work/server.key" --port-file "$work/port" &
server_pid=$!
desktop_until 10 test -s "$work/port" || fail "the test server did not start"
server=https://127.0.0.1:$(cat "$work/port")

# Signs the information of NEW_SETUP and serves the bytes of SERVED as it.
publish() {
  printf 'Version: %s\nThe newer version.\nVersion: %s\nThe installed version.\n' "$new_version" "$old_version" \
    >"$work/notes.txt"
  "$sign_tool" --key "$key" --setup "$new_setup" --version "$new_version" --address "$server$folder/$setup_name" \
    --notes "$work/notes.txt" --output "$work/root$folder/Corvane.inf" 2>"$work/sign.log" ||
    { cat "$work/sign.log" >&2; fail "signing failed"; }
  cp "$1" "$work/root$folder/$setup_name"
}

# The user's own state: a project, and the settings that name the server.
(cd "$installed" && env -u CORVANE_HOME wine ./corvane.com set 'Name=Kept North' 'Folder=C:\Surveys\Kept North' \
   Tessaly.Use=1 </dev/null >/dev/null)
project="$installed/Project/Kept North.prj"
settings=$installed/corvane.ini
[ -f "$project" ] || fail "the installed program did not save the user's project"
cp "$project" "$work/project.before"
program_sum=$(sha256sum <"$installed/corvane.exe")
grep -q '^\[APPLICATION\]' "$settings" || printf '[APPLICATION]\r\n' >>"$settings"
# Adds KEY=VALUE to the settings' [APPLICATION] section, in the file's CRLF lines.
set_application() { sed -i "s|^\[APPLICATION\]\r\$|&\n$1=${2//\\/\\\\}\r|" "$settings"; }

# Starts the installed program and chooses Help / Check For Updates; sets pid and main.
check_for_updates() {
  wine "$installed/corvane.exe" 2>>"$work/program.log" &
  pid=$!
  main=$(desktop_window "Quillfen - Corvane - $old_version" "$pid") || fail "the main window did not show"
  # The last item but one.
  desktop_keys "$main" alt+h Up Up Return || fail "Help / Check For Updates could not be chosen"
}

# Says Yes to seeing what's new and presses Update; sets window.
accept_update() {
  local question
  question=$(desktop_window Information "$pid") || fail "no question about a new version"
  desktop_keys "$question" Return || fail "the question could not be answered"
  window=$(desktop_window "Quillfen Web Update" "$pid") || fail "the update window did not show"
  sleep 1
  import -window root "$shots/whats-new.png"
  # The Update button, at its place in the window.
  desktop_click "$window" 480 132 || fail "Update could not be pressed"
}

# Waits for the error message, photographs it as NAME.png and closes it, then
# the update window if it shows, and the program by File / Exit: status 0.
refused() {
  local error
  error=$(desktop_window Error "$pid") || fail "$1: no error shown"
  sleep 1
  import -window root "$shots/$1.png"
  desktop_keys "$error" Return || fail "the error could not be closed"
  if [ -n "$(desktop_windows "Quillfen Web Update" "$pid")" ]; then
    wmctrl -i -c "$window"  # its close box
    desktop_until 10 desktop_no_window "Quillfen Web Update" "$pid" || fail "the update window did not close"
  fi
  desktop_keys "$main" alt+f Return || fail "File / Exit could not be chosen"
  desktop_exit_status "$pid" || fail "the program ended with status $? after File / Exit"
  wineserver -w
  [[ $(installed_version) == *"$old_version"* ]] || fail "$1: the installed version changed"
  [ "$(sha256sum <"$installed/corvane.exe")" = "$program_sum" ] || fail "$1: corvane.exe changed"
}

wineserver -w
desktop_fonts
desktop_start
publish "$new_setup"

# A server whose CA the settings do not name is not trusted.
set_application UpdateServer "$server"
check_for_updates
refused untrusted-server
set_application UpdateCaCertificates "$(windows_path "$work/ca.pem")"

# Bytes changed after signing, the size kept: only the SHA-256 tells.
cp "$new_setup" "$work/tampered.exe"
printf 'tampered' | dd of="$work/tampered.exe" bs=1 seek=4096 conv=notrunc status=none
publish "$work/tampered.exe"
check_for_updates
accept_update
refused tampered-setup

# The settings as the user's last session left them (it added the project to
# the recent ones): the update may change nothing but the time of the check.
cp "$settings" "$work/settings.before"
publish "$new_setup"
check_for_updates
accept_update
# The program closes for the setup program, which installs and starts the new version.
desktop_exit_status "$pid" || fail "the program ended with status $? for the update"
new_window=$(desktop_window "Quillfen - Corvane - $new_version") || fail "the new version did not start"
[[ $(installed_version) == *"$new_version"* ]] || fail "the installed program is not $new_version"
import -window root "$shots/updated.png"
wmctrl -i -c "$new_window"
desktop_until 30 desktop_no_window "Quillfen - Corvane - $new_version" || fail "the new version did not close"
wineserver -w

cmp -s "$project" "$work/project.before" || fail "the update changed the user's project file"
# The check records when it ran; nothing else of the settings changes.
diff <(grep -v '^LastUpdateCheck=' "$work/settings.before") <(grep -v '^LastUpdateCheck=' "$settings") >&2 ||
  fail "the update changed the settings beyond LastUpdateCheck"
echo "update (Windows): $old_version refused a server of an unnamed CA and a tampered setup program, found" \
  "$new_version, installed and started it; project and settings kept but LastUpdateCheck (screens in $shots)"
