#!/usr/bin/env bash
# The port chooser of the real program, opened by the key "c" under its own X
# server and answered with the keyboard and the mouse (XTEST, through
# xdotool): "c" then Return, and "c" then Down and a click on OK. Each time
# the chooser must show exactly once and write the setting.
# Usage: port_chooser_under_x11.sh TAVENMOOR MOCK_PROCESSOR
set -u
app=$1
mock=$2

here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11_session.sh"

settings=$XDG_CONFIG_HOME/NOX-7400PE.ini
choosers() { xdotool search --onlyvisible --name '^Choose CommPort$' 2>/dev/null; }
chooser() { choosers | head -1; }

# open_chooser: "c" on the console; sets box to the chooser's window.
open_chooser() {
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key --clearmodifiers c
  box=""
  for _ in $(seq 100); do box=$(chooser); [ -n "$box" ] && break; sleep 0.05; done
  [ -n "$box" ] || fail "no chooser after c"
  xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
}

# closed_once WHAT: the chooser has gone and does not come back; the
# settings file was written anew.
closed_once() {
  for _ in $(seq 100); do choosers | grep -qx "$box" || break; sleep 0.05; done
  ! choosers | grep -qx "$box" || fail "$1: the chooser did not close"
  # A chooser opened again comes at once; watch for a second and a half.
  until=$(($(date +%s%N) + 1500000000))
  while [ "$(date +%s%N)" -lt "$until" ]; do
    [ -z "$(chooser)" ] || fail "$1: the chooser came back"
  done
  now=$(stat -c %i "$settings")
  [ "$now" != "$before" ] || fail "$1: the setting was not written"
  before=$now
}

start_mock large
# "1.0" reads as port 1; OK writes it as "1".
write_settings 1.0
start_app "$app" Tavenmoor
wait_connected
before=$(stat -c %i "$settings")

open_chooser
xdotool key --clearmodifiers Return
closed_once "Return"
grep -qx 'UserCommPort=1' "$settings" || fail "Return: the setting reads $(grep UserCommPort "$settings")"

open_chooser
xdotool key --clearmodifiers Down
# OK's centre: 1680 + 1095 / 2, 1560 + 315 / 2 twips, at 15 twips a pixel.
xdotool mousemove --window "$box" 148 114 click 1
closed_once "Down and OK"
echo "PASS: the chooser showed once each time and wrote $(grep UserCommPort "$settings")"
