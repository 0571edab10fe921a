#!/usr/bin/env bash
# The desktop program as a person meets it: started without arguments under a
# real X server, its main window shows; a screenshot of it is kept; Exit
# (Ctrl+Q) closes it, the program ends with status 0 and has written its
# window settings. CORVANE_BINARY names another build of the program,
# CORVANE_SCREENSHOT where the screenshot goes.
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=$(realpath "${CORVANE_BINARY:-build/src/corvane}")
screenshot=$(realpath -m "${CORVANE_SCREENSHOT:-build/desktop-smoke/main-window.png}")

packages=(xvfb xauth x11-utils xdotool imagemagick)
source scripts/lib.sh
install_missing "${packages[@]}"

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/C/Corvane" "$sandbox/D" "$(dirname "$screenshot")"
export CORVANE_DRIVES="C=$sandbox/C;D=$sandbox/D"
export CORVANE_HOME="$sandbox/C/Corvane"
export WINEPREFIX="$sandbox/wine"

# Runs inside the X server: start, find the window, photograph it, close it.
session() {
  local binary=$1 screenshot=$2
  unset QT_QPA_PLATFORM
  "$binary" &
  local program=$!
  local window
  if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Corvane$' | head -n 1); then
    echo "desktop: no main window appeared" >&2
    kill "$program" 2>/dev/null || true
    return 1
  fi
  sleep 1  # let the first paint finish
  import -window "$window" "$screenshot"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  local status=0
  timeout 30 tail --pid="$program" -f /dev/null || { echo "desktop: the program did not end after Exit" >&2; kill "$program"; return 1; }
  wait "$program" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "desktop: the program ended with status $status" >&2
    return 1
  fi
}
# xvfb-run is a POSIX shell script, which drops exported bash functions.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f session); session \"\$@\"" session "$binary" "$screenshot"

if ! grep -q '^\[MAIN WINDOW\]' "$sandbox/C/Corvane/corvane.ini"; then
  echo "desktop: the window settings were not written on close" >&2
  exit 1
fi
echo "desktop: main window shown, screenshot in $screenshot, closed cleanly"
