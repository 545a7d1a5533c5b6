#!/usr/bin/env bash
# The real program under its own X server, used with the mouse and the
# keyboard (XTEST, through xdotool), so that keys carry the texts X11 gives
# them: a click in the middle of the music Min box, then End, BackSpace,
# Home, Delete, Delete, 3, 5, Return; the microphone Max box typed to 60 the
# same way; then Upload, whose store frames must carry 35 and 60.
# With "hover", between the two digits the pointer rests on the music volume
# knob until it shows hovered and leaves it for the background: the keys that
# follow still belong to the box.
# Usage: typed_start_box_under_x11.sh PROGRAM CAPTION MOCK_PROCESSOR MODEL [hover]
#   MODEL: large or compact, the mock's model and the window's layout.
set -u
app=$1
caption=$2
mock=$3
model=$4
hover=${5:-}

here=$(cd "$(dirname "$0")" && pwd)
[ "$hover" = hover ] && x11_needs="import convert"
. "$here/x11_session.sh"
console_places "$model"

start_mock "$model"
write_settings 1
start_app "$app" "$caption"
wait_connected

pass_over_knob() {
  xdotool mousemove --window "$main" "$knobX" "$(knob_row "$knobX" "$faderTop" "$faderBottom" | cut -d' ' -f1)"
  wait_for 3000 knob_hovered "$knobX" "$faderTop" "$faderBottom" || fail "the volume knob took no hover"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $background
  wait_for 3000 knob_plain "$knobX" "$faderTop" "$faderBottom" || fail "the volume knob kept its hover"
}

type_into() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $1 click 1
  sleep 0.2
  xdotool key --clearmodifiers End BackSpace Home Delete Delete "$2"
  [ "$hover" = hover ] && pass_over_knob
  xdotool key --clearmodifiers "$3" Return
  sleep 0.2
}
type_into "$musicMin" 3 5
type_into "$micMax" 6 0

# shellcheck disable=SC2086
xdotool mousemove --window "$main" $upload click 1
for _ in $(seq 400); do grep -q 'frame CD EF' "$work/mock.log" && break; sleep 0.05; done
grep -q 'frame CD EF' "$work/mock.log" || fail "the Upload did not end with its commit"
grep -q 'frame CD 00 04 00 00 23' "$work/mock.log" ||
  fail "music StartMin 35 was not uploaded: $(sed -n "s/.*frame \(CD 00 04 00 00 ..\)/\1/p" "$work/mock.log")"
grep -q 'frame CD 00 05 00 01 3C' "$work/mock.log" ||
  fail "microphone StartMax 60 was not uploaded: $(sed -n "s/.*frame \(CD 00 05 00 01 ..\)/\1/p" "$work/mock.log")"
echo "PASS: $model console${hover:+, the pointer over a knob meanwhile}: the typed Min 35 and Max 60 were uploaded"
