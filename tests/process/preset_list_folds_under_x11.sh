#!/usr/bin/env bash
# An open preset list of the real program under its own X server folds on
# whatever the user does next: a press on the window background, on AUTO, on
# a fader's track away from its knob, the key Escape, the window moved. None
# of it may send a frame but AUTO's own, and afterwards the list still
# chooses: MUSIC3 pushes its preset.
# Usage: preset_list_folds_under_x11.sh PROGRAM CAPTION MOCK_PROCESSOR MODEL
#   MODEL: large or compact, the mock's model and the window's layout.
set -u
app=$1
caption=$2
mock=$3
model=$4

here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11_session.sh"
console_places "$model"
# A music preset is 12 settings (block 0) on the large model, 16 on the compact one.
presetFrames=$([ "$model" = large ] && echo 12 || echo 16)

start_mock "$model"
write_settings 1
start_app "$app" "$caption"
wait_connected

# folds WHAT: the list has folded after WHAT; one left open is noted and
# folded by its face, so the next case starts alike.
folds() {
  wait_for 1000 list_folded && return
  problem "$1: the list stayed open"
  # shellcheck disable=SC2086
  click $musicFace
  wait_for 2000 list_folded || fail "the list did not fold by its face either"
}

move_window() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool windowmove "$main" $((X + 40)) $((Y + 30))
}

mark
# shellcheck disable=SC2086
{
  open_music_list; click $background; folds "a press on the background"
  open_music_list; click $auto; folds "a press on AUTO"
  open_music_list; click $track; folds "a press on the music volume track"
  open_music_list; xdotool key --clearmodifiers Escape; folds "Escape"
  open_music_list; move_window; folds "the window moved"
}
wait_quiet 500 3000
[ "$(frames_since_mark | tr '\n' ,)" = "CD 02 0C 00 00 00," ] ||
  problem "expected only AUTO's frame, got: $(frames_since_mark | tr '\n' ,)"

mark
choose_music_entry 3
wait_for 3000 list_folded || problem "the list stayed open after MUSIC3 was chosen"
wait_quiet 700 5000
frames=$(frames_since_mark)
[ "$(grep -c . <<<"$frames")" -eq "$presetFrames" ] && ! grep -qv '^CD 02 00 ' <<<"$frames" ||
  problem "MUSIC3 sent: $(tr '\n' , <<<"$frames")"
finish "$model console: the list folded each time; only AUTO's frame; MUSIC3 pushed $presetFrames frames"
