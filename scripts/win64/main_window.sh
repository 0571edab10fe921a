#!/usr/bin/env bash
# The installed desktop program as a person meets it: started under Wine on
# an X server with a window manager, its main window shows (found by its
# title), is photographed, Help / Release Notes opens the installed release
# notes document with the program Windows associates with PDF files, and
# File / Exit from the keyboard ends the program with status 0; "corvane"
# typed in cmd opens it again. Runs in the caller's WINEPREFIX.
#   main_window.sh INSTALLED_FOLDER_ON_HOST VERSION SCREENSHOT
set -euo pipefail
installed=$1 version=$2 screenshot=$3
source "$(dirname "$0")/desktop.sh"
fail() { echo "desktop program (Windows): $*" >&2; exit 1; }

# Wine's own processes started without a display must not serve this one.
wineserver -w
trap 'desktop_stop; wineserver -k 2>/dev/null || true' EXIT
desktop_fonts
# The prefix's program for PDF files keeps a copy of the document it is given.
opened=$WINEPREFIX/drive_c/opened-document.pdf
rm -f "$opened"
wine reg add 'HKCR\.pdf' /ve /d Corvane.TestDocument /f >/dev/null
wine reg add 'HKCR\Corvane.TestDocument\shell\open\command' /ve \
  /d 'C:\windows\system32\cmd.exe /c copy "%1" C:\opened-document.pdf' /f >/dev/null
desktop_start
wine "$installed/corvane.exe" &
pid=$!
window=$(desktop_window "Quillfen - Corvane - $version" "$pid") || fail "the main window did not show"
sleep 2  # the first paint
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
[ -s "$installed/Corvane_Release.pdf" ] || fail "the release notes document was not installed"
# The first item, reached from the last.
desktop_keys "$window" alt+h Up Up Up Return || fail "Help / Release Notes could not be chosen"
desktop_until 30 test -s "$opened" || fail "Help / Release Notes opened no document"
# The main window is used again once the program given the document has
# ended: under Wine, the activation that its console takes back as it ends
# may come after the window has the focus again, and keys sent meanwhile go
# nowhere.
opener_gone() { ! pgrep -f 'opened-document\.pdf' >/dev/null; }
desktop_until 30 opener_gone || fail "the program given the document did not end"
cmp -s "$opened" "$installed/Corvane_Release.pdf" || fail "Help / Release Notes opened another document"
desktop_keys "$window" alt+f Return || fail "File / Exit could not be chosen"
desktop_exit_status "$pid" || fail "the program ended with status $? after File / Exit"
# "corvane" typed in cmd without a command opens the desktop program and returns.
(cd "$installed" && timeout 60 wine cmd /c corvane) || fail "corvane typed in cmd did not return 0"
window=$(desktop_window "Quillfen - Corvane - $version") || fail "corvane typed in cmd opened no main window"
wmctrl -i -c "$window"
desktop_until 30 desktop_no_window "Quillfen - Corvane - $version" || fail "the main window did not close"
wineserver -w
echo "desktop program (Windows): main window shown (screenshot $screenshot), Help / Release Notes opened" \
  "Corvane_Release.pdf, File / Exit ended it with status 0, corvane typed in cmd opened it"
