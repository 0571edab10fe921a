# shellcheck shell=bash
# The Windows desktop program under Wine as a person meets it: an X server
# (Xvfb on one of the displays :91 to :95) with a window manager (openbox),
# windows found by their exact title in the window manager's list, keys and
# clicks sent to the window that has the focus. Sourced; needs WINEPREFIX.
# Windows that come and go (Wine's IME windows, menus) are never asked about:
# only the window manager's list is read, and read again until it answers.

desktop_pids=()

# Starts the X server and the window manager and exports DISPLAY.
desktop_start() {
  local number
  # A server started by someone else, or its lock, keeps its display; of two
  # started at once, the one whose process id the lock holds has it. The
  # server keeps running between clients: a reset refuses the next one.
  for number in 91 92 93 94 95; do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    desktop_pids+=($!)
    export DISPLAY=:$number
    desktop_until 10 xdotool getdisplaygeometry &&
      [ "$(tr -d ' ' <"/tmp/.X$number-lock")" = "$!" ] && break
    desktop_stop
    unset DISPLAY
  done
  [ -n "${DISPLAY:-}" ] || { echo "no X server could start on :91 to :95" >&2; return 1; }
  openbox >/dev/null 2>&1 &
  desktop_pids+=($!)
  desktop_until 10 wmctrl -m || { echo "the window manager did not start" >&2; return 1; }
}

# Wine's own Tahoma made a font of the prefix. Wine lists to programs only the
# fonts of the prefix and of the host, so Qt finds neither the message font
# ("MS Shell Dlg", which the prefix substitutes by Tahoma) nor Tahoma, and
# falls back to the first family listed, a serif. Once Tahoma is listed, Wine
# names it as the message font too.
desktop_fonts() {
  local font fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  for font in "Tahoma:tahoma.ttf" "Tahoma Bold:tahomabd.ttf"; do
    cp "/usr/share/wine/fonts/${font#*:}" "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add "$fonts" /v "${font%%:*} (TrueType)" /d "${font#*:}" /f >/dev/null
  done
  wineserver -w
}

desktop_stop() {
  local pid
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  desktop_pids=()
}

# Runs COMMAND every half second until it succeeds, at most SECONDS long.
desktop_until() {
  local seconds=$1; shift
  local tries=$((seconds * 2))
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.5
  done
}

# The managed top-level windows titled TITLE, of process PID if given: ids, one a line.
desktop_windows() {
  local title=$1 pid=${2:-}
  wmctrl -lp 2>/dev/null | awk -v title="$title" -v pid="$pid" '{
      text = $0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ /, "", text)
      if (text == title && (pid == "" || $3 == pid)) print $1 }'
}

# Whether no window titled TITLE (of process PID if given) is shown.
desktop_no_window() { [ -z "$(desktop_windows "$@")" ]; }

# Prints the id of the window titled TITLE (of process PID if given) once it shows, within 90 s.
desktop_window() {
  local id
  for _ in $(seq 180); do
    id=$(desktop_windows "$@" | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.5
  done
  echo "no window titled '$1' appeared" >&2
  return 1
}

# Gives window ID the focus, as a click on it would, and waits until it has it.
desktop_focus() {
  local id=$1
  desktop_until 10 desktop_has_focus "$id" ||
    { echo "window $id did not take the focus" >&2; return 1; }
  sleep 0.3  # the program's own handling of the activation
}
desktop_has_focus() {
  wmctrl -i -a "$1" && [ "$(xdotool getactivewindow)" -eq "$(($1))" ]
}

# Keys to window ID, e.g. desktop_keys ID alt+h Up Up Return; menus need a moment to open.
desktop_keys() {
  local id=$1 key; shift
  desktop_focus "$id" || return 1
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.4
  done
}

# A click at X Y inside window ID.
desktop_click() {
  desktop_focus "$1" || return 1
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Waits up to 90 s for our child PID to end; its exit status is ours.
desktop_exit_status() {
  local pid=$1 watchdog status=0
  (timeout 90 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null) &
  watchdog=$!
  wait "$pid" || status=$?
  wait "$watchdog" 2>/dev/null || true
  return "$status"
}
