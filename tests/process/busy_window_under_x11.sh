#!/usr/bin/env bash
# The large console while an operation runs, under its own X server: its
# window is disabled then, and presses on the side panels must do nothing,
# neither ask the mode question nor send a frame of their own.
# Usage: busy_window_under_x11.sh TAVENMOOR MOCK_PROCESSOR CASE
#   read        a Read, GROUP pressed meanwhile
#   group_read  in group mode, a Read, another group and NORMAL pressed
#   preset      MUSIC3's push (answers slowed), GROUP pressed meanwhile
#   group_push  in group mode, G3's push, G5 and NORMAL pressed meanwhile
#   mute        MUTE waiting for its acknowledgement, GROUP pressed meanwhile
#   knob        the pointer onto the music volume knob during a Read that
#               moves the knob: afterwards no hover, and Up does nothing
#               until the pointer is on the knob again
set -u
app=$1
mock=$2
case=$3

here=$(cd "$(dirname "$0")" && pwd)
[ "$case" = knob ] && x11_needs="import convert"
. "$here/x11_session.sh"
console_places large

# Pixels within the window. The side panel Picture8 at 200,680 twips: its
# GROUP tab (x 30..360, y 2100..4000 twips within it). The group strip
# Picture7 at 216,806 twips: its NORMAL tab (x 0..360, y 100..1880) and the
# middles of group buttons G3 and G5 (x 400..870, 440 high from 2610 and 5160).
groupTab="26 250" normalTab="26 120" g3="56 242" g5="56 412"
readButton="867 589" mute="677 607"

start_mock large
write_settings 1
start_app "$app" Tavenmoor
wait_connected

# Checked on every look while an operation runs: a press got through.
boxed=""
no_box() {
  [ -z "$boxed" ] && [ -n "$(question_box)" ] || return 0
  boxed=1
  problem "$case: a question box came up"
}
while_waiting=no_box

# started PATTERN: the operation's first frame has arrived.
started() { wait_for 3000 logged_since_mark "frame $1" || fail "$case: the operation sent nothing"; }
# ended MS: no frame for MS, the operation and anything it set off are over.
ended() { wait_quiet "$1" 20000 || fail "$case: the operation did not end"; }

to_group_mode() {
  mark
  # shellcheck disable=SC2086
  click $groupTab
  answer_box y
  wait_for 3000 logged_since_mark 'frame CD 02 0E 00 00 01' || fail "no switch to group mode"
  while_waiting="" wait_quiet 700 5000 || fail "the switch to group mode did not end"
}

# read_with PRESS...: a Read (replies slowed so it lasts a few seconds) with
# the presses made meanwhile; its frames end up in $work/read.N.
reads=0
read_with() {
  mark
  # shellcheck disable=SC2086
  click $readButton
  started 'CD 01'
  local place
  for place in "$@"; do
    # shellcheck disable=SC2086
    click $place
  done
  # A frame every few milliseconds: a second and a half without one is its end.
  ended 1500
  reads=$((reads + 1))
  frames_since_mark >"$work/read.$reads"
}

# A Read undisturbed, then one with the presses: both must send the same.
check_read() {
  mock_do delay 6
  read_with
  read_with "$@"
  diff "$work/read.1" "$work/read.2" >"$work/read.diff" ||
    problem "$case: the Read with presses sent $(wc -l <"$work/read.2") frames, the Read alone $(wc -l <"$work/read.1");" \
      "not the Read's: $(sed -n 's/^> //p' "$work/read.diff" | head -8 | tr '\n' ',')"
  finish "$case: no box, the Read's $(wc -l <"$work/read.1") frames and nothing else"
}

# only N PATTERN: exactly N frames since the mark, each one matching PATTERN.
only() {
  local frames
  frames=$(frames_since_mark)
  [ "$(grep -c . <<<"$frames")" -eq "$1" ] && ! grep -qv "^$2" <<<"$frames" ||
    problem "$case: expected $1 frames '$2', got: $(tr '\n' ',' <<<"$frames")"
}

