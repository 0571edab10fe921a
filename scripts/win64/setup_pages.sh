#!/usr/bin/env bash
# The setup program as a person meets it, under Wine on an X server with a
# window manager: a first installation through its pages (welcome, licence,
# folder, where a folder of Program Files is questioned, progress, finish),
# then an upgrade started while Corvane runs from
# the folder: the folder page shows the installed folder, Next asks to close
# Corvane (Retry, Cancel), and Retry after closing it installs. Each page is
# photographed into SHOTS. Runs in the caller's WINEPREFIX.
#   setup_pages.sh SETUP VERSION INSTALLED_FOLDER_ON_HOST SHOTS
set -euo pipefail
setup=$1 version=$2 installed=$3 shots=$4
source "$(dirname "$0")/desktop.sh"
title="Quillfen Corvane $version Setup"
fail() {
  echo "setup program (Windows): $* (screens in $shots)" >&2
  [ -n "${DISPLAY:-}" ] && timeout 20 import -window root "$shots/failure.png" 2>/dev/null
  exit 1
}
rm -rf "$shots"; mkdir -p "$shots"

wineserver -w
trap 'desktop_stop; wineserver -k 2>/dev/null || true' EXIT
desktop_fonts
desktop_start

# Photographs the screen as NAME.png once the page has drawn.
photograph() { sleep 1.5; import -window root "$shots/$1.png"; }

# The program's files that an upgrade has replaced, one a line: the upgrade
# below starts from files dated 2001.
replaced_files() { find "$installed" -type f \( -iname '*.dll' -o -iname '*.com' \) -newermt 2002-01-01; }
uninstaller_written() { [ -n "$(find "$installed" -maxdepth 1 -name uninstall.exe -newermt 2002-01-01)" ]; }

# Whether the setup program shows a question above its pages' window (whose
# title ends in a blank on some pages).
setup_asks() { [ "$(wmctrl -l | grep -c -- " $title *\$")" -ge 2 ]; }
setup_asks_nothing() { ! setup_asks; }

# Starts the setup program and passes its welcome and licence pages; sets
# setup_pid and window. $1: the prefix of the photographs' names.
open_setup() {
  wine "$setup" &
  setup_pid=$!
  window=$(desktop_window "$title") || fail "$1: the setup program's window did not show"
  photograph "$1-welcome"
  desktop_keys "$window" Return || fail "$1: Next on the welcome page could not be pressed"
  photograph "$1-licence"
  desktop_keys "$window" Return || fail "$1: I Agree on the licence page could not be pressed"
  photograph "$1-folder"
}

# Types FOLDER over the folder page's folder.
type_folder() {
  desktop_keys "$window" Home shift+End || fail "the folder could not be selected"
  xdotool type --delay 50 "$1"
}

# Waits for the finish page, unticks "Run" and presses Finish: status 0.
finish_setup() {
  # The progress page's buttons are disabled until the files are in; the
  # uninstaller is written after them.
  desktop_until 120 uninstaller_written || fail "$1: nothing was installed"
  sleep 3
  photograph "$1-finish"
  desktop_keys "$window" alt+r Return || fail "$1: Finish could not be pressed"
  desktop_exit_status "$setup_pid" || fail "$1: the setup program ended with status $?"
  sleep 2
  desktop_no_window "Quillfen - Corvane - $version" || fail "$1: Finish started the program though Run was unticked"
}

open_setup install
# A folder only administrators may write is questioned; No keeps the page.
type_folder 'C:\Program Files\Corvane'
desktop_keys "$window" Return || fail "install: Install could not be pressed"
desktop_until 30 setup_asks || fail "install: no warning about a folder of Program Files"
photograph install-administrators-folder
question=$(desktop_windows "$title" | grep -vx "$window" | head -n 1)
desktop_keys "$question" n || fail "install: No could not be pressed"
desktop_until 10 setup_asks_nothing || fail "install: the warning did not close"
type_folder 'C:\Quillfen\Corvane'
desktop_keys "$window" Return || fail "install: Install could not be pressed"
finish_setup install
for file in corvane.exe corvane.com; do [ -f "$installed/$file" ] || fail "install: $file was not installed"; done
wineserver -w

# The upgrade while the installed program runs.
wine "$installed/corvane.exe" &
program_pid=$!
program_window=$(desktop_window "Quillfen - Corvane - $version" "$program_pid") || fail "the installed program did not start"
find "$installed" -type f \( -iname '*.dll' -o -iname '*.com' -o -name uninstall.exe \) -exec touch -d 2001-01-01 {} +
open_setup upgrade
desktop_keys "$window" Return || fail "upgrade: Install could not be pressed"
desktop_until 30 setup_asks || fail "upgrade: no question about the running program"
photograph upgrade-running
[ -z "$(replaced_files)" ] || fail "upgrade: the setup program replaced files before the program was closed"
wmctrl -i -c "$program_window"
desktop_exit_status "$program_pid" || fail "upgrade: the program ended with status $?"
question=$(desktop_windows "$title" | grep -vx "$window" | head -n 1)
desktop_keys "$question" Return || fail "upgrade: Retry could not be pressed"
finish_setup upgrade
[ -n "$(replaced_files)" ] || fail "upgrade: nothing was installed after Retry"
echo "setup program (Windows): installed through its pages, and upgraded after the running program was closed" \
  "(screens in $shots)"
