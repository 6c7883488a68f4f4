#!/usr/bin/env bash
# usage: first_script.sh PROGRAM EXPECTED-FILE
# Makes and saves a script with the mouse and keys of a real desktop, on a first run.
set -euo pipefail
program=$1
expected=$2

folder=$(mktemp -d)
trap 'kill $(jobs -p | tac) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
export HOME=$folder XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb
# Nothing of the developer's own desktop.
export DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR SESSION_MANAGER
# libdbus keeps a buffer for good when it finds no bus.
echo leak:libdbus-1.so >"$folder/leaks"
export LSAN_OPTIONS=suppressions=$folder/leaks

eventually() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.1
  done
  echo "Gave up waiting for: $*. The active window is: $(active_title)" >&2
  exit 1
}

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
is_active() { [[ $(active_title) == "$1" ]]; }
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# The pause lets the program learn that it has the focus.
await() { eventually is_active "$1" && sleep 0.5; }
keys() { xdotool key --delay 150 "$@"; }

# Clicks in the active window; a negative distance counts from the right or the bottom.
click() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getactivewindow getwindowgeometry --shell)"
  xdotool mousemove --window "$WINDOW" $(($1 < 0 ? WIDTH + $1 : $1)) $(($2 < 0 ? HEIGHT + $2 : $2)) click 1
}
click_last_button() { click -40 -22; }

switch_away_and_back() {
  local window title
  window=$(xdotool getactivewindow)
  title=$(active_title)
  xdotool mousemove --window "$(xdotool search --name '^Another program$')" 5 5 click 1
  await "Another program"
  xdotool windowactivate "$window"
  await "$title"
}

Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -noreset 3>"$folder/display" 2>/dev/null &
eventually test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY
openbox >/dev/null 2>&1 &
eventually has_window_manager
xmessage -title "Another program" -geometry +0+0 "Hello" 2>/dev/null &
await "Another program"
"$program" &
wrenfold=$!

main="Quorlen's ZUR Ividur Odaravado"
chooser="Event / action chooser"

await "Diveza Dodiridav - Use system tray?"
click_last_button
await "Diveza Dodiridav - Use Auto Update"
click_last_button

await "$main"
keys Down Down Return # Normal script
keys Down Return      # From a conversation
await "You are ready, then!"
click_last_button

await "$chooser"
click 60 48 # Give item(s) / XP / gold
keys Return
await "Give items / XP / gold"
xdotool type 1
# A stray click behind the dialog must not take the keyboard away from it.
xdotool mousemove --window "$(xdotool search --onlyvisible --name "^$main$")" 30 400 click 1
sleep 0.5
await "Give items / XP / gold"
xdotool type 00
switch_away_and_back
keys Return

await "$chooser"
click_last_button

await "$main"
switch_away_and_back
keys ctrl+s
await "Save As"
xdotool type "$folder/first"
keys Return
eventually test -f "$folder/first.nss"
diff <(sed 's/$/\r/' "$expected") "$folder/first.nss"

await "$main"
click_last_button # Exit
await "Confirm"
keys Return
wait "$wrenfold"
