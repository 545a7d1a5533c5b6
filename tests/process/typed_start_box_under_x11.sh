#!/usr/bin/env bash
# The real program under its own X server, used with the mouse and the
# keyboard (XTEST, through xdotool), so that keys carry the texts X11 gives
# them: a click in the middle of the music Min box, then End, BackSpace,
# Home, Delete, Delete, 3, 5, Return; the microphone Max box typed to 60 the
# same way; then Upload, whose store frames must carry 35 and 60.
# Usage: typed_start_box_under_x11.sh PROGRAM CAPTION MOCK_PROCESSOR MODEL
#   MODEL: large or compact, the mock's model and the window's layout.
set -u
app=$1
caption=$2
mock=$3
model=$4

here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11_session.sh"

# Places in pixels (15 twips each) within the window: the centres of the
# music Min box, the microphone Max box and the Upload button.
if [ "$model" = large ]; then
  musicMin="951 110" micMax="951 305" upload="867 616"
else
  musicMin="869 98" micMax="869 259" upload="775 505"
fi

start_mock "$model"
write_settings 1
start_app "$app" "$caption"
wait_connected

type_into() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $1 click 1
  sleep 0.2
  xdotool key --clearmodifiers End BackSpace Home Delete Delete "$2" "$3" Return
  sleep 0.2
}
type_into "$musicMin" 3 5
type_into "$micMax" 6 0

# shellcheck disable=SC2086
xdotool mousemove --window "$main" $upload click 1
for _ in $(seq 400); do grep -q 'frame CD EF' "$work/mock.log" && break; sleep 0.05; done
grep -q 'frame CD EF' "$work/mock.log" || fail "the Upload did not end with its commit"
grep -q 'frame CD 00 04 00 00 23' "$work/mock.log" || fail "music StartMin 35 was not uploaded"
grep -q 'frame CD 00 05 00 01 3C' "$work/mock.log" || fail "microphone StartMax 60 was not uploaded"
echo "PASS: $model console: the typed Min 35 and Max 60 were uploaded"