case $case in
read)
  check_read "$groupTab"
  ;;
group_read)
  to_group_mode
  check_read "$g3" "$normalTab"
  ;;
preset)
  mock_do delay 200
  mark
  choose_music_entry 3
  started 'CD 02 00 00'
  # shellcheck disable=SC2086
  click $groupTab
  ended 1000
  only 12 'CD 02 00 00 '
  finish "$case: no box, MUSIC3's 12 frames and nothing else"
  ;;
group_push)
  to_group_mode
  mock_do delay 100
  mark
  # shellcheck disable=SC2086
  click $g3
  started 'CD 02 0'
  # shellcheck disable=SC2086
  click $g5
  # shellcheck disable=SC2086
  click $normalTab
  ended 1000
  frames=$(frames_since_mark)
  counts="$(grep -c '^CD 02 00 00 ' <<<"$frames") $(grep -c '^CD 02 01 00 ' <<<"$frames") $(grep -c '^CD 02 02 ' <<<"$frames") $(grep -c . <<<"$frames")"
  # One group's music, microphone and effect: 12, 9, and 7 or 8 frames.
  [ "$counts" = "12 9 8 29" ] || [ "$counts" = "12 9 7 28" ] ||
    problem "$case: expected one group's push, got (music mic effect all) $counts: $(tr '\n' ',' <<<"$frames")"
  finish "$case: no box, one group's $(grep -c . <<<"$frames") frames"
  ;;
mute)
  mock_do delay 2500
  mark
  # shellcheck disable=SC2086
  click $mute
  started 'CD 02 07 00 00 01'
  # shellcheck disable=SC2086
  click $groupTab
  # The acknowledgement comes 2.5 s after the frame: watch a second past it.
  ended 3500
  only 1 'CD 02 07 00 00 01'
  finish "$case: no box, MUTE's frame and nothing else"
  ;;
knob)
  knob() { knob_row "$knobX" "$faderTop" "$faderBottom"; }
  before=$(knob | cut -d' ' -f1)
  [ -n "$before" ] || fail "no music volume knob at x $knobX"
  # A music power-on maximum of 10: the Read lowers the volume (40) to it.
  mock_do cell 5 0 0 10
  mock_do delay 6
  mark
  # shellcheck disable=SC2086
  click $readButton
  started 'CD 01'
  xdotool mousemove --window "$main" "$knobX" "$before"
  ended 1500
  moved() { now=$(knob); [ -n "$now" ] && [ "${now% *}" -gt $((before + 12)) ]; }
  wait_for 3000 moved || fail "$case: the Read did not move the knob down from y $before (now: $now)"
  after=${now% *}
  [ "${now#* }" = CE9A38 ] || problem "$case: after the Read the knob at y $after shows the hover look (${now#* })"
  mark
  xdotool key --clearmodifiers Up
  ! wait_for 1000 logged_since_mark 'frame CD 02 06 00 00' ||
    problem "$case: Up with the pointer off the knob sent $(frames_since_mark | tr '\n' ',')"
  xdotool mousemove --window "$main" "$knobX" "$after"
  wait_for 3000 knob_hovered "$knobX" "$faderTop" "$faderBottom" || problem "$case: the knob took no hover at y $after"
  mark
  xdotool key --clearmodifiers Up
  wait_for 2000 logged_since_mark 'frame CD 02 06 00 00' || problem "$case: Up on the knob sent nothing"
  while_waiting="" wait_quiet 500 3000
  [ "$(frames_since_mark | grep -c .)" -le 1 ] || problem "$case: Up on the knob sent $(frames_since_mark | tr '\n' ',')"
  finish "$case: no hover from the busy window; Up works on the knob under the pointer"
  ;;
*)
  echo "unknown case $case"
  exit 2
  ;;
esac
