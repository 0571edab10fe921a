#!/usr/bin/env bash
# The Debian package of the Release build, as a user receives it:
# - lintian finds no error in it, and appstreamcli validates its metainfo;
# - unpacked into a scratch root (dpkg -x; the machine's own packages are not
#   touched), whose folders the user may not write, as an installed copy's;
# - there, `corvane --version` prints the build's version, `corvane set` and
#   `corvane create` work in a sandbox, and bash completes the commands and
#   program names from the installed program;
# - the installed desktop program shows its main window on an X server with a
#   window manager and ends by Exit;
# - the settings and projects of both are in $XDG_DATA_HOME/Quillfen/Corvane.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
install_missing dpkg-dev lintian appstream xvfb xauth x11-utils xdotool openbox imagemagick
source scripts/linux/deb.sh

fail() { echo "package: $*" >&2; exit 1; }

package=$(deb_package build)
version=$(deb_version build)
lintian --fail-on error "$package" >&2 || fail "lintian reports an error in $package"

sandbox=$(mktemp -d)
trap 'chmod -R u+w "$sandbox"; rm -rf "$sandbox"' EXIT
root=$sandbox/root
dpkg -x "$package" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.quillfen.corvane.metainfo.xml" >&2 ||
  fail "the metainfo does not validate"
for file in usr/bin/corvane usr/lib/corvane/corvane-desktop.so usr/share/applications/corvane.desktop \
  usr/share/icons/hicolor/scalable/apps/corvane.svg usr/share/man/man1/corvane.1.gz \
  usr/share/bash-completion/completions/corvane usr/share/doc/corvane/Corvane_Release.pdf; do
  [ -f "$root/$file" ] || fail "the package has no /$file"
done
# The superuser may write anywhere; the permission bits are what tell an installed copy.
chmod -R a-w "$root/usr"

mkdir -p "$sandbox/C" "$sandbox/D" "$sandbox/home"
export CORVANE_DRIVES="C=$sandbox/C;D=$sandbox/D" XDG_DATA_HOME=$sandbox/D/data HOME=$sandbox/home
unset CORVANE_HOME WINEPREFIX
export PATH="$root/usr/bin:$PATH"
data=$XDG_DATA_HOME/Quillfen/Corvane
[ "$(command -v corvane)" = "$root/usr/bin/corvane" ] || fail "corvane is not the unpacked one"

[ "$(corvane --version)" = "Corvane $version" ] || fail "corvane --version printed '$(corvane --version)'"
# Their output and warnings (no companion program is installed) only matter when they fail.
said=$(corvane set Name=North 'Folder=D:\Surveys\North' Tessaly.Use=1 2>&1) || fail "corvane set failed: $said"
said=$(corvane create --overwrite yes 2>&1) || fail "corvane create failed: $said"
[ -f "$data/corvane.ini" ] || fail "no settings file in $data"
[ -f "$data/Project/North.prj" ] || fail "no project file in $data/Project"
[ -f "$sandbox/C/Quillfen/Tessaly/Project/North.knproj" ] || fail "create wrote no Tessaly project file"
[ -z "$(find "$root" -name 'corvane.ini' -o -name Project)" ] || fail "the program wrote into its installed folder"

# What bash offers after "corvane " and after "corvane restore T".
completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _corvane; echo "${COMPREPLY[*]}"' _ \
    "$root/usr/share/bash-completion/completions/corvane" "$@"
}
[ "$(completions corvane c)" = "create" ] || fail "bash completes 'corvane c' as '$(completions corvane c)'"
[ "$(completions corvane restore T)" = "Tessaly" ] || fail "bash completes 'corvane restore T' as '$(completions corvane restore T)'"

# Runs inside the X server.
session() {
  local version=$1 screenshot=$2 program window status=0
  openbox >/dev/null 2>&1 &
  local wm=$!
  trap 'kill $wm 2>/dev/null || true' EXIT
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  corvane &
  program=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Quillfen - Corvane - ${version//./\\.}\$" | head -n 1) ||
    { kill "$program" 2>/dev/null || true; echo "package: the installed desktop program showed no main window" >&2; exit 1; }
  sleep 1
  import -window "$window" "$screenshot"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  timeout 30 tail --pid="$program" -f /dev/null || { kill "$program"; echo "package: Exit did not end the program" >&2; exit 1; }
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || { echo "package: the desktop program ended with status $status" >&2; exit 1; }
}
screenshot=$(realpath -m build/package-smoke/main-window.png)
mkdir -p "$(dirname "$screenshot")"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f session); session \"\$@\"" session \
  "$version" "$screenshot"
grep -q '^\[MAIN WINDOW\]' "$data/corvane.ini" || fail "the desktop program kept its window settings elsewhere"

echo "package: $package passes lintian and appstreamcli; unpacked, its command line and desktop program ran from" \
  "/usr/bin and kept their files in \$XDG_DATA_HOME/Quillfen/Corvane (screenshot in $screenshot)"
