#!/usr/bin/env bash
# The Linux build laid out by `cmake --install` in a staging prefix, started
# from there as a user starts it:
# - bin holds the command line, corvane, and the desktop program,
#   corvane-desktop, and the prefix holds no library; corvane links no Qt;
#   the desktop entry starts corvane-desktop and names its windows;
# - corvane --version prints the build's version; corvane -style fusion is
#   an unknown command (status 2) that points to corvane-desktop;
# - on an X server, corvane alone becomes the desktop program (the same
#   process), whose main window shows, with corvane-desktop as its instance
#   name, and which ends with status 0 on Exit;
#   corvane-desktop -style windows shows its main window in Qt's Windows style
#   (it looks unlike the default style's); corvane-desktop show is refused with
#   an error box and status 2.
# The prefix is read-only, as an installed copy's, so the settings go to
# $XDG_DATA_HOME/Quillfen/Corvane.
#   installed_layout_test.sh CMAKE BUILD_FOLDER VERSION
# Exits 77 (skipped) when an X tool it needs is missing.
set -euo pipefail
cmake=$1 build=$2 version=$3
for tool in xvfb-run xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

fail() { echo "installed layout: $*" >&2; exit 1; }

sandbox=$(mktemp -d)
trap 'chmod -R u+w "$sandbox"; rm -rf "$sandbox"' EXIT
prefix=$sandbox/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for program in corvane corvane-desktop; do
  [ -x "$prefix/bin/$program" ] || fail "no $program in $prefix/bin"
done
[ -z "$(find "$prefix" -name '*.so*')" ] || fail "the prefix holds a library: $(find "$prefix" -name '*.so*')"
! ldd "$prefix/bin/corvane" | grep -i qt >&2 || fail "corvane links Qt"
[ "$(grep -E '^(Exec|StartupWMClass)=' "$prefix/share/applications/corvane.desktop")" = \
  "$(printf 'Exec=corvane-desktop\nStartupWMClass=corvane-desktop')" ] ||
  fail "the desktop entry does not start corvane-desktop"
chmod -R a-w "$prefix"

mkdir -p "$sandbox/C" "$sandbox/D" "$sandbox/home"
export CORVANE_DRIVES="C=$sandbox/C;D=$sandbox/D" XDG_DATA_HOME=$sandbox/D/data HOME=$sandbox/home
export WINEPREFIX=$sandbox/wine
unset CORVANE_HOME
export PATH="$prefix/bin:$PATH"

[ "$(corvane --version)" = "Corvane $version" ] || fail "corvane --version printed '$(corvane --version)'"
status=0
said=$(corvane -style fusion 2>&1) || status=$?
if [ "$status" -ne 2 ] || [[ "$said" != *'unknown command "-style"'*corvane-desktop* ]]; then
  fail "corvane -style fusion ended with status $status, saying '$said'"
fi

# Runs inside the X server.
session() {
  local version=$1 shots=$2 program window status
  unset QT_QPA_PLATFORM
  fail() { echo "installed layout: $*" >&2; exit 1; }
  local title="^Quillfen - Corvane - ${version//./\\.}\$"
  # Starts the command given and waits for the main window.
  start() {
    "$@" &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1) ||
      { kill "$program" 2>/dev/null || true; fail "$* showed no main window"; }
    sleep 1  # let the first paint finish
  }
  # Exit (Ctrl+Q); the program must end with status 0.
  quit() {
    xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
    timeout 30 tail --pid="$program" -f /dev/null || { kill "$program"; fail "Exit did not end the program"; }
    status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the desktop program ended with status $status"
  }

  start corvane
  [ "$(readlink "/proc/$program/exe")" = "$(command -v corvane-desktop)" ] ||
    fail "corvane alone did not become corvane-desktop but $(readlink "/proc/$program/exe")"
  # The instance name, which the desktop entry's StartupWMClass names, comes from the program's own name.
  xdotool search --classname '^corvane-desktop$' | grep -qx "$window" ||
    fail "the main window's instance name is not corvane-desktop"
  import -window "$window" "$shots/default.png"
  quit

  start corvane-desktop -style windows
  import -window "$window" "$shots/windows.png"
  quit
  # The two windows have the same size, restored from the settings; a style
  # changes the look of every control, far more than a blinking text cursor.
  local differing
  differing=$(compare -metric AE "$shots/default.png" "$shots/windows.png" /dev/null 2>&1) || true
  [ "${differing%% *}" -gt 5000 ] 2>/dev/null ||
    fail "corvane-desktop -style windows looks like the default style ($differing pixels differ)"

  corvane-desktop show 2>"$shots/refused.txt" &
  program=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n 1) ||
    { kill "$program" 2>/dev/null || true; fail "corvane-desktop show showed no error box"; }
  xdotool windowfocus --sync "$window" key --clearmodifiers Return
  timeout 30 tail --pid="$program" -f /dev/null || { kill "$program"; fail "the error box did not end the program"; }
  status=0
  wait "$program" || status=$?
  [ "$status" -eq 2 ] || fail "corvane-desktop show ended with status $status"
  grep -q 'not "show"' "$shots/refused.txt" || fail "corvane-desktop show said '$(cat "$shots/refused.txt")'"
}
mkdir "$sandbox/shots"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f session); session \"\$@\"" session \
  "$version" "$sandbox/shots"

grep -q '^\[MAIN WINDOW\]' "$XDG_DATA_HOME/Quillfen/Corvane/corvane.ini" ||
  fail "the desktop program kept its window settings elsewhere"
echo "installed layout: corvane and corvane-desktop ran from $prefix/bin; corvane alone became the desktop program"
