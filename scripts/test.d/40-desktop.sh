#!/usr/bin/env bash
# The desktop program as a person meets it, under a real X server with a
# window manager (openbox), which frames windows as a desktop does:
# - the main window's placement tests run there;
# - started without arguments, the main window shows with the application
#   title; a screenshot of it is kept; Exit (Ctrl+Q) closes it, the program
#   ends with status 0 and has written its window settings;
# - moved by the user and then started and closed ten times, the window opens
#   where it was put every time;
# - resized by the user, and maximised, and then started and closed six times
#   each, the window opens with the same geometry every time, and leaves the
#   maximised state at the size it had before;
# - in the slim view the window shows no title.
# The title's version is the build's (CORVANE_VERSION in its CMakeCache.txt).
# CORVANE_BINARY names another build of the program, CORVANE_PLACEMENT_TEST
# its main window placement test, CORVANE_SCREENSHOT where the screenshot goes.
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=$(realpath "${CORVANE_BINARY:-build/src/corvane}")
placement_test=$(realpath "${CORVANE_PLACEMENT_TEST:-build-asan/tests/gui_qt_main_window_main_form_settings_test}")
screenshot=$(realpath -m "${CORVANE_SCREENSHOT:-build/desktop-smoke/main-window.png}")

# The build folder is the nearest folder above the program that has a CMake cache.
build_cache() {
  local folder
  folder=$(dirname "$1")
  while [ "$folder" != / ] && [ ! -f "$folder/CMakeCache.txt" ]; do folder=$(dirname "$folder"); done
  [ -f "$folder/CMakeCache.txt" ] && echo "$folder/CMakeCache.txt"
}
cache=$(build_cache "$binary") || { echo "desktop: no CMakeCache.txt above $binary" >&2; exit 1; }
version=$(sed -n 's/^CORVANE_VERSION:[A-Z]*=//p' "$cache")
[ -n "$version" ] || { echo "desktop: no CORVANE_VERSION in $cache" >&2; exit 1; }

packages=(xvfb xauth x11-utils xdotool imagemagick openbox)
source scripts/lib.sh
# The placement test comes from the sanitizer build; the X libraries keep
# caches for the life of the process, which the leak check would report.
export ASAN_OPTIONS=detect_leaks=0
install_missing "${packages[@]}"

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/C/Corvane" "$sandbox/D" "$(dirname "$screenshot")"
export CORVANE_DRIVES="C=$sandbox/C;D=$sandbox/D"
export CORVANE_HOME="$sandbox/C/Corvane"
export WINEPREFIX="$sandbox/wine"
settings="$sandbox/C/Corvane/corvane.ini"

# Runs inside the X server.
session() {
  local binary=$1 placement_test=$2 screenshot=$3 settings=$4 version=$5
  unset QT_QPA_PLATFORM
  fail() { echo "desktop: $*" >&2; exit 1; }

  openbox >/dev/null 2>&1 &
  local wm=$!
  trap 'kill $wm 2>/dev/null || true' EXIT
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

  QT_QPA_PLATFORM=xcb "$placement_test" >/dev/null 2>&1 ||
    { QT_QPA_PLATFORM=xcb "$placement_test" 2>&1 | grep -E 'Failure|FAILED|Expected|Which is|Value of' >&2; fail "the main window placement tests failed under the window manager"; }

  local program window
  # Starts the program and waits for its main window, found by the search.
  start() {
    "$binary" &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible "$@" | head -n 1) ||
      { kill "$program" 2>/dev/null || true; fail "no main window ($*) appeared"; }
    sleep 1  # let the first paint and the window manager finish
  }
  # Exit (Ctrl+Q); the program must end with status 0.
  quit() {
    xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
    timeout 30 tail --pid="$program" -f /dev/null || { kill "$program"; fail "the program did not end after Exit"; }
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
  }
  client_corner() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]/ { printf "%s ", $NF }'; }
  client_geometry() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]|^ *(Width|Height):/ { printf "%s ", $NF }'; }
  # shellcheck disable=SC2317 # the two are called by name, through restarts_keep
  stored_corner() { grep -E '^(Top|Left)=' "$settings" | sort | tr '\n' ' '; }
  # shellcheck disable=SC2317
  stored_geometry() { grep -E '^(Top|Left|Height|Width|State)=' "$settings" | sort | tr '\n' ' '; }
  maximised() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT\|_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
  # A double click on the title bar maximises a window in openbox, and a
  # second one gives it back its size.
  toggle_maximised() {
    local x y
    read -r x y < <(client_corner)
    xdotool mousemove --sync $((x + 60)) $((y - 8)) click --repeat 2 --delay 80 1
    sleep 1
  }

  client_state() { echo "$(client_geometry)$(maximised && echo maximised || echo normal)"; }

  local title="^Quillfen - Corvane - ${version//./\\.}\$"
  # Starts and closes the program count times: each time the window shows what
  # the function shown gives as want, and the settings keep what the function
  # stored gave after the last close.
  restarts_keep() {
    local count=$1 shown=$2 want=$3 stored=$4 kept
    kept=$($stored)
    for run in $(seq "$count"); do
      start --name "$title"
      [ "$($shown)" = "$want" ] || fail "start $run showed $($shown) instead of $want"
      quit
      [ "$($stored)" = "$kept" ] || fail "start $run stored $($stored) instead of $kept"
    done
  }
  start --name "$title"
  import -window "$window" "$screenshot"
  quit
  grep -q '^\[MAIN WINDOW\]' "$settings" || fail "the window settings were not written on close"

  start --name "$title"
  xdotool windowmove --sync "$window" 200 150
  sleep 0.5
  local put
  put=$(client_corner)
  quit
  restarts_keep 10 client_corner "$put" stored_corner

  start --name "$title"
  xdotool windowsize --sync "$window" 1000 620
  sleep 0.5
  local normal
  normal=$(client_state)
  quit
  restarts_keep 6 client_state "$normal" stored_geometry

  start --name "$title"
  toggle_maximised
  maximised || fail "a double click on the title bar did not maximise the window"
  local full
  full=$(client_state)
  quit
  restarts_keep 6 client_state "$full" stored_geometry
  start --name "$title"
  toggle_maximised
  [ "$(client_state)" = "$normal" ] || fail "a double click on the title bar gave $(client_state) instead of $normal"
  quit

  sed -i 's/^SlimView=0/SlimView=1/' "$settings"
  start --class corvane
  local name
  name=$(xdotool getwindowname "$window")
  [ -z "${name// /}" ] || fail "the slim window is titled '$name'"
  quit
}
# xvfb-run is a POSIX shell script, which drops exported bash functions.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f session); session \"\$@\"" session \
  "$binary" "$placement_test" "$screenshot" "$settings" "$version"

echo "desktop: placement tests passed, screenshot in $screenshot, ten restarts kept the window in place," \
  "six kept its size and six its maximised state, closed cleanly"
