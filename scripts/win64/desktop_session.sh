#!/usr/bin/env bash
# The installed Windows desktop program as a person meets it: started under
# Wine on an X server with a window manager, its main window shows and is
# photographed (CORVANE_SCREENSHOT); closing the window ends the program with
# status 0. Runs in the caller's WINEPREFIX.
#   desktop_session.sh PATH/TO/corvane.exe
set -euo pipefail
program=$(realpath "$1")
screenshot=$(realpath -m "${CORVANE_SCREENSHOT:?}")
mkdir -p "$(dirname "$screenshot")"

session() {
  local program=$1 screenshot=$2
  openbox >/dev/null 2>&1 &
  wine "$program" &
  local pid=$!
  local window
  if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Corvane' | head -n 1); then
    echo "desktop (Windows): no main window appeared" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  sleep 2  # let the first paint finish
  import -window root "$screenshot"
  # Closed as a user closes a window: the window manager's Alt+F4.
  xdotool windowactivate --sync "$window"
  sleep 0.5
  xdotool key --clearmodifiers alt+F4
  timeout 60 tail --pid="$pid" -f /dev/null || { echo "desktop (Windows): the program did not end after Exit" >&2; kill "$pid"; return 1; }
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "desktop (Windows): the program ended with status $status" >&2; return 1; }
}
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f session); session \"\$@\"" session "$program" "$screenshot"
echo "desktop (Windows): main window shown, screenshot in $screenshot, closed cleanly"
